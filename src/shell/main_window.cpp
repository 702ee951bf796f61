#include "main_window.h"

#include "base/errors.h"
#include "channel_grid_model.h"
#include "channel_grid_view.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/dot_misreading.h"
#include "channel_plan/row_warning.h"
#include "clipboard_source.h"
#include "error_report.h"
#include "exchange/clipboard_import.h"
#include "exchange/frequency_file.h"
#include "exchange/pasted_cells.h"
#include "file_dialogs.h"
#include "generic_logger.h"
#include "licence_checking.h"
#include "log_memo.h"
#include "main_menu.h"
#include "menu_key_pass_through.h"
#include "plan_file_commands.h"
#include "platform/qt/widget_window.h"
#include "platform/undecoded_names.h"
#include "shell_resources.h"
#include "startup_services.h"
#include "support/path_routines.h"
#include "table_history.h"
#include "ui_fonts.h"
#include "unsaved_changes_question.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace rze {

namespace {

// Layout of the window, in pixels.
constexpr int kGridMargin = 3;
constexpr int kStripHeight = 45;
// The status bar's height at the layout's font; a larger font makes it taller.
constexpr int kStatusBarHeight = 19;
const QRect kLogoBounds(4, 3, 84, 36);

const QString kOpenTitle = QStringLiteral("Open From Frequency List File");
const QString kSaveTitle = QStringLiteral("Save to Frequency List File");
const QString kDefaultSuffix = QStringLiteral("frq");

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

std::u16string Number(std::int64_t n) {
    return QString::number(n).toStdU16String();
}

std::u16string Count(std::size_t n, std::u16string_view one, std::u16string_view many) {
    return CountOf(static_cast<std::int64_t>(n), one, many);
}

// "a", "a and b", "a, b and c".
std::u16string ListOf(const std::vector<std::u16string>& items) {
    std::u16string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? u" and " : u", ";
        }
        text += items[i];
    }
    return text;
}

// The rows Save's Pack leaves out: row 3 "abc" (not a number).
std::vector<std::u16string> RowsLeftOut(const CellStore& cells) {
    std::vector<std::u16string> rows;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const std::u16string text = RowText(cells, row);
        const RowWarning warning = RowWarningFor(text);
        if (warning != RowWarning::kNone) {
            rows.push_back(u"row " + Number(row) + u" \"" + text + u"\" (" +
                           RowWarningText(warning) + u")");
        }
    }
    return rows;
}

// The keys that switch between the pages, forward and back.
QList<QKeySequence> NextPageKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
}

QList<QKeySequence> PreviousPageKeys() {
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
            QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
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
    history_ = new TableHistory(
        cells_, [this](const std::u16string& file_name) { SettingsFN = file_name; }, this);
    connect(history_, &TableHistory::Changed, this, &TfRiri_UHF_Radio::ShowEditState);
    // Typing changes the cells without a step; the items and the title follow it at once.
    connect(grid_model_, &QAbstractItemModel::dataChanged, this, &TfRiri_UHF_Radio::ShowEditState);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { RunCommand([this] { history_->CursorMoved(); }); });
    connect(grid_, &ChannelGridView::CellEditCancelled, this, [this] {
        RunCommand([this] { history_->RevertCurrentCell(); });
        grid_->SelectEditorText();
    });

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
    status_bar->setMinimumHeight(kStatusBarHeight);
    status_text_ = new QLabel(status_bar);
    status_text_->setObjectName(QStringLiteral("StatusText"));
    status_text_->setTextFormat(Qt::PlainText);
    // A long text is cut at the bar's end (its tooltip holds it whole) instead of pushing the
    // file name out of the bar.
    status_text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_bar->addWidget(status_text_, 1);
    file_name_ = new QLabel(status_bar);
    file_name_->setObjectName(QStringLiteral("FileName"));
    file_name_->setTextFormat(Qt::PlainText);
    status_bar->addPermanentWidget(file_name_);
    setStatusBar(status_bar);

    BuildMenus();
    BuildPageKeys();
    licence_ = new LicenceChecking(*this, *grid_model_, services_.file_dialogs,
                                   services_.licence_questions);
    plan_commands_ = new PlanFileCommands(*this);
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

void TfRiri_UHF_Radio::BuildMenus() {
    const QList<QAction*> items =
        BuildMenuBar(*menuBar(), MainMenus(), [this](Command command) { RunMenuCommand(command); });
    undo_ = findChild<QAction*>(QStringLiteral("Undo1"));
    redo_ = findChild<QAction*>(QStringLiteral("Redo1"));
    // A menu closed without a choice gives the keys back; after a choice the command runs
    // first, and the menu bar has let go of them by then.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, &TfRiri_UHF_Radio::LeaveMenuBar); });
    }

    // The cell editor and the log box would keep some of these keys for themselves.
    QList<QKeySequence> shortcuts = NextPageKeys() + PreviousPageKeys();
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
                                   const QList<QKeySequence>& keys, Command command) {
        auto* action = new QAction(caption, grid_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [this, command] { RunMenuCommand(command); });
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

void TfRiri_UHF_Radio::BuildPageKeys() {
    auto add = [this](const char* name, const QList<QKeySequence>& keys, int step) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, step] {
            const int pages = page_control_->count();
            const int page = (page_control_->currentIndex() + step + pages) % pages;
            page_control_->setCurrentIndex(page);
            // The keys go on to the page's own control.
            if (page == 0) {
                grid_->setFocus(Qt::ShortcutFocusReason);
            } else {
                log_memo_->setFocus(Qt::ShortcutFocusReason);
            }
        });
    };
    add("NextPage", NextPageKeys(), 1);
    add("PreviousPage", PreviousPageKeys(), -1);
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

