#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenuBar;

// The menu bar of the main window as a table: each menu with its items, their captions, keys
// and what each runs. Each owner of commands brings its own rows (CommandRow makes one); this
// file only sets the order of the groups. A new command is one more row in its owner's list.
namespace rze {

struct MenuItemDefinition {
    // The action's object name, by which tests find it.
    const char* name;
    QString caption;
    // The first key is the one the menu shows.
    QList<QKeySequence> keys;
    // Runs the command, reporting its errors.
    std::function<void()> run;
    // A line above the item that sets it apart from the ones before.
    bool separator_before = false;
    // Given the action made for the row, for a part that changes it later (its text, whether it
    // is shown or enabled).
    std::function<void(QAction&)> made = {};
};

using MenuItems = std::vector<MenuItemDefinition>;

struct MenuDefinition {
    const char* name;
    QString caption;
    MenuItems items;
};

// The rows each part brings, named by where they stand.
struct MenuParts {
    MenuItems open;
    MenuItems import;
    MenuItems save;
    // The kept versions of the plan that Save replaced.
    MenuItems versions;
    // Compare, CSV and the plan sheet.
    MenuItems plan_files;
    MenuItems licence_file;
    MenuItems recent_files;
    MenuItems exit;
    // Pack to Redo.
    MenuItems edit;
    MenuItems licence_edit;
    // The manual, the language, About.
    MenuItems manual;
    MenuItems language;
    MenuItems about;
};

// The File, Edit and Help menus, in the order they stand on the bar.
std::vector<MenuDefinition> MainMenus(MenuParts parts);

// Adds the menus to the bar; choosing an item, or pressing one of its keys, runs its row. Gives
// the actions made, in the order of the table.
QList<QAction*> BuildMenuBar(QMenuBar& bar, const std::vector<MenuDefinition>& menus);

} // namespace rze
