#include "main_window.h"

#include "channel_grid_model.h"
#include "channel_grid_view.h"
#include "channel_plan/channel_table.h"
#include "clipboard_source.h"
#include "error_report.h"
#include "exchange/clipboard_import.h"
#include "exchange/frequency_file.h"
#include "file_dialogs.h"
#include "generic_logger.h"
#include "log_memo.h"
#include "menu_key_pass_through.h"
#include "pasted_cells.h"
#include "plan_file_commands.h"
#include "platform/qt/widget_window.h"
#include "shell_resources.h"
#include "startup_services.h"
#include "support/path_routines.h"
#include "table_history.h"
#include "ui_fonts.h"
#include "unsaved_changes_question.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace rze {

namespace {

// Layout of the window, in pixels.
constexpr int kGridMargin = 3;
constexpr int kStripHeight = 45;
constexpr int kStatusBarHeight = 19;
const QRect kLogoBounds(4, 3, 84, 36);

const QString kOpenTitle = QStringLiteral("Open From Frequency List File");
const QString kSaveTitle = QStringLiteral("Save to Frequency List File");
const QString kDefaultSuffix = QStringLiteral("frq");

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

std::u16string Count(std::size_t n, std::u16string_view one, std::u16string_view many) {
    return QString::number(n).toStdU16String() + u" " + std::u16string(n == 1 ? one : many);
}

} // namespace

TfRiri_UHF_Radio::TfRiri_UHF_Radio(Services services, QWidget* parent)
    : QMainWindow(parent), services_(services), grid_model_(new ChannelGridModel(this)),
      grid_(new ChannelGridView(*grid_model_)), cells_(*grid_) {
    InitShellResources();
    setObjectName(QStringLiteral("fRiri_UHF_Radio"));
    setWindowIcon(ProgramIcon());
    if (services_.unsaved_changes == nullptr) {
        own_question_ = std::make_unique<MessageBoxUnsavedChangesQuestion>(this);
        services_.unsaved_changes = own_question_.get();
    }
    history_ = new TableHistory(cells_, SettingsFN, this);
    connect(history_, &TableHistory::Changed, this, &TfRiri_UHF_Radio::ShowEditState);
    // Typing changes the cells without a step; the items and the title follow it at once.
    connect(grid_model_, &QAbstractItemModel::dataChanged, this, &TfRiri_UHF_Radio::ShowEditState);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { RunCommand([this] { history_->CursorMoved(); }); });
    connect(grid_, &ChannelGridView::CellEditCancelled, this,
            [this] { RunCommand([this] { history_->RevertCurrentCell(); }); });

    auto* client = new QWidget(this);
    // The pages, the table and the strip use the window font; the menus, the log and the
    // status bar keep their own.
    client->setFont(WindowFont());
    auto* client_layout = new QVBoxLayout(client);
    client_layout->setContentsMargins(0, 0, 0, 0);
    client_layout->setSpacing(0);

    page_control_ = new QTabWidget(client);
    page_control_->setObjectName(QStringLiteral("PageControl1"));
    page_control_->addTab(BuildFrequencyPage(), QStringLiteral("Frequency"));
    page_control_->addTab(BuildLogPage(), QStringLiteral("Log"));
    page_control_->setCurrentIndex(0);
    client_layout->addWidget(page_control_, 1);

    QGroupBox* strip = BuildLogoStrip();
    client_layout->addWidget(strip);
    setCentralWidget(client);
    setTabOrder(page_control_, strip);

    auto* status_bar = new QStatusBar(this);
    status_bar->setObjectName(QStringLiteral("StatusBar"));
    status_bar->setSizeGripEnabled(true);
    status_bar->setFixedHeight(kStatusBarHeight);
    status_text_ = new QLabel(status_bar);
    status_text_->setTextFormat(Qt::PlainText);
    status_bar->addWidget(status_text_, 1);
    setStatusBar(status_bar);

    BuildMenus();
    // The table has the focus when the window opens, so typing goes straight into a cell.
    grid_->setFocus();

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

QWidget* TfRiri_UHF_Radio::BuildFrequencyPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsFreq"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    grid_->setParent(page);
    grid_->setObjectName(QStringLiteral("Grid"));
    layout->addWidget(grid_);
    return page;
}

QWidget* TfRiri_UHF_Radio::BuildLogPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsLog"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    log_memo_ = new QPlainTextEdit(page);
    log_memo_->setObjectName(QStringLiteral("LogMemo"));
    log_memo_->setFont(LogFont());
    log_memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log_memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log_memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(log_memo_);
    return page;
}

