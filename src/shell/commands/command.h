#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;

// A command of the main window as its owner describes it: every command of a window, in the
// menus or on the table's own keys, is one of these, and the window's CommandRunner runs it.
namespace rze {

// Where a command's action lives.
enum class CommandPlace {
    // An item of the menu bar, its keys acting anywhere in the window.
    kMenu,
    // The table's own keys, also while a cell is being edited; elsewhere (the Log) the keys keep
    // their usual meaning.
    kTable,
};

struct Command {
    // The action's object name, by which tests and the runner find it.
    const char* name;
    QString caption;
    // The first key is the one the menu shows.
    QList<QKeySequence> keys;
    // What the command does; it raises errors, which the runner reports.
    std::function<void()> run;
    // A line above the item that sets it apart from the ones before.
    bool separator_before = false;
    CommandPlace place = CommandPlace::kMenu;
    // Given the action made for the command, for an owner that changes it later (its text,
    // whether it is shown or enabled).
    std::function<void(QAction&)> made = {};
};

using Commands = std::vector<Command>;

} // namespace rze
