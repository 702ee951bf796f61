#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenuBar;
class QObject;

// The menu bar of the main window as a table: each menu with its items, their captions, keys
// and the window command each runs. A new item is one more row in the table (main_menu.cpp).
namespace rze {

class TfRiri_UHF_Radio;

struct MenuItemDefinition {
    // The action's object name, by which tests and the window find it.
    const char* name;
    QString caption;
    // The first key is the one the menu shows.
    QList<QKeySequence> keys;
    void (TfRiri_UHF_Radio::*command)();
    // A line above the item that sets it apart from the ones before.
    bool separator_before = false;
};

struct MenuDefinition {
    const char* name;
    QString caption;
    std::vector<MenuItemDefinition> items;
};

// The File and Edit menus, in the order they stand on the bar.
std::vector<MenuDefinition> MainMenus();

// Adds the menus to the bar. Choosing an item, or pressing one of its keys, calls `run` with the
// item's command. Gives the actions made, in the order of the table.
QList<QAction*> BuildMenuBar(QMenuBar& bar, const std::vector<MenuDefinition>& menus,
                             const std::function<void(void (TfRiri_UHF_Radio::*)())>& run);

} // namespace rze
