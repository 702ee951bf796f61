#include "shell/window/main_window.h"

#include "platform/qt/qt_text.h"
#include "shell/access/modal_focus.h"
#include "shell/commands/command_runner.h"
#include "shell/commands/edit_commands.h"
#include "shell/commands/licence_checking.h"
#include "shell/commands/recent_files.h"
#include "shell/commands/window_commands.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/unsaved_changes_question.h"
#include "shell/dialogs/versions_dialog.h"
#include "shell/document/table_history.h"
#include "shell/looks/path_wrapping.h"
#include "shell/looks/shell_resources.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "shell/window/elided_label.h"
#include "shell/window/generic_logger.h"
#include "shell/window/log_memo.h"
#include "shell/window/program_windows.h"
#include "shell/window/status_message.h"
#include "shell/window/window_parts.h"
#include "support/path_routines.h"
#include "support/plan_versions.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace rze {

TfRiri_UHF_Radio::TfRiri_UHF_Radio(Services services, QWidget* parent)
    : QMainWindow(parent), services_(services),
      unsaved_changes_(services.unsaved_changes,
                       [this] { return std::make_unique<MessageBoxUnsavedChangesQuestion>(this); }),
      versions_question_(services.versions_question,
                         [] { return std::make_unique<DialogVersionsQuestion>(); }),
      grid_model_(new ChannelGridModel(this)), grid_(new ChannelGridView(*grid_model_)),
      cells_(*grid_),
      history_(new TableHistory(
          cells_, [this](const std::u16string& file_name) { document_.RestorePath(file_name); },
          this)),
      document_(DocumentLinks()), SettingsFN(document_.Path()) {
    InitShellResources();
    setObjectName(QStringLiteral("fRiri_UHF_Radio"));
    setWindowIcon(ProgramIcon());
    connect(history_, &TableHistory::Changed, this, &TfRiri_UHF_Radio::ShowEditState);
    connect(history_, &TableHistory::Changed, grid_model_, &ChannelGridModel::SettleMovedMarks);
    // Typing changes the cells without a step; the items and the title follow it at once.
    connect(grid_model_, &QAbstractItemModel::dataChanged, this, &TfRiri_UHF_Radio::ShowEditState);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { RunCommand([this] { history_->CursorMoved(); }); });
    connect(grid_, &ChannelGridView::CellEditCancelled, this, [this] {
        RunCommand([this] { history_->RevertCurrentCell(); });
        grid_->SelectEditorText();
    });

    const WindowParts parts = BuildWindowParts(*this, *grid_);
    page_control_ = parts.pages;
    log_memo_ = parts.log_memo;
    status_text_ = parts.status_text;
    file_name_ = parts.file_name;
    licence_status_ = parts.licence_status;
    // The Log's paths carry marks that let them wrap at their separators; a copy is without them.
    KeepCopiedPathsPlain(*this);

    runner_ = std::make_unique<CommandRunner>(
        CommandRunner::Window{services_.errors, *grid_, [this](const QString& text) { Stat(text); },
                              [this] {
                                  ShowEditState();
                              }});
    // Every command of the window, its menus and the table's own keys.
    commands_ = std::make_unique<WindowCommands>(WindowCommands::Parts{
        *this,
        *grid_,
        cells_,
        *history_,
        document_,
        *runner_,
        *licence_status_,
        *log_memo_,
        PageKeys(),
        ChProgINIFilename,
        services_.file_dialogs,
        services_.clipboard,
        *services_.file_ops,
        services_.licence_questions,
        Versions(),
        *versions_question_,
        [this](const QString& text) { Stat(text); },
        [this](const QString& line) { Log(line); },
        ProgramCommand(&ProgramWindows::NewWindow),
        ProgramCommand(&ProgramWindows::ExitProgram),
    });
    // A licence list that could not be read is marked as a row Save would misread.
    connect(&Licence(), &LicenceChecking::StatusWarns, this,
            [label = parts.licence_status](bool warns) {
                label->SetMark(warns ? std::optional(RowMarkKind::kWarning) : std::nullopt);
            });
    // The list and the options are one setting of every window.
    connect(&Licence(), &LicenceChecking::SettingsRemembered, this, [this] {
        if (services_.program_windows != nullptr) {
            services_.program_windows->LicenceChanged(*this);
        }
    });
    AddPageKeys(*this, *page_control_, *grid_, *log_memo_);
    // The table has the focus when the window opens, so typing goes straight into a cell.
    grid_->setFocus();
    new ModalFocus(*grid_, this);

    resize(kLayoutClientWidth, kLayoutClientHeight + menuBar()->sizeHint().height());
    ApplyMinimumSize();
    move(0, 0);
    FormCreate();
    ShowEditState();
}

