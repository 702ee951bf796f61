#pragma once

#include "shell/commands/command_links.h"

#include <QCoreApplication>
#include <functional>

// The File menu's Open, Save and Exit: Open and Save run the plan document's workflow, Exit
// closes the window, which first settles any unsaved changes.
namespace rze {

class PlanDocument;

class DocumentCommands {
    Q_DECLARE_TR_FUNCTIONS(DocumentCommands)

public:
    // `close_window` closes the main window. Everything named must outlive this object.
    DocumentCommands(CommandLinks links, PlanDocument& document,
                     std::function<void()> close_window);

    MenuItems OpenRows();
    MenuItems SaveRows();
    MenuItems ExitRows();

private:
    CommandLinks links_;
    PlanDocument& document_;
    std::function<void()> close_window_;
};

} // namespace rze
