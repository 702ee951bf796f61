#pragma once

#include "shell/commands/command.h"

#include <QList>
#include <QString>
#include <vector>

class QAction;
class QMenuBar;

// The menu bar of the main window as a table: each menu with the commands of its owners, in
// groups. Each owner of commands describes its own; this file only sets the order of the groups.
namespace rze {

class CommandRunner;

struct MenuDefinition {
    const char* name;
    QString caption;
    Commands items;
};

// The commands each owner brings to the menus, named by where they stand.
struct MenuParts {
    Commands open;
    Commands import;
    Commands save;
    // The kept versions of the plan that Save replaced.
    Commands versions;
    // Compare, CSV and the plan sheet.
    Commands plan_files;
    Commands licence_file;
    Commands recent_files;
    Commands exit;
    // Pack to Redo.
    Commands edit;
    Commands licence_edit;
    // The manual, the language, About.
    Commands manual;
    Commands language;
    Commands about;
};

// The File, Edit and Help menus, in the order they stand on the bar.
std::vector<MenuDefinition> MainMenus(MenuParts parts);

// Adds the menus to the bar, their actions made by `runner`; choosing an item, or pressing one of
// its keys, runs its command through it. Gives the actions made, in the order of the table.
QList<QAction*> BuildMenuBar(QMenuBar& bar, const std::vector<MenuDefinition>& menus,
                             CommandRunner& runner);

} // namespace rze
