#pragma once

#include "shell/commands/command.h"

#include <QString>
#include <functional>

class QWidget;

// What an owner of commands is given to work with, the same for each: the window as the parent
// of its dialogs, the table and its history, the status line and the Log, and the window's
// runner. None takes the window itself. Everything named must outlive the owner.
namespace rze {

class CellStore;
class CommandRunner;
class TableHistory;

struct CommandLinks {
    QWidget& parent;
    CellStore& cells;
    TableHistory& history;
    // The status line's text, and a line for the Log.
    std::function<void(const QString&)> status;
    std::function<void(const QString&)> log;
    // Runs a command that starts later (the answer of a dialog that has no loop of its own),
    // and is told when a command changed the table as a whole.
    CommandRunner& runner;
};

} // namespace rze
