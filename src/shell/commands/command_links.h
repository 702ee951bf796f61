#pragma once

#include "shell/commands/main_menu.h"

#include <QString>
#include <functional>

class QWidget;

// What an owner of menu rows is given to work with, the same for each: the window as the parent
// of its dialogs, the table and its history, the status line and the Log, and the way a command
// of the menu runs. None takes the window itself. Everything named must outlive the owner.
namespace rze {

class CellStore;
class TableHistory;

struct CommandLinks {
    QWidget& parent;
    CellStore& cells;
    TableHistory& history;
    // The status line's text, and a line for the Log.
    std::function<void(const QString&)> status;
    std::function<void(const QString&)> log;
    // Runs a command of the menu: its errors are reported, its status text replaces the last
    // one and the table shows the current cell afterwards.
    std::function<void(const std::function<void()>&)> run;
    // The command changed the table as a whole: the table shows row 1 afterwards.
    std::function<void()> show_top;
};

// A row of the menu that runs `command` through `links.run`.
MenuItemDefinition CommandRow(const CommandLinks& links, const char* name, const QString& caption,
                              QList<QKeySequence> keys, std::function<void()> command,
                              bool separator_before = false);

} // namespace rze
