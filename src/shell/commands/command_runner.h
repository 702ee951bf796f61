#pragma once

#include "shell/commands/command.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QWidget;

// The one way a command of a window runs, whether chosen in a menu, pressed as a key of the
// menu or the table, or named by a test: each window has its own runner, and its commands, its
// table and its history are the window's alone.
namespace rze {

class ChannelGridView;
class ErrorReporter;

class CommandRunner {
public:
    // The parts of the window a command's run touches. Everything named must outlive the runner.
    struct Window {
        ErrorReporter& errors;
        ChannelGridView& grid;
        // The status line's text.
        std::function<void(const QString&)> status;
        // The Undo and Redo items, the title's "*" and the file name after a command.
        std::function<void()> show_edit_state;
    };

    explicit CommandRunner(Window window);
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    // Runs a command: its status text replaces the last one, an error it raises ends it and is
    // reported, the table scrolls no further than needed (to row 1 after ShowTopAfterCommand),
    // the current cell's text is selected, and the edit state is shown.
    void Run(const std::function<void()>& command);
    // The command running changed the table as a whole: the table shows row 1 after it.
    void ShowTopAfterCommand() { show_top_ = true; }

    // Makes the action of `command` as a child of `parent` (added to it for the table's keys) and
    // keeps it, so that RunNamed finds the command. Triggering the action does not run it yet:
    // the caller connects it to Run, as the menu defers a command chosen while it closes.
    QAction& MakeAction(const Command& command, QWidget& parent);
    // Runs the command of that name as choosing its action does: nothing while the action is
    // greyed or hidden. False when the window has no command of that name.
    bool RunNamed(std::string_view name);
    // The action of the command of that name; null for none.
    QAction* Action(std::string_view name) const;

private:
    struct Made {
        std::string name;
        std::function<void()> run;
        QPointer<QAction> action;
    };

    Window window_;
    std::vector<Made> made_;
    bool show_top_ = false;
};

} // namespace rze
