#pragma once

#include "platform/file_ops.h"
#include "shell/dialogs/given_or_own.h"
#include "shell/document/plan_document.h"
#include "shell/table/grid_cell_store.h"
#include "shell/window/pending_outer_size.h"

#include <QMainWindow>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

// The main window: the channel table on the page "Frequency", the activity log on the page
// "Log", the maker's logo in the strip below them and a status line, with the File and Edit
// menus that run every command and the Help menu. The window holds its widgets, the document
// (the current file, Open and Save), its commands (WindowCommands) and the one runner they all
// go through (CommandRunner); nothing of it is shared with another window. The
// grid's model is the only copy of the table; every change of it is a step that Undo takes back,
// and the title shows "*" while the table differs from what the current file holds.
namespace rze {

class ChannelGridModel;
class ChannelGridView;
class ClipboardSource;
class CommandRunner;
class ErrorReporter;
class FileDialogs;
class LicenceChecking;
class LicenceQuestions;
class ProgramWindows;
class VersionStore;
struct StartupServices;
class StatusMessage;
class TableHistory;
class UnsavedChangesQuestion;
class VersionsQuestion;
class WindowCommands;

class TfRiri_UHF_Radio : public QMainWindow {
    Q_OBJECT

public:
    // The window's contact with the desktop, replaceable in tests. Everything named here must
    // outlive the window.
    struct Services {
        FileDialogs& file_dialogs;
        ErrorReporter& errors;
        ClipboardSource& clipboard;
        // The file calls behind Save and the settings written at close.
        const FileOps* file_ops = &SystemFileOps();
        // What start-up and close need from the desktop. A window without them (tests of
        // single parts) runs no start-up sequence and writes no settings.
        const StartupServices* startup = nullptr;
        // Asked before changes would be lost; none: the standard question box.
        UnsavedChangesQuestion* unsaved_changes = nullptr;
        // The licence check's questions; none: its dialogs.
        LicenceQuestions* licence_questions = nullptr;
        // Where Save keeps the plan it replaces; none: the user's data folder.
        const VersionStore* versions = nullptr;
        // Asked which kept version to show or restore; none: the Versions dialog.
        VersionsQuestion* versions_question = nullptr;
        // The program's other windows; none: this is its only window, File > New Window is
        // absent and Exit closes this window.
        ProgramWindows* program_windows = nullptr;
    };

    // Minimum outer size of the window, frame included.
    static constexpr int kMinimumOuterWidth = 535;
    static constexpr int kMinimumOuterHeight = 435;
    // The client area below the menu bar in the layout.
    static constexpr int kLayoutClientWidth = 521;
    static constexpr int kLayoutClientHeight = 365;

    explicit TfRiri_UHF_Radio(Services services, QWidget* parent = nullptr);
    ~TfRiri_UHF_Radio() override;

    // Full path of the settings file (the window's geometry, the current plan's path, the
    // licence options and the recent files).
    std::u16string ChProgINIFilename;

    // Parts of the window (each also found by its name with findChild).
    ChannelGridView& Grid() const { return *grid_; }
    QPlainTextEdit& LogMemo() const { return *log_memo_; }
    // The grid as the channel table's cell store.
    CellStore& Cells() { return cells_; }
    // The current file with its Open and Save.
    PlanDocument& Document() { return document_; }
    // Every change of the table, for Undo and Redo.
    TableHistory& History() { return *history_; }
    // The check against a licence list, a band and a raster.
    LicenceChecking& Licence() const;
    // Runs every command of this window, and runs one by its name (RunNamed).
    CommandRunner& Runner() const { return *runner_; }
    // The owners of the commands.
    WindowCommands& Owners() const { return *commands_; }
    // The status line's place for the licence summary.
    QLabel& LicenceStatus() const { return *licence_status_; }