void TfRiri_UHF_Radio::RunMenuCommand(Command command) {
    // A status text belongs to the command that wrote it.
    Stat({});
    show_top_after_command_ = false;
    grid_->HoldScrolling(true);
    RunCommand([this, command] { (this->*command)(); });
    grid_->HoldScrolling(false);
    grid_->ScrollAfterCommand(show_top_after_command_);
    grid_->SelectEditorText();
    // The file name too: a command may name another file without changing the table.
    ShowEditState();
}

void TfRiri_UHF_Radio::Report(const std::u16string& text) {
    Stat(text);
    Log(text);
}

void TfRiri_UHF_Radio::Stat(const std::u16string& S) {
    status_text_->setText(ToQString(S));
    status_text_->setToolTip(status_text_->text());
}

QString TfRiri_UHF_Radio::StatusText() const {
    return status_text_->text();
}

QString TfRiri_UHF_Radio::FileNameText() const {
    return file_name_->text();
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
    // The dialog decodes names as UTF-8: one in another encoding must reach its own file.
    return RecoverUndecodedName(answer->path.toStdU16String());
}

void TfRiri_UHF_Radio::ChangeTable(const QString& name, const std::function<void()>& change) {
    history_->Change(name, change);
}

bool TfRiri_UHF_Radio::HasUnsavedChanges() const {
    return history_->IsModified(SettingsFN);
}

