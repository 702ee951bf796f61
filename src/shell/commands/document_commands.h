#pragma once

#include "shell/commands/command_links.h"

#include <QCoreApplication>
#include <functional>

// The File menu's Open, New Window, Save and Exit: Open and Save run the plan document's
// workflow, New Window asks the program for another window, and Exit closes the program's
// windows, each of which first settles its unsaved changes.
namespace rze {

class PlanDocument;

class DocumentCommands {
    Q_DECLARE_TR_FUNCTIONS(DocumentCommands)

public:
    // `new_window` opens another window, and without it the menu has no New Window; `exit` ends
    // the program, and without it Exit closes this window. Everything named must outlive this
    // object.
    DocumentCommands(CommandLinks links, PlanDocument& document,
                     std::function<void()> new_window = {}, std::function<void()> exit = {});

    Commands OpenRows();
    Commands SaveRows();
    Commands ExitRows();

    // Ends the program, or closes the window of the links where the program has no other way.
    void Exit();

private:
    CommandLinks links_;
    PlanDocument& document_;
    std::function<void()> new_window_;
    std::function<void()> exit_;
};

} // namespace rze