QGroupBox* TfRiri_UHF_Radio::BuildLogoStrip() {
    auto* strip = new QGroupBox;
    strip->setObjectName(QStringLiteral("gbControl"));
    strip->setFixedHeight(kStripHeight);
    auto* logo = new LogoLabel(strip);
    logo->setObjectName(QStringLiteral("VessikLogo"));
    logo->setGeometry(kLogoBounds);
    logo->setToolTip(QStringLiteral("Vessik"));
    return strip;
}

QAction* TfRiri_UHF_Radio::AddMenuItem(QMenu& menu, const char* name, const QString& caption,
                                       const QKeySequence& shortcut, Command command) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this,
            [this, command] { RunCommand([this, command] { (this->*command)(); }); });
    return item;
}

void TfRiri_UHF_Radio::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    AddMenuItem(*file, "Open1", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                &TfRiri_UHF_Radio::Open1Click);
    AddMenuItem(*file, "Import1", QStringLiteral("&Import from clipboard"),
                QKeySequence(Qt::ALT | Qt::Key_I), &TfRiri_UHF_Radio::Import1Click);
    AddMenuItem(*file, "Save1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                &TfRiri_UHF_Radio::Save1Click);
    QAction* exit = AddMenuItem(*file, "Exit1", QStringLiteral("E&xit"),
                                QKeySequence(Qt::ALT | Qt::Key_X), &TfRiri_UHF_Radio::Exit1Click);
    plan_commands_ = new PlanFileCommands(*this, *file, exit);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    AddMenuItem(*edit, "PacK1", QStringLiteral("Pac&k"), QKeySequence(Qt::Key_F4),
                &TfRiri_UHF_Radio::Pack);
    AddMenuItem(*edit, "MoveUp1", QStringLiteral("Move &Up"), QKeySequence(Qt::Key_F2),
                &TfRiri_UHF_Radio::MoveUp1Click);
    AddMenuItem(*edit, "MoveDown1", QStringLiteral("Move &Down"), QKeySequence(Qt::Key_F3),
                &TfRiri_UHF_Radio::MoveDown1Click);
    AddMenuItem(*edit, "ClearAll1", QStringLiteral("&Clear All"), QKeySequence(Qt::ALT | Qt::Key_C),
                &TfRiri_UHF_Radio::ClearAll1Click);
    AddMenuItem(*edit, "InsertLine1", QStringLiteral("&Insert Line"),
                QKeySequence(Qt::CTRL | Qt::Key_Insert), &TfRiri_UHF_Radio::InsertLine1Click);
    AddMenuItem(*edit, "DeleteLine1", QStringLiteral("D&elete Line"),
                QKeySequence(Qt::CTRL | Qt::Key_Delete), &TfRiri_UHF_Radio::DeleteLine1Click);
    AddMenuItem(*edit, "USAStandard1", QStringLiteral("&USA Standard"),
                QKeySequence(Qt::ALT | Qt::Key_U), &TfRiri_UHF_Radio::USAStandard1Click);
    edit->addSeparator();
    undo_ = AddMenuItem(*edit, "Undo1", QStringLiteral("U&ndo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                        &TfRiri_UHF_Radio::Undo1Click);
    redo_ = AddMenuItem(*edit, "Redo1", QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                        &TfRiri_UHF_Radio::Redo1Click);
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // The cell editor and the log box would keep some of these keys for themselves.
    QList<QKeySequence> shortcuts;
    for (const QMenu* menu : {static_cast<const QMenu*>(file), static_cast<const QMenu*>(edit)}) {
        for (const QAction* item : menu->actions()) {
            shortcuts << item->shortcuts();
        }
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
                                   const QList<QKeySequence>& keys, Command command) {
        auto* action = new QAction(caption, grid_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this,
                [this, command] { RunCommand([this, command] { (this->*command)(); }); });
        grid_->addAction(action);
        return action;
    };
    QAction* copy =
        add_table_action("CopyCell", QStringLiteral("&Copy"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
                         &TfRiri_UHF_Radio::CopyCurrentCell);
    QAction* paste = add_table_action(
        "PasteCells", QStringLiteral("&Paste"),
        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        &TfRiri_UHF_Radio::PasteIntoTable);
    grid_->SetPassThroughKeys(menu_keys + copy->shortcuts() + paste->shortcuts());

    auto* separator = new QAction(grid_);
    separator->setSeparator(true);
    grid_->SetEditorActions({undo_, redo_, separator, copy, paste});
}

void TfRiri_UHF_Radio::Stat(const std::u16string& S) {
    status_text_->setText(ToQString(S));
}

QString TfRiri_UHF_Radio::StatusText() const {
    return status_text_->text();
}

void TfRiri_UHF_Radio::Log(const std::u16string& S) {
    AppendLogLine(*log_memo_, ToQString(S));
}

void TfRiri_UHF_Radio::InstallLogHandler() {
    SetLogHandler([this](const std::u16string& text) { Log(text); });
    log_handler_installed_ = true;
}

void TfRiri_UHF_Radio::SaveFreq(const std::u16string& Filename) {
    rze::SaveFreq(cells_, Filename, *this, *services_.file_ops);
}

void TfRiri_UHF_Radio::ReadFreq(const std::u16string& filename) {
    rze::ReadFreq(cells_, filename, *this);
}

std::optional<std::u16string>
TfRiri_UHF_Radio::AskFrequencyFile(FileDialogKind kind, const QString& title, int& filter_index) {
    FileDialogSetup setup;
    setup.kind = kind;
    setup.title = title;
    setup.filters = FrequencyFileFilters();
    setup.filter_index = filter_index;
    setup.default_suffix = kDefaultSuffix;
    setup.folder = ToQString(ExtractFilePath(SettingsFN));
    setup.file_name = ToQString(ExtractFileName(SettingsFN));
    const std::optional<FileDialogAnswer> answer = services_.file_dialogs.Ask(setup);
    if (!answer) {
        return std::nullopt;
    }
    filter_index = answer->filter_index;
    return answer->path.toStdU16String();
}

void TfRiri_UHF_Radio::ChangeTable(const QString& name, const std::function<void()>& change) {
    history_->Change(name, change);
}

bool TfRiri_UHF_Radio::HasUnsavedChanges() const {
    return history_->IsModified();
}

bool TfRiri_UHF_Radio::SettleUnsavedChanges() {
    history_->FinishTyping();
    if (!history_->IsModified()) {
        return true;
    }
    switch (services_.unsaved_changes->Ask(SettingsFN)) {
    case UnsavedChangesAnswer::kSave:
        SaveWithDialog();
        // A cancelled save leaves the changes; a failed one has raised.
        return !history_->IsModified();
    case UnsavedChangesAnswer::kDiscard:
        return true;
    case UnsavedChangesAnswer::kCancel:
        break;
    }
    return false;
}

void TfRiri_UHF_Radio::Open1Click() {
    if (!SettleUnsavedChanges()) {
        return;
    }
    // The table is emptied only once a file has been chosen: cancelling keeps it.
    const std::optional<std::u16string> path =
        AskFrequencyFile(FileDialogKind::kOpen, kOpenTitle, open_filter_index_);
    if (!path) {
        return;
    }
    OpenPath(*path);
}

void TfRiri_UHF_Radio::OpenPath(const std::u16string& path) {
    // One step with the file name: undoing it gives back the plan and the file it came from.
    history_->Change(
        QStringLiteral("Open"),
        [this, &path] {
            SettingsFN = path;
            // A read ended by an error leaves what the file gave so far, which counts as the
            // file's content: nothing then asks to save those rows over the file.
            try {
                OpenFrequencyList(cells_, SettingsFN, *this);
            } catch (...) {
                history_->MarkStored();
                throw;
            }
            history_->MarkStored();
        },
        TableHistory::Scope::kTableAndFileName);
    plan_commands_->Remember(SettingsFN);
}

void TfRiri_UHF_Radio::Save1Click() {
    SaveWithDialog();
}

void TfRiri_UHF_Radio::SaveWithDialog() {
    history_->FinishTyping();
    const std::optional<std::u16string> path =
        AskFrequencyFile(FileDialogKind::kSave, kSaveTitle, save_filter_index_);
    if (!path) {
        return;
    }
    // The step holds what Save's Pack changed.
    ChangeTable(QStringLiteral("Save"), [this, &path] {
        SettingsFN = *path;
        SaveFrequencyList(cells_, SettingsFN, *this, *services_.file_ops);
        history_->MarkStored();
    });
    plan_commands_->Remember(SettingsFN);
}

void TfRiri_UHF_Radio::Exit1Click() {
    close();
}

void TfRiri_UHF_Radio::ClearAll1Click() {
    ChangeTable(QStringLiteral("Clear All"), [this] { ClearAll(cells_); });
}

void TfRiri_UHF_Radio::InsertLine1Click() {
    ChangeTable(QStringLiteral("Insert Line"), [this] { InsertLine(cells_); });
}

void TfRiri_UHF_Radio::USAStandard1Click() {
    ChangeTable(QStringLiteral("USA Standard"), [this] { USAStandard(cells_); });
}

void TfRiri_UHF_Radio::MoveUp1Click() {
    ChangeTable(QStringLiteral("Move Up"), [this] { MoveUp(cells_); });
}

void TfRiri_UHF_Radio::MoveDown1Click() {
    ChangeTable(QStringLiteral("Move Down"), [this] { MoveDown(cells_); });
}

void TfRiri_UHF_Radio::DeleteLine1Click() {
    ChangeTable(QStringLiteral("Delete Line"), [this] { DeleteLine(cells_); });
}

void TfRiri_UHF_Radio::Pack() {
    ChangeTable(QStringLiteral("Pack"), [this] { rze::Pack(cells_); });
}

void TfRiri_UHF_Radio::Import1Click() {
    // A clipboard that cannot be read, or a token that is not a number, leaves the table.
    const std::u16string text = services_.clipboard.Text();
    ChangeTable(QStringLiteral("Import"), [this, &text] { ImportText(cells_, text); });
}

void TfRiri_UHF_Radio::Undo1Click() {
    history_->Undo();
}

void TfRiri_UHF_Radio::Redo1Click() {
    history_->Redo();
}

void TfRiri_UHF_Radio::PasteIntoTable() {
    const int first_row = cells_.CurrentRow();
    const PastedCells pasted = CutPastedCells(
        services_.clipboard.Text(), static_cast<std::size_t>(kLastChannelRow - first_row + 1));
    if (pasted.IsSingleValue()) {
        if (pasted.values.empty()) {
            return;
        }
        if (QLineEdit* editor = grid_->OpenEditor()) {
            // As if typed: it replaces the selection and belongs to the cell's typing.
            editor->insert(ToQString(pasted.values.front()));
        } else {
            ChangeTable(QStringLiteral("Paste"), [this, first_row, &pasted] {
                SetRowText(cells_, first_row, pasted.values.front());
            });
        }
        return;
    }
    ChangeTable(QStringLiteral("Paste"), [this, first_row, &pasted] {
        int row = first_row;
        for (const std::u16string& value : pasted.values) {
            SetRowText(cells_, row++, value);
        }
    });
    std::u16string status = u"Pasted " + Count(pasted.values.size(), u"value", u"values") +
                            u" from row " + QString::number(first_row).toStdU16String();
    if (pasted.left_out > 0) {
        status += u"; " + Count(pasted.left_out, u"value", u"values") +
                  u" left out: the table ends at row 27";
    }
    Stat(status);
}

void TfRiri_UHF_Radio::CopyCurrentCell() {
    services_.clipboard.SetText(RowText(cells_, cells_.CurrentRow()));
}

void TfRiri_UHF_Radio::ShowEditState() {
    setWindowModified(history_->IsModified());
    if (undo_ != nullptr) {
        undo_->setEnabled(history_->CanUndo());
        redo_->setEnabled(history_->CanRedo());
    }
}

void TfRiri_UHF_Radio::FormConstrainedResize(int& MinWidth, int& MinHeight, int&, int&) {
    MinWidth = kMinimumOuterWidth;
    MinHeight = kMinimumOuterHeight;
}

bool TfRiri_UHF_Radio::RunCommand(const std::function<void()>& command) {
    return RunReportingErrors(services_.errors, command);
}

void TfRiri_UHF_Radio::ApplyMinimumSize() {
    int min_width = 0;
    int min_height = 0;
    int max_width = maximumWidth();
    int max_height = maximumHeight();
    FormConstrainedResize(min_width, min_height, max_width, max_height);
    // Qt's minimum is the client's; the frame (none before the window manager framed the
    // window, and none offscreen) makes up the rest of the outer size.
    const QSize frame = FrameSize(*this).expandedTo({0, 0});
    const QSize minimum = (QSize(min_width, min_height) - frame).expandedTo({0, 0});
    if (minimumSize() != minimum) {
        setMinimumSize(minimum);
    }
}

bool TfRiri_UHF_Radio::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        // The frame is known, or changes, only once the window is on the screen.
        ApplyMinimumSize();
        pending_outer_size_.Apply(*this);
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

} // namespace rze
