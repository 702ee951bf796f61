#pragma once

#include "platform/qt/desktop_services.h"
#include "support/drive_routines.h"

#include <functional>
#include <string>

// What the main window's start-up needs from the desktop, replaceable in tests: the special
// folders, the file and volume tests, the screens the window is fitted to, and the modal show
// of the licensing warning.
namespace rze {

class TfWarning;

struct StartupServices {
    const SpecialFolders& folders;
    DriveServices drives;
    const ScreenInfo& screens;
    // Shows the warning and returns when it has been closed, however it was closed.
    std::function<void()> show_warning;
    // The full path of a file named on the command line, opened in place of the remembered
    // one; empty when none was named.
    std::u16string file_to_open = {};
};

// The file start-up reads, with `settings_fn` the remembered one: the file named on the command
// line, else the remembered file where it exists on a ready drive; empty for none (start-up then
// fills the table with the preset).
std::u16string StartFile(const StartupServices& services, const std::u16string& settings_fn);

// True when start-up will show the warning: its file, if any, reads whole. Reads the settings
// and that file as start-up does, and changes nothing.
bool StartShowsWarning(const StartupServices& services);

// The services of this desktop, showing `warning` modally. Both must outlive it.
class DesktopStartupServices {
public:
    DesktopStartupServices(DesktopServices& desktop, TfWarning& warning)
        : desktop_(desktop), warning_(warning) {}
    DesktopStartupServices(const DesktopStartupServices&) = delete;
    DesktopStartupServices& operator=(const DesktopStartupServices&) = delete;

    StartupServices Services();

private:
    DesktopServices& desktop_;
    TfWarning& warning_;
};

} // namespace rze