TfRiri_UHF_Radio::~TfRiri_UHF_Radio() {
    // The grid and the history are taken down after this body: nothing they signal then may
    // reach this window.
    grid_model_->disconnect(this);
    grid_->selectionModel()->disconnect(this);
    grid_->disconnect(this);
    history_->disconnect(this);
    // The hook must not outlive the window it calls; another window's hook stays.
    if (log_handler_installed_) {
        ReleaseLogHandler(this);
    }
}

namespace {

// The store in the user's data folder, which every window's Save shares: it holds nothing but
// the folder's path, so one made on first use serves every window.
const VersionStore& UserVersionStore() {
    static const VersionStore store = VersionStore::OfUser();
    return store;
}

} // namespace

PlanDocument::Links TfRiri_UHF_Radio::DocumentLinks() {
    return {
        cells_,
        *history_,
        services_.file_dialogs,
        *unsaved_changes_,
        *services_.file_ops,
        [this](const QString& text) { Stat(text); },
        [this](const QString& line) { Log(line); },
        [this] { runner_->ShowTopAfterCommand(); },
        [this] { return Licence().ConfirmSave(); },
        [this] { return Licence().SaveFindings(); },
        [this](const std::u16string& path) {
            // The plan is the file's now: no value of it came from the import.
            grid_model_->SetRowMarks(RowMarkKind::kWarning, {});
            commands_->Recent().Remember(path);
        },
        [this](const std::u16string& path) {
            Licence().Saved(path);
            commands_->Recent().Remember(path);
        },
        [this](const std::optional<FileReading>& file) { grid_model_->SetPlanFile(file); },
        [this] { return grid_model_->SplitRowNotes(); },
        Versions(),
    };
}

const VersionStore& TfRiri_UHF_Radio::Versions() const {
    return services_.versions != nullptr ? *services_.versions : UserVersionStore();
}

std::function<void()>
TfRiri_UHF_Radio::ProgramCommand(void (ProgramWindows::*request)(TfRiri_UHF_Radio&)) {
    if (services_.program_windows == nullptr) {
        return {};
    }
    return [this, request] {
        (services_.program_windows->*request)(*this);
    };
}

LicenceChecking& TfRiri_UHF_Radio::Licence() const {
    return commands_->Licence();
}

bool TfRiri_UHF_Radio::RunCommand(const std::function<void()>& command) {
    return RunReportingErrors(services_.errors, command);
}

void TfRiri_UHF_Radio::Stat(const QString& S) {
    // One line that never wraps: a path in it needs no marks to break at its separators.
    status_text_->ShowMessage(WithoutPathMarks(S));
}

QString TfRiri_UHF_Radio::StatusText() const {
    return status_text_->text();
}

void TfRiri_UHF_Radio::Log(const QString& S) {
    AppendLogLine(*log_memo_, S);
}

void TfRiri_UHF_Radio::InstallLogHandler() {
    SetLogHandler([this](const QString& text) { Log(text); }, this);
    log_handler_installed_ = true;
}

bool TfRiri_UHF_Radio::HasUnsavedChanges() const {
    return document_.HasUnsavedChanges();
}

void TfRiri_UHF_Radio::ShowEditState() {
    setWindowModified(HasUnsavedChanges());
    const std::u16string& plan_path = document_.Path();
    file_name_->setText(ToQString(ExtractFileName(plan_path)));
    file_name_->setToolTip(ToQString(plan_path));
    if (commands_) {
        commands_->Edit().ShowUndoState();
    }
}

// The commands by their names, each a call of the part that owns it (start-up calls them; the
// menu's rows call the owners through the runner).
void TfRiri_UHF_Radio::Open1Click() {
    document_.Open();
}

void TfRiri_UHF_Radio::Save1Click() {
    document_.Save();
}

void TfRiri_UHF_Radio::ClearAll1Click() {
    commands_->Edit().ClearAll();
}

void TfRiri_UHF_Radio::InsertLine1Click() {
    commands_->Edit().InsertLine();
}

void TfRiri_UHF_Radio::USAStandard1Click() {
    commands_->Edit().USAStandard();
}

void TfRiri_UHF_Radio::MoveUp1Click() {
    commands_->Edit().MoveUp();
}

void TfRiri_UHF_Radio::MoveDown1Click() {
    commands_->Edit().MoveDown();
}

void TfRiri_UHF_Radio::DeleteLine1Click() {
    commands_->Edit().DeleteLine();
}

void TfRiri_UHF_Radio::Pack() {
    commands_->Edit().Pack();
}

void TfRiri_UHF_Radio::Import1Click() {
    commands_->Edit().Import();
}

void TfRiri_UHF_Radio::Undo1Click() {
    commands_->Edit().Undo();
}

void TfRiri_UHF_Radio::Redo1Click() {
    commands_->Edit().Redo();
}

} // namespace rze
