#pragma once

// What a main window asks of the program that holds it with its other windows: another window,
// the end of the program, and telling the others what they share. A window without it (tests of
// single parts) is the program's only window.
namespace rze {

class TfRiri_UHF_Radio;

class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;
    // File > New Window in `from`: a window with an empty plan, placed down and right of it.
    virtual void NewWindow(TfRiri_UHF_Radio& from) = 0;
    // File > Exit in `from`: closes every window, `from` last, each settling its own changes;
    // the first that stays open ends it.
    virtual void ExitProgram(TfRiri_UHF_Radio& from) = 0;
    // `from` has kept another licence list or other check options in the settings file.
    virtual void LicenceChanged(TfRiri_UHF_Radio& from) = 0;
    // `window` has closed: it is taken down once its own event has ended.
    virtual void WindowClosed(TfRiri_UHF_Radio& window) = 0;
};

} // namespace rze
