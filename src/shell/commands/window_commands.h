#pragma once

#include "platform/file_ops.h"
#include "shell/commands/command_links.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QMainWindow;
class QPlainTextEdit;

// Every command of one main window in one place: the owners that run them, each built the same
// way (the window's links first, then its own parts) and each held as a std::unique_ptr, and
// the actions of the menu bar and of the table's own keys made from the owners' descriptions.
// Nothing here is shared between windows.
namespace rze {

class ChannelGridView;
class ClipboardSource;
class DocumentCommands;
class EditCommands;
class FileDialogs;
class HelpCommands;
class LanguageCommands;
class LicenceChecking;
class LicenceQuestions;
class PlanDocument;
class PlanFileCommands;
class RecentFiles;
class TableClipboard;
class VersionCommands;
class VersionStore;
class VersionsQuestion;

class WindowCommands {
public:
    // The window's parts and services the owners work with. Everything named must outlive this
    // object.
    struct Parts {
        // The window: the parent of the dialogs, its menu bar, closed by Exit.
        QMainWindow& window;
        ChannelGridView& grid;
        CellStore& cells;
        TableHistory& history;
        PlanDocument& document;
        CommandRunner& runner;
        // The status line's place for the licence summary, and the Log's box.
        QLabel& licence_status;
        QPlainTextEdit& log_box;
        // The window's own keys (the pages'), which the table and the Log leave to it too.
        QList<QKeySequence> window_keys;
        // The settings file, empty until start-up knows it.
        const std::u16string& settings_path;
        FileDialogs& file_dialogs;
        ClipboardSource& clipboard;
        const FileOps& file_ops;
        // May be null: the licence check asks with its dialogs.
        LicenceQuestions* licence_questions;
        const VersionStore& versions;
        VersionsQuestion& versions_question;
        std::function<void(const QString&)> status;
        std::function<void(const QString&)> log;
        // Another window of the program, and the program's end; empty for a program of this
        // window alone (no New Window; Exit closes the window).
        std::function<void()> new_window = {};
        std::function<void()> exit_program = {};
    };

    // Builds the owners and the actions of their commands.
    explicit WindowCommands(const Parts& parts);
    ~WindowCommands();
    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    EditCommands& Edit() const { return *edit_; }
    LicenceChecking& Licence() const { return *licence_; }
    PlanFileCommands& PlanFiles() const { return *plan_files_; }
    RecentFiles& Recent() const { return *recent_files_; }
    HelpCommands& Help() const { return *help_; }

private:
    // The menus and the table's actions, and the keys the cell editor and the Log leave to them.
    void BuildActions(const Parts& parts);
    // Qt leaves the menu bar in its keyboard mode when a menu is closed with Escape.
    void LeaveMenuBar();

    QMainWindow& window_;
    ChannelGridView& grid_;
    // In the order they are built; taken down in the reverse order, before the window's widgets.
    std::unique_ptr<DocumentCommands> document_;
    std::unique_ptr<EditCommands> edit_;
    std::unique_ptr<TableClipboard> table_clipboard_;
    std::unique_ptr<LicenceChecking> licence_;
    std::unique_ptr<PlanFileCommands> plan_files_;
    std::unique_ptr<VersionCommands> versions_;
    std::unique_ptr<RecentFiles> recent_files_;
    std::unique_ptr<HelpCommands> help_;
    std::unique_ptr<LanguageCommands> language_;
};

} // namespace rze
