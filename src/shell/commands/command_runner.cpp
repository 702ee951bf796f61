#include "shell/commands/command_runner.h"

#include "shell/dialogs/error_report.h"
#include "shell/table/channel_grid_view.h"

#include <QAction>
#include <QWidget>
#include <algorithm>

namespace rze {

CommandRunner::CommandRunner(Window window) : window_(std::move(window)) {}

void CommandRunner::Run(const std::function<void()>& command) {
    // A status text belongs to the command that wrote it.
    window_.status(QString());
    show_top_ = false;
    window_.grid.HoldScrolling(true);
    (void)RunReportingErrors(window_.errors, command);
    window_.grid.HoldScrolling(false);
    window_.grid.ScrollAfterCommand(show_top_);
    window_.grid.SelectEditorText();
    // The file name too: a command may name another file without changing the table.
    window_.show_edit_state();
}

QAction& CommandRunner::MakeAction(const Command& command, QWidget& parent) {
    auto* action = new QAction(command.caption, &parent);
    action->setObjectName(QString::fromLatin1(command.name));
    action->setShortcuts(command.keys);
    if (command.place == CommandPlace::kTable) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        parent.addAction(action);
    }
    made_.push_back({command.name, command.run, action});
    if (command.made) {
        command.made(*action);
    }
    return *action;
}

bool CommandRunner::RunNamed(std::string_view name) {
    const auto found = std::find_if(made_.begin(), made_.end(),
                                    [name](const Made& made) { return made.name == name; });
    if (found == made_.end()) {
        return false;
    }
    // The user cannot choose an item that is greyed or not shown (Qt greys a hidden action).
    if (found->action != nullptr && found->action->isEnabled()) {
        Run(found->run);
    }
    return true;
}

QAction* CommandRunner::Action(std::string_view name) const {
    const auto found = std::find_if(made_.begin(), made_.end(),
                                    [name](const Made& made) { return made.name == name; });
    return found != made_.end() ? found->action.data() : nullptr;
}

} // namespace rze
