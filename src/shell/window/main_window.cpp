#include "shell/window/main_window.h"

#include "platform/qt/qt_text.h"
#include "shell/access/menu_key_pass_through.h"
#include "shell/access/modal_focus.h"
#include "shell/commands/command_links.h"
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

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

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

    std::function<void()> new_window;
    if (services_.program_windows != nullptr) {
        new_window = [this] {
            services_.program_windows->NewWindow(*this);
        };
    }
    document_commands_ = std::make_unique<DocumentCommands>(
        OwnerLinks(), document_, [this] { Exit1Click(); }, std::move(new_window));
    edit_commands_ = std::make_unique<EditCommands>(OwnerLinks(), services_.clipboard, *grid_);
    table_clipboard_ =
        std::make_unique<TableClipboard>(cells_, *grid_, *history_, services_.clipboard,
                                         [this](const QString& text) { Stat(text); });
    licence_ = new LicenceChecking(OwnerLinks(), *grid_, *licence_status_, ChProgINIFilename,
                                   document_, services_.file_dialogs, services_.licence_questions);
    // A licence list that could not be read is marked as a row Save would misread.
    connect(licence_, &LicenceChecking::StatusWarns, this,
            [label = parts.licence_status](bool warns) {
                label->SetMark(warns ? std::optional(RowMarkKind::kWarning) : std::nullopt);
            });
    // The list and the options are one setting of every window.
    connect(licence_, &LicenceChecking::SettingsRemembered, this, [this] {
        if (services_.program_windows != nullptr) {
            services_.program_windows->LicenceChanged(*this);
        }
    });
    plan_commands_ = new PlanFileCommands(OwnerLinks(), *grid_, document_, *licence_,
                                          services_.file_dialogs, *services_.file_ops);
    version_commands_ = std::make_unique<VersionCommands>(OwnerLinks(), document_, *plan_commands_,
                                                          Versions(), *versions_question_);
    recent_files_ = new RecentFiles(
        ChProgINIFilename, *services_.file_ops,
        [this](const std::u16string& path) {
            if (document_.SettleUnsavedChanges()) {
                document_.OpenPath(path);
            }
        },
        [this](const std::function<void()>& command) { return RunCommand(command); },
        [this](const QString& line) { Log(line); }, [this](const QString& text) { Stat(text); },
        this);
    help_commands_ = std::make_unique<HelpCommands>(OwnerLinks(), ChProgINIFilename);
    language_commands_ = std::make_unique<LanguageCommands>(OwnerLinks(), ChProgINIFilename);
    BuildMenus();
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
    // The hook must not outlive the window it calls.
    if (log_handler_installed_) {
        SetLogHandler({});
    }
}

CommandLinks TfRiri_UHF_Radio::OwnerLinks() {
    return {
        *this,
        cells_,
        *history_,
        [this](const QString& text) { Stat(text); },
        [this](const QString& line) { Log(line); },
        [this](const std::function<void()>& command) { RunMenuCommand(command); },
        [this] { ShowTopAfterCommand(); },
    };
}

namespace {

// The store in the user's data folder, which every window's Save shares; it holds no state.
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
        [this] { ShowTopAfterCommand(); },
        [this] { return licence_->ConfirmSave(); },
        [this] { return licence_->SaveFindings(); },
        [this](const std::u16string& path) {
            // The plan is the file's now: no value of it came from the import.
            grid_model_->SetRowMarks(RowMarkKind::kWarning, {});
            recent_files_->Remember(path);
        },
        [this](const std::u16string& path) {
            licence_->Saved(path);
            recent_files_->Remember(path);
        },
        [this](const std::optional<FileReading>& file) { grid_model_->SetPlanFile(file); },
        [this] { return grid_model_->SplitRowNotes(); },
        Versions(),
    };
}

const VersionStore& TfRiri_UHF_Radio::Versions() const {
    return services_.versions != nullptr ? *services_.versions : UserVersionStore();
}

