#pragma once

#include <functional>

class QApplication;

// The editor's whole run, from the command line and the display check to the end of the event
// loop. The program entry calls it with no hooks; a hook lets a measuring program watch the very
// same start.
namespace rze {

struct EditorHooks {
    // Runs once the application object exists, before any window is created.
    std::function<void(QApplication&)> application_created;
};

// Reads the command line: --help and --version print their text and end the run at once, also
// without a display; a FILE is opened at start-up in place of the remembered frequency list
// file. Then checks that there is a display, creates the main window and the warning dialog, and
// runs the event loop until the main window closes. Qt's own options (-style, -platform, ...)
// reach Qt. Returns the program's exit code: 0, 1 without a display, 2 for a command line it
// cannot use.
int RunEditor(int argc, char* argv[], const EditorHooks& hooks = {});

} // namespace rze
