#pragma once

#include "exchange/channel_names.h"
#include "exchange/status_sink.h"
#include "grid_cell_store.h"
#include "pending_outer_size.h"
#include "platform/file_ops.h"

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

// The main window: the channel table on the page "Frequency", the activity log on the page
// "Log", the maker's logo in the strip below them and a status line, with the File and Edit
// menus that run every command. The grid's model is the only copy of the table; every change
// of it is a step that Undo takes back, and the title shows "*" while the table differs from
// what the current file holds.
namespace rze {

class ChannelGridModel;
class ChannelGridView;
class ClipboardSource;
class ErrorReporter;
class FileDialogs;
enum class FileDialogKind;
class LicenceChecking;
class LicenceQuestions;
class PlanFileCommands;
struct StartupServices;
class TableHistory;
class UnsavedChangesQuestion;

class TfRiri_UHF_Radio : public QMainWindow, private StatusSink {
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
    };

    // Minimum outer size of the window, frame included.
    static constexpr int kMinimumOuterWidth = 535;
    static constexpr int kMinimumOuterHeight = 435;
    // The client area below the menu bar in the layout.
    static constexpr int kLayoutClientWidth = 521;
    static constexpr int kLayoutClientHeight = 365;

    explicit TfRiri_UHF_Radio(Services services, QWidget* parent = nullptr);
    ~TfRiri_UHF_Radio() override;

    // Full path of the settings file.
    std::u16string ChProgINIFilename;
    // Full path of the current frequency list file; Open and Save replace it with the file
    // the user chose.
    std::u16string SettingsFN;

    // Parts of the window (each also found by its name with findChild).
    ChannelGridView& Grid() const { return *grid_; }
    QPlainTextEdit& LogMemo() const { return *log_memo_; }
    // The grid as the channel table's cell store.
    CellStore& Cells() { return cells_; }
    // The check against a licence list, a band and a raster.
    LicenceChecking& Licence() const { return *licence_; }

    // The status line's text becomes S.
    void Stat(const std::u16string& S) override;
    // Appends S to the log as its newest line, first cutting a log of more than 250 lines to
    // its newest 225.
    void Log(const std::u16string& S);
    // Installs Log as the log hook (SetLogHandler); the hook is unset again when this window
    // is destroyed.
    void InstallLogHandler();

    QString StatusText() const;
    // The name of the current file as the status bar shows it at its right end.
    QString FileNameText() const;

    // The frequency list file routines on this window's table and status line.
    void SaveFreq(const std::u16string& Filename);
    void ReadFreq(const std::u16string& filename);

    // Commands of the menu. They raise errors; the menu runs them through RunCommand.
    void Open1Click();
    // Open without its dialog: the file the user named (a recent file).
    void OpenPath(const std::u16string& path);
    void Save1Click();
    void Exit1Click();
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
    // The File menu's commands on whole plans (plan_file_commands.h).
    void Compare1Click();
    void ExportCsv1Click();
    void ImportCsv1Click();
    void Print1Click();
    void ExportPdf1Click();

    // Keys of the table: Ctrl+V puts the lines or tab-separated cells of the clipboard's text
    // into the rows from the current row down, or a single value into the current cell as
    // typed text; Ctrl+C copies the current cell's text.
    void PasteIntoTable();
    void CopyCurrentCell();

    // Gives the minimum outer size; the maximums stay as they come.
    void FormConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight);

    // Runs a command or event handler; an error it raises is shown in the error box and the
    // window carries on. Returns true when the command ran to its end.
    bool RunCommand(const std::function<void()>& command);

    // Sets the title and the table's rows; the constructor runs it after the layout.
    void FormCreate();
    // The start-up sequence: settings, table, fitting onto the screen, then the warning shown
    // modally. Showing the window runs it once, before the window is on the screen.
    void FormShow();
    // Writes the window's outer frame and SettingsFN to the settings file; raises "Unable to
    // write to " and the path at the first key that cannot be written.
    void FormClose();

    // True while the table differs from what was last opened or saved under SettingsFN.
    bool HasUnsavedChanges() const;

    // Showing the window the first time runs FormShow through RunCommand first.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    // Closes only when FormClose succeeds; the window stays open otherwise.
    void closeEvent(QCloseEvent* event) override;

private:
    // Compare, CSV, the sheet and recent files of the File menu (plan_file_commands.h).
    friend class PlanFileCommands;
    using Command = void (TfRiri_UHF_Radio::*)();

    // Where a read that ended in an error stopped: Save asks before it replaces that file.
    struct PartlyRead {
        std::u16string path;
        int channels = 0;
        std::int64_t line = 0;
    };

    QWidget* BuildFrequencyPage();
    QWidget* BuildLogPage();
    QGroupBox* BuildLogoStrip();
    void BuildMenus();
    // Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the one
    // before, with the keys going to the page's control.
    void BuildPageKeys();
    void LeaveMenuBar();
    // Runs a command of the menu or the table's keys: its status text replaces the last one,
    // the table scrolls no further than needed, and the current cell's text is selected.
    void RunMenuCommand(Command command);
    // The table shows row 1 after this command (it changed the table as a whole).
    void ShowTopAfterCommand() { show_top_after_command_ = true; }
    // Reads a frequency list file into the table (Open also empties and packs it). An error
    // is told in the status line and the log with the file and the line where it stopped.
    void ReadFrequencyFile(const std::u16string& path, bool as_open);
    // A status text that also goes to the log.
    void Report(const std::u16string& text);
    // The client minimum that gives the minimum outer size with the frame the window has now.
    void ApplyMinimumSize();
    // Shows the file dialog for a frequency list at SettingsFN. Once a file is confirmed, keeps
    // the file type chosen for the next time and gives the file's path; nothing on cancel.
    std::optional<std::u16string> AskFrequencyFile(FileDialogKind kind, const QString& title,
                                                   int& filter_index);
    // Runs an edit of the table as one undo step.
    void ChangeTable(const QString& name, const std::function<void()>& change);
    // Save with its dialog; the table then counts as unchanged when the file was written.
    void SaveWithDialog();
    // With unsaved changes, asks whether to save them first. True when the caller may go on:
    // nothing was changed, the user discarded the changes, or they were saved.
    bool SettleUnsavedChanges();
    // The Undo and Redo items and the title's "*" after a change.
    void ShowEditState();
    void BuildTableActions(const QList<QKeySequence>& menu_keys);

    Services services_;
    // The question box when the services bring none.
    std::unique_ptr<UnsavedChangesQuestion> own_question_;
    ChannelGridModel* grid_model_;
    ChannelGridView* grid_;
    GridCellStore cells_;
    TableHistory* history_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QTabWidget* page_control_ = nullptr;
    QPlainTextEdit* log_memo_ = nullptr;
    QLabel* status_text_ = nullptr;
    QLabel* file_name_ = nullptr;
    bool show_top_after_command_ = false;
    // The channels of the file last read or saved, under their names there.
    std::vector<FileChannel> file_channels_;
    std::optional<PartlyRead> partly_read_;
    // The file type each dialog shows next: the one last confirmed there.
    int open_filter_index_ = 0;
    int save_filter_index_ = 0;
    bool log_handler_installed_ = false;
    // Set once FormShow has run; only then does closing write the settings.
    bool started_ = false;
    PendingOuterSize pending_outer_size_;
    LicenceChecking* licence_ = nullptr;
    PlanFileCommands* plan_commands_ = nullptr;
};

} // namespace rze
