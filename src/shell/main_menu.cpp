/*
 * Describes the main window's menus as data and turns that data into a menu bar. MainMenus returns
 * the File and Edit tables, each item naming a member function of the window. BuildMenuBar walks
 * them in order and makes one QAction per item, with its object name, caption and keys. It
 * connects the action's trigger to the caller's `run` with that member pointer, so the window
 * decides how a command runs. It returns the actions so that their shortcuts can be gathered.
 */
#include "main_menu.h"

#include "main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace rze {

std::vector<MenuDefinition> MainMenus() {
    using W = TfRiri_UHF_Radio;
    // The order here is the order on the bar and in each menu. Keep the object names as they are,
    // since the window looks actions up by name, as with Undo1 and Redo1.
    return {
        {"File1",
         QStringLiteral("&File"),
         {
             {"Open1", QStringLiteral("&Open..."), {Qt::CTRL | Qt::Key_O}, &W::Open1Click},
             {"Import1",
              QStringLiteral("&Import from clipboard"),
              {Qt::ALT | Qt::Key_I},
              &W::Import1Click},
             {"Save1", QStringLiteral("&Save"), {Qt::CTRL | Qt::Key_S}, &W::Save1Click},
             {"Compare1", QStringLiteral("Co&mpare With File..."), {}, &W::Compare1Click, true},
             {"ExportCsv1", QStringLiteral("Export &CSV..."), {}, &W::ExportCsv1Click},
             {"ImportCsv1", QStringLiteral("Import CS&V..."), {}, &W::ImportCsv1Click},
             {"Print1", QStringLiteral("&Print..."), {Qt::CTRL | Qt::Key_P}, &W::Print1Click},
             {"ExportPdf1", QStringLiteral("Export P&DF..."), {}, &W::ExportPdf1Click},
             {"Exit1", QStringLiteral("E&xit"), {Qt::ALT | Qt::Key_X}, &W::Exit1Click},
         }},
        {"Edit1",
         QStringLiteral("&Edit"),
         {
             {"PacK1", QStringLiteral("Pac&k"), {Qt::Key_F4}, &W::Pack},
             {"MoveUp1", QStringLiteral("Move &Up"), {Qt::Key_F2}, &W::MoveUp1Click},
             {"MoveDown1", QStringLiteral("Move &Down"), {Qt::Key_F3}, &W::MoveDown1Click},
             {"ClearAll1", QStringLiteral("&Clear All"), {Qt::ALT | Qt::Key_C}, &W::ClearAll1Click},
             {"InsertLine1",
              QStringLiteral("&Insert Line"),
              {Qt::CTRL | Qt::Key_Insert},
              &W::InsertLine1Click},
             {"DeleteLine1",
              QStringLiteral("D&elete Line"),
              {Qt::CTRL | Qt::Key_Delete},
              &W::DeleteLine1Click},
             {"USAStandard1",
              QStringLiteral("&USA Standard"),
              {Qt::ALT | Qt::Key_U},
              &W::USAStandard1Click},
             {"Undo1", QStringLiteral("U&ndo"), {Qt::CTRL | Qt::Key_Z}, &W::Undo1Click, true},
             {"Redo1",
              QStringLiteral("&Redo"),
              {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
              &W::Redo1Click},
         }},
    };
}

QList<QAction*> BuildMenuBar(QMenuBar& bar, const std::vector<MenuDefinition>& menus,
                             const std::function<void(void (TfRiri_UHF_Radio::*)())>& run) {
    QList<QAction*> actions;
    for (const MenuDefinition& definition : menus) {
        QMenu* menu = bar.addMenu(definition.caption);
        menu->setObjectName(QString::fromLatin1(definition.name));
        for (const MenuItemDefinition& item : definition.items) {
            if (item.separator_before) {
                menu->addSeparator();
            }
            QAction* action = menu->addAction(item.caption);
            action->setObjectName(QString::fromLatin1(item.name));
            // Every listed key triggers the action and the first is the one the menu shows; an
            // empty list gives the item no key.
            action->setShortcuts(item.keys);
            // With the bar as the connection's context, the connection ends when the bar is
            // destroyed. `run` and the item's command are captured by value, so the caller's
            // function object need not outlive this call.
            QObject::connect(action, &QAction::triggered, &bar,
                             [run, command = item.command] { run(command); });
            actions << action;
        }
    }
    return actions;
}

} // namespace rze
