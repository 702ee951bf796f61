#pragma once

#include <functional>

class QApplication;

// The editor's whole run, from the display check to the end of the event loop. The program
// entry calls it with no hooks; a hook lets a measuring program watch the very same start.
namespace rze {

struct EditorHooks {
    // Runs once the application object exists, before any window is created.
    std::function<void(QApplication&)> application_created;
};

// Checks that there is a display, creates the main window and the warning dialog, and runs the
// event loop until the main window closes. It reads no command line: Qt is given the program's
// name alone. Returns the program's exit code.
int RunEditor(int argc, char* argv[], const EditorHooks& hooks = {});

} // namespace rze