    // The status line's text becomes S.
    void Stat(const QString& S);
    // Appends S to the log as its newest line, first cutting a log of more than 250 lines to
    // its newest 225.
    void Log(const QString& S);
    // Installs Log as the log hook (SetLogHandler); the hook is unset again when this window
    // is destroyed, unless another window has installed its own since.
    void InstallLogHandler();

    QString StatusText() const;

    // The commands by their names, each a call of the part that owns it. They raise errors;
    // the menu runs them through the runner (Runner()).
    void Open1Click();
    void Save1Click();
    void ClearAll1Click();
    void InsertLine1Click();
    void USAStandard1Click();
    void MoveUp1Click();
    void MoveDown1Click();
    void DeleteLine1Click();
    void Pack();
    void Import1Click();
    void Undo1Click();
    void Redo1Click();

    // Gives the minimum outer size; the maximums stay as they come.
    void FormConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight);

    // Sets the title and the table's rows; the constructor runs it after the layout.
    void FormCreate();
    // The start-up sequence: settings, table, fitting onto the screen, then the warning shown
    // modally. Showing the window runs it once, before the window is on the screen.
    void FormShow();
    // Writes the window's outer frame and SettingsFN to the settings file; raises "Unable to
    // write to " and the path at the first key that cannot be written.
    void FormClose();
    // Starts a further window of a running program in place of FormShow, before it is shown:
    // the settings file of the first, an empty plan without a file, the remembered licence
    // list, and no warning; `frame` places its outer frame. Closing it writes the settings as
    // the first window does.
    void StartFurther(const std::optional<QRect>& frame);
    // Reads the remembered licence list and options again: another window has changed them.
    void ReloadLicence();

    // True while the table differs from what was last opened or saved under SettingsFN.
    bool HasUnsavedChanges() const;

    // Showing the window the first time runs FormShow through RunCommand first.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    // Closes when FormClose succeeds, or when the user lets the settings go after it failed;
    // the window stays open otherwise.
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs an event handler (start-up, close, the table's own signals); an error it raises is
    // shown in the error box and the window carries on. Returns true when it ran to its end.
    // Commands run through Runner() instead.
    bool RunCommand(const std::function<void()>& command);
    // FormClose; when it cannot write the settings, asks whether to close without them. True
    // when the window may close.
    bool SettingsWrittenOrLetGo();
    // The client minimum that gives the minimum outer size with the frame the window has now.
    void ApplyMinimumSize();
    // The Undo and Redo items, the title's "*" and the file name after a change.
    void ShowEditState();
    // The links of the document to this window and its parts.
    PlanDocument::Links DocumentLinks();
    // The store of kept versions: the services' one, or the one in the user's data folder.
    const VersionStore& Versions() const;
    // A command that asks the program for `request` on this window; empty when the window is
    // the program's only one.
    std::function<void()> ProgramCommand(void (ProgramWindows::*request)(TfRiri_UHF_Radio&));

    Services services_;
    // The services' question, or the standard question box.
    GivenOrOwn<UnsavedChangesQuestion> unsaved_changes_;
    GivenOrOwn<VersionsQuestion> versions_question_;
    ChannelGridModel* grid_model_;
    ChannelGridView* grid_;
    GridCellStore cells_;
    TableHistory* history_;
    PlanDocument document_;
    std::unique_ptr<CommandRunner> runner_;
    std::unique_ptr<WindowCommands> commands_;
    QTabWidget* page_control_ = nullptr;
    QPlainTextEdit* log_memo_ = nullptr;
    StatusMessage* status_text_ = nullptr;
    QLabel* file_name_ = nullptr;
    QLabel* licence_status_ = nullptr;
    bool log_handler_installed_ = false;
    // Set once FormShow has run; only then does closing write the settings.
    bool started_ = false;
    PendingOuterSize pending_outer_size_;

public:
    // Not a settings file: the full path of the current plan (frequency list) file, the path
    // the document holds; the rest of the code reads it as PlanDocument::Path().
    std::u16string& SettingsFN;
};

} // namespace rze