bool TfRiri_UHF_Radio::SettleUnsavedChanges() {
    history_->FinishTyping();
    if (!HasUnsavedChanges()) {
        return true;
    }
    switch (services_.unsaved_changes->Ask(SettingsFN)) {
    case UnsavedChangesAnswer::kSave:
        SaveWithDialog();
        // A cancelled save leaves the changes; a failed one has raised.
        return !HasUnsavedChanges();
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
    ShowTopAfterCommand();
    // One step with the file name: undoing it gives back the plan and the file it came from.
    history_->ChangeFile(QStringLiteral("Open"), SettingsFN, path, [this, &path] {
        SettingsFN = path;
        // A read ended by an error leaves what the file gave so far, which counts as the
        // file's content: nothing then asks to save those rows; Save asks before it replaces
        // the file with them.
        try {
            ReadFrequencyFile(SettingsFN, true);
        } catch (...) {
            history_->MarkStored(SettingsFN);
            throw;
        }
        history_->MarkStored(SettingsFN);
    });
    plan_commands_->Remember(SettingsFN);
}

void TfRiri_UHF_Radio::ReadFrequencyFile(const std::u16string& path, bool as_open) {
    ChannelRecorder recorder;
    try {
        if (as_open) {
            rze::ClearAll(cells_);
        }
        rze::ReadFreq(cells_, path, *this, &recorder);
        if (as_open) {
            rze::Pack(cells_);
        }
    } catch (const Error& error) {
        if (recorder.opened()) {
            partly_read_ = PartlyRead{path, CountValidRows(cells_), recorder.lines() + 1};
            Report(u"The read of " + path + u" stopped at line " + Number(partly_read_->line) +
                   u": " + error.message());
        } else {
            Report(u"Cannot read " + path + u": " + error.message());
        }
        throw;
    }
    if (partly_read_ && partly_read_->path == path) {
        partly_read_.reset();
    }
    file_channels_ = recorder.Channels();
}

void TfRiri_UHF_Radio::Save1Click() {
    SaveWithDialog();
}

void TfRiri_UHF_Radio::SaveWithDialog() {
    history_->FinishTyping();
    if (!licence_->ConfirmSave()) {
        return;
    }
    const std::optional<std::u16string> path =
        AskFrequencyFile(FileDialogKind::kSave, kSaveTitle, save_filter_index_);
    if (!path) {
        return;
    }
    if (partly_read_ && partly_read_->path == *path &&
        !services_.unsaved_changes->ReplacePartlyRead(*path, partly_read_->channels,
                                                      partly_read_->line)) {
        return;
    }
    ShowTopAfterCommand();
    const std::vector<std::u16string> left_out = RowsLeftOut(cells_);
    // The step holds what Save's Pack changed.
    ChangeTable(QStringLiteral("Save"), [this, &path] {
        SettingsFN = *path;
        SaveFrequencyList(cells_, SettingsFN, *this, *services_.file_ops);
        history_->MarkStored(SettingsFN);
    });
    if (partly_read_ && partly_read_->path == *path) {
        partly_read_.reset();
    }
    // What the user may not expect of the saved file: rows it does not hold, and frequencies
    // that stand under other names than in the file they came from.
    std::vector<FileChannel> written = WrittenChannels(cells_);
    const std::u16string renamed = RenamedChannelsNote(file_channels_, written);
    file_channels_ = std::move(written);
    std::u16string notes;
    if (!left_out.empty()) {
        notes = u"Saved " +
                Count(static_cast<std::size_t>(CountValidRows(cells_)), u"channel", u"channels") +
                u" to " + ExtractFileName(*path) + u"; left out " + ListOf(left_out);
    }
    if (!renamed.empty()) {
        notes +=
            (notes.empty() ? StatusText().toStdU16String() : std::u16string()) + u"; " + renamed;
    }
    if (!notes.empty()) {
        Report(notes);
    }
    licence_->Saved(SettingsFN);
    plan_commands_->Remember(SettingsFN);
}

void TfRiri_UHF_Radio::Exit1Click() {
    close();
}

void TfRiri_UHF_Radio::ClearAll1Click() {
    ShowTopAfterCommand();
    ChangeTable(QStringLiteral("Clear All"), [this] { ClearAll(cells_); });
}

void TfRiri_UHF_Radio::InsertLine1Click() {
    ChangeTable(QStringLiteral("Insert Line"), [this] { InsertLine(cells_); });
}

void TfRiri_UHF_Radio::USAStandard1Click() {
    ShowTopAfterCommand();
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
    ShowTopAfterCommand();
    ChangeTable(QStringLiteral("Pack"), [this] { rze::Pack(cells_); });
}

void TfRiri_UHF_Radio::Import1Click() {
    // A clipboard that cannot be read, or a token that is not a number, leaves the table.
    const std::u16string text = services_.clipboard.Text();
    ShowTopAfterCommand();
    ImportSummary summary;
    ChangeTable(QStringLiteral("Import"),
                [this, &text, &summary] { summary = ImportText(cells_, text); });
    std::u16string status = u"Imported " + Count(summary.placed, u"value", u"values");
    if (summary.out_of_range > 0) {
        status += u"; " + Count(summary.out_of_range, u"value", u"values") +
                  u" left out: outside " + FreqRangeText(kLowestImported, kHighestImported);
    }
    if (summary.after_last_row > 0) {
        status += u"; " + Count(summary.after_last_row, u"value", u"values") +
                  u" left out: the table ends at row 27";
    }
    for (const std::u16string& note : summary.misreadings) {
        status += u"; " + note;
    }
    Stat(status);
}

void TfRiri_UHF_Radio::Compare1Click() {
    plan_commands_->CompareWithFile();
}

void TfRiri_UHF_Radio::ExportCsv1Click() {
    plan_commands_->ExportCsv();
}

void TfRiri_UHF_Radio::ImportCsv1Click() {
    plan_commands_->ImportCsv();
}

void TfRiri_UHF_Radio::Print1Click() {
    plan_commands_->Print();
}

void TfRiri_UHF_Radio::ExportPdf1Click() {
    plan_commands_->ExportPdf();
}

void TfRiri_UHF_Radio::Undo1Click() {
    const QString name = history_->Undo();
    if (!name.isEmpty()) {
        Stat(u"Undone: " + name.toStdU16String());
    }
}

void TfRiri_UHF_Radio::Redo1Click() {
    const QString name = history_->Redo();
    if (!name.isEmpty()) {
        Stat(u"Redone: " + name.toStdU16String());
    }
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
                            u" from row " + Number(first_row);
    std::size_t out_of_range = 0;
    std::vector<std::u16string> misreadings;
    for (const std::u16string& value : pasted.values) {
        if (RowWarningFor(value) == RowWarning::kNone) {
            continue;
        }
        ++out_of_range;
        if (std::u16string note = DotMisreadingNote(value);
            !note.empty() && misreadings.size() < 3) {
            misreadings.push_back(std::move(note));
        }
    }
    if (out_of_range > 0) {
        status += u"; " + Count(out_of_range, u"value is", u"values are") +
                  u" not a frequency from " + ValidFreqRangeText();
    }
    if (pasted.left_out > 0) {
        status += u"; " + Count(pasted.left_out, u"value", u"values") +
                  u" left out: the table ends at row 27";
    }
    for (const std::u16string& note : misreadings) {
        status += u"; " + note;
    }
    Stat(status);
}

void TfRiri_UHF_Radio::CopyCurrentCell() {
    services_.clipboard.SetText(RowText(cells_, cells_.CurrentRow()));
}

void TfRiri_UHF_Radio::ShowEditState() {
    setWindowModified(HasUnsavedChanges());
    file_name_->setText(ToQString(ExtractFileName(SettingsFN)));
    file_name_->setToolTip(ToQString(SettingsFN));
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
