#pragma once

#include "shell/commands/command_links.h"

#include <QCoreApplication>

// The File menu's Open, Save and Exit: Open and Save run the plan document's workflow, Exit
// closes the window, which first settles any unsaved changes.
namespace rze {

class PlanDocument;

class DocumentCommands {
    Q_DECLARE_TR_FUNCTIONS(DocumentCommands)

public:
    // Everything named must outlive this object.
    DocumentCommands(CommandLinks links, PlanDocument& document);

    Commands OpenRows();
    Commands SaveRows();
    Commands ExitRows();

    // Closes the window of the links.
    void Exit();

private:
    CommandLinks links_;
    PlanDocument& document_;
};

} // namespace rze
