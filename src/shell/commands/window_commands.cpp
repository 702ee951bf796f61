/*
 * Builds every command owner of one main window from its Parts and turns their menu rows into the
 * menu bar's actions. Each owner gets the same CommandLinks bundle, and they are built in an order
 * where an owner that takes another by reference comes after it. BuildActions then asks each owner
 * for its rows, builds the menu bar through the runner, and gathers every shortcut so that the log
 * box and the table's cell editor pass those keys on instead of keeping them. LeaveMenuBar, posted
 * whenever a menu hides, takes the keyboard back from the menu bar when Qt leaves it holding
 * focus.
 */
#include "shell/commands/window_commands.h"

#include "shell/access/menu_key_pass_through.h"
#include "shell/commands/command_runner.h"
#include "shell/commands/document_commands.h"
#include "shell/commands/edit_commands.h"
#include "shell/commands/help_commands.h"
#include "shell/commands/language_commands.h"
#include "shell/commands/licence_checking.h"
#include "shell/commands/main_menu.h"
#include "shell/commands/plan_file_commands.h"
#include "shell/commands/recent_files.h"
#include "shell/commands/table_clipboard.h"
#include "shell/commands/version_commands.h"
#include "shell/table/channel_grid_view.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

namespace rze {

WindowCommands::WindowCommands(const Parts& parts) : window_(parts.window), grid_(parts.grid) {
    const CommandLinks links{parts.window, parts.cells, parts.history,
                             parts.status, parts.log,   parts.runner};
    document_ = std::make_unique<DocumentCommands>(links, parts.document, parts.new_window,
                                                   parts.exit_program);
    edit_ = std::make_unique<EditCommands>(links, parts.clipboard, parts.grid);
    table_clipboard_ = std::make_unique<TableClipboard>(links, parts.clipboard, parts.grid);
    licence_ = std::make_unique<LicenceChecking>(links, parts.grid, parts.licence_status,
                                                 parts.settings_path, parts.document,
                                                 parts.file_dialogs, parts.licence_questions);
    // PlanFileCommands takes the licence checker by reference, so licence_ must already exist
    // here.
    plan_files_ = std::make_unique<PlanFileCommands>(links, parts.grid, parts.document, *licence_,
                                                     parts.file_dialogs, parts.file_ops);
    // Versions are shown through the plan file commands, so plan_files_ must be built before
    // versions_.
    versions_ = std::make_unique<VersionCommands>(links, parts.document, *plan_files_,
                                                  parts.versions, parts.versions_question);
    recent_files_ =
        std::make_unique<RecentFiles>(links, parts.document, parts.settings_path, parts.file_ops);
    help_ = std::make_unique<HelpCommands>(links, parts.settings_path);
    language_ = std::make_unique<LanguageCommands>(links, parts.settings_path);
    // Runs last because it asks every owner built above for its rows.
    BuildActions(parts);
}

// Defaulted here rather than in the header because the owners' types are only forward-declared
// there, and unique_ptr needs them complete to delete them.
WindowCommands::~WindowCommands() = default;

void WindowCommands::BuildActions(const Parts& parts) {
    MenuParts menu;
    menu.open = document_->OpenRows();
    menu.import = edit_->ImportRows();
    menu.save = document_->SaveRows();
    menu.versions = versions_->MenuRows();
    menu.plan_files = plan_files_->MenuRows();
    menu.licence_file = licence_->FileMenuRows();
    menu.recent_files = recent_files_->MenuRows();
    menu.exit = document_->ExitRows();
    menu.edit = edit_->EditRows();
    menu.licence_edit = licence_->EditMenuRows();
    menu.manual = help_->ManualRows();
    menu.about = help_->AboutRows();
    menu.language = language_->MenuRows();
    QMenuBar& bar = *window_.menuBar();
    // The returned actions are the source of the shortcuts gathered below.
    const QList<QAction*> items = BuildMenuBar(bar, MainMenus(std::move(menu)), parts.runner);
    // A menu closed without a choice gives the keys back; after a choice the command runs
    // first, and the menu bar has let go of them by then.
    for (QMenu* each : bar.findChildren<QMenu*>()) {
        // findChildren searches recursively, so submenus get the same hook as the top menus.
        QObject::connect(each, &QMenu::aboutToHide, &window_,
                         [this] { QTimer::singleShot(0, &window_, [this] { LeaveMenuBar(); }); });
    }

    // The cell editor and the log box would keep some of these keys for themselves.
    QList<QKeySequence> menu_keys = parts.window_keys;
    for (const QAction* item : items) {
        menu_keys << item->shortcuts();
    }
    // Parented to the log box, so Qt deletes the filter together with the box.
    auto* log_keys = new MenuKeyPassThrough(&parts.log_box);
    log_keys->SetKeys(menu_keys);
    parts.log_box.installEventFilter(log_keys);

    // The table passes on the menu's keys as well as the shortcuts of its own clipboard actions.
    QList<QKeySequence> table_keys = menu_keys;
    QList<QAction*> table_actions;
    for (const Command& command : table_clipboard_->TableRows()) {
        QAction& action = parts.runner.MakeAction(command, grid_);
        // command.run is captured by copy because the action outlives the temporary list returned
        // by TableRows.
        QObject::connect(&action, &QAction::triggered, &grid_,
                         [&runner = parts.runner, run = command.run] { runner.Run(run); });
        table_keys << action.shortcuts();
        table_actions << &action;
    }
    grid_.SetPassThroughKeys(table_keys);

    // Parented to the grid so that it is deleted with it. It separates Undo and Redo from the
    // clipboard actions in the editor's list.
    auto* separator = new QAction(&grid_);
    separator->setSeparator(true);
    grid_.SetEditorActions(
        QList<QAction*>{parts.runner.Action("Undo1"), parts.runner.Action("Redo1"), separator} +
        table_actions);
}

void WindowCommands::LeaveMenuBar() {
    // The menu bar keeps the keys until a click; Escape there gives them back to where they
    // were.
    QMenuBar& bar = *window_.menuBar();
    // Returns when another menu has opened in place of the closed one, or when the command that
    // ran has already moved focus away from the bar.
    if (QApplication::activePopupWidget() != nullptr || !bar.hasFocus()) {
        return;
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&bar, &escape);
    // The synthetic Escape did not release the bar, so focus goes to the table directly.
    if (bar.hasFocus()) {
        grid_.setFocus(Qt::OtherFocusReason);
    }
}

} // namespace rze
