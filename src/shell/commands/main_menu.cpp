#include "shell/commands/main_menu.h"

#include "shell/commands/command_runner.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <memory>

namespace rze {

// The menu bar's texts.
class MainMenu {
    Q_DECLARE_TR_FUNCTIONS(MainMenu)
};

namespace {

Commands Joined(std::initializer_list<Commands*> parts) {
    Commands items;
    for (Commands* part : parts) {
        for (Command& item : *part) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

} // namespace

std::vector<MenuDefinition> MainMenus(MenuParts parts) {
    return {
        {"File1", MainMenu::tr("&File"),
         Joined({&parts.open, &parts.import, &parts.save, &parts.versions, &parts.plan_files,
                 &parts.licence_file, &parts.recent_files, &parts.exit})},
        {"Edit1", MainMenu::tr("&Edit"), Joined({&parts.edit, &parts.licence_edit})},
        {"Help1", MainMenu::tr("&Help"), Joined({&parts.manual, &parts.language, &parts.about})},
    };
}

QList<QAction*> BuildMenuBar(QMenuBar& bar, const std::vector<MenuDefinition>& menus,
                             CommandRunner& runner) {
    QList<QAction*> actions;
    // Qt names a menu bar nothing, and an open menu by its window title, which is empty.
    bar.setAccessibleName(MainMenu::tr("Main menu"));
    for (const MenuDefinition& definition : menus) {
        QMenu* menu = bar.addMenu(definition.caption);
        menu->setObjectName(QString::fromLatin1(definition.name));
        menu->setAccessibleName(QString(definition.caption).remove(QLatin1Char('&')));
        // A command chosen in the menu is handed over while the menu is still closing: the
        // windowing system has yet to take the menu down and give the keys back to the window.
        // The command runs once that is done, so that a dialog it opens gets the keys.
        auto closing = std::make_shared<bool>(false);
        QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, closing] {
            *closing = true;
            QTimer::singleShot(0, menu, [closing] { *closing = false; });
        });
        for (const Command& item : definition.items) {
            if (item.separator_before) {
                menu->addSeparator();
            }
            QAction* action = &runner.MakeAction(item, *menu);
            menu->addAction(action);
            const auto run = [&runner, command = item.run] {
                runner.Run(command);
            };
            QObject::connect(action, &QAction::triggered, &bar, [&bar, closing, run] {
                if (*closing) {
                    QTimer::singleShot(0, &bar, run);
                } else {
                    run();
                }
            });
            actions << action;
        }
    }
    return actions;
}

} // namespace rze
