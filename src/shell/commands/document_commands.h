#pragma once

#include "shell/commands/command_links.h"

#include <QCoreApplication>
#include <functional>

// The File menu's Open, New Window, Save and Exit: Open and Save run the plan document's
// workflow, New Window asks the program for another window, Exit closes the window, which first
// settles any unsaved changes.
namespace rze {

class PlanDocument;

class DocumentCommands {
    Q_DECLARE_TR_FUNCTIONS(DocumentCommands)

public:
    // `close_window` closes the main window; `new_window` opens another, and without it the
    // menu has no New Window. Everything named must outlive this object.
    DocumentCommands(CommandLinks links, PlanDocument& document, std::function<void()> close_window,
                     std::function<void()> new_window = {});

    MenuItems OpenRows();
    MenuItems SaveRows();
    MenuItems ExitRows();

private:
    CommandLinks links_;
    PlanDocument& document_;
    std::function<void()> close_window_;
    std::function<void()> new_window_;
};

} // namespace rze