void TfRiri_UHF_Radio::BuildMenus() {
    MenuParts parts;
    parts.open = document_commands_->OpenRows();
    parts.import = edit_commands_->ImportRows();
    parts.save = document_commands_->SaveRows();
    parts.versions = version_commands_->MenuRows();
    parts.plan_files = plan_commands_->MenuRows();
    parts.licence_file = licence_->FileMenuRows();
    parts.recent_files = recent_files_->MenuRows();
    parts.exit = document_commands_->ExitRows();
    parts.edit = edit_commands_->EditRows();
    parts.licence_edit = licence_->EditMenuRows();
    parts.manual = help_commands_->ManualRows();
    parts.about = help_commands_->AboutRows();
    parts.language = language_commands_->MenuRows();
    const QList<QAction*> items = BuildMenuBar(*menuBar(), MainMenus(std::move(parts)));
    // A menu closed without a choice gives the keys back; after a choice the command runs
    // first, and the menu bar has let go of them by then.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, &TfRiri_UHF_Radio::LeaveMenuBar); });
    }

    // The cell editor and the log box would keep some of these keys for themselves.
    QList<QKeySequence> shortcuts = PageKeys();
    for (const QAction* item : items) {
        shortcuts << item->shortcuts();
    }
    auto* log_keys = new MenuKeyPassThrough(this);
    log_keys->SetKeys(shortcuts);
    log_memo_->installEventFilter(log_keys);
    BuildTableActions(shortcuts);
}

void TfRiri_UHF_Radio::BuildTableActions(const QList<QKeySequence>& menu_keys) {
    // Keys of the table alone, also while a cell is being edited; in the log box they keep
    // their usual meaning.
    auto add_table_action = [this](const char* name, const QString& caption,
                                   const QList<QKeySequence>& keys,
                                   void (TableClipboard::*command)()) {
        auto* action = new QAction(caption, grid_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [this, command] {
            RunMenuCommand([this, command] { (table_clipboard_.get()->*command)(); });
        });
        grid_->addAction(action);
        return action;
    };
    QAction* copy = add_table_action("CopyCell", tr("&Copy"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
                                     &TableClipboard::Copy);
    QAction* paste = add_table_action(
        "PasteCells", tr("&Paste"),
        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        &TableClipboard::Paste);
    grid_->SetPassThroughKeys(menu_keys + copy->shortcuts() + paste->shortcuts());

    auto* separator = new QAction(grid_);
    separator->setSeparator(true);
    grid_->SetEditorActions(
        {edit_commands_->UndoItem(), edit_commands_->RedoItem(), separator, copy, paste});
}

void TfRiri_UHF_Radio::LeaveMenuBar() {
    // Qt leaves the menu bar in its keyboard mode when a menu is closed with Escape: it keeps
    // the keys until a click. Escape there gives them back to where they were.
    if (QApplication::activePopupWidget() != nullptr || !menuBar()->hasFocus()) {
        return;
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menuBar(), &escape);
    if (menuBar()->hasFocus()) {
        grid_->setFocus(Qt::OtherFocusReason);
    }
}

void TfRiri_UHF_Radio::RunMenuCommand(const std::function<void()>& command) {
    // A status text belongs to the command that wrote it.
    Stat(QString());
    show_top_after_command_ = false;
    grid_->HoldScrolling(true);
    RunCommand(command);
    grid_->HoldScrolling(false);
    grid_->ScrollAfterCommand(show_top_after_command_);
    grid_->SelectEditorText();
    // The file name too: a command may name another file without changing the table.
    ShowEditState();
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
    SetLogHandler([this](const QString& text) { Log(text); });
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
    if (edit_commands_) {
        edit_commands_->ShowUndoState();
    }
}

// The commands by their names, each a call of the part that owns it (tests and start-up call
// them; the menu's rows call the owners directly).
void TfRiri_UHF_Radio::Open1Click() {
    document_.Open();
}

void TfRiri_UHF_Radio::OpenPath(const std::u16string& path) {
    document_.OpenPath(path);
}

void TfRiri_UHF_Radio::Save1Click() {
    document_.Save();
}

void TfRiri_UHF_Radio::Exit1Click() {
    if (services_.program_windows != nullptr) {
        services_.program_windows->ExitProgram(*this);
    } else {
        close();
    }
}

void TfRiri_UHF_Radio::ClearAll1Click() {
    edit_commands_->ClearAll();
}

void TfRiri_UHF_Radio::InsertLine1Click() {
    edit_commands_->InsertLine();
}

void TfRiri_UHF_Radio::USAStandard1Click() {
    edit_commands_->USAStandard();
}

void TfRiri_UHF_Radio::MoveUp1Click() {
    edit_commands_->MoveUp();
}

void TfRiri_UHF_Radio::MoveDown1Click() {
    edit_commands_->MoveDown();
}

void TfRiri_UHF_Radio::DeleteLine1Click() {
    edit_commands_->DeleteLine();
}

void TfRiri_UHF_Radio::Pack() {
    edit_commands_->Pack();
}

void TfRiri_UHF_Radio::Import1Click() {
    edit_commands_->Import();
}

void TfRiri_UHF_Radio::Undo1Click() {
    edit_commands_->Undo();
}

void TfRiri_UHF_Radio::Redo1Click() {
    edit_commands_->Redo();
}

} // namespace rze
