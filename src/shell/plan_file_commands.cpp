/*
 * Carries out the File menu's commands on whole plans other than Open and Save, all through the
 * window: its cells, history, file dialogs, file operations, Log and status line. Each command
 * ends typing in the history first, so it works on the table with its last edit. Compare and the
 * CSV commands use the channels as Save would write them; Print and PDF build a plan sheet from
 * the saved file and refuse while changes are unsaved. The recent list lives in recent_, is loaded
 * once from the settings file when first needed, is written back on each change and is drawn into
 * menu items the constructor adds before Exit.
 */
#include "plan_file_commands.h"

#include "base/errors.h"
#include "base/text_basics.h"
#include "channel_grid_model.h"
#include "channel_grid_view.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "file_dialogs.h"
#include "licence_checking.h"
#include "main_window.h"
#include "palette_colours.h"
#include "plan_sheet/plan_sheet.h"
#include "plan_sheet/sheet_layout.h"
#include "platform/file_errors.h"
#include "platform/whole_file_writer.h"
#include "profile/profile_file.h"
#include "profile/profile_text.h"
#include "support/path_routines.h"
#include "table_history.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMarginsF>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace rze {

namespace {

constexpr std::u16string_view kRecentSection = u"RECENT";
// One settings key per place in the recent list, in order; the array's length is the list's limit.
constexpr std::u16string_view kRecentKeys[PlanFileCommands::kMostRecentFiles] = {
    u"File1", u"File2", u"File3", u"File4", u"File5"};
// The same margin on all four sides of the printed sheet.
constexpr double kSheetMarginMillimetres = 15;

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// A dialog set up for another file beside the current plan: its folder, and its name with the
// extension of the other file's type.
FileDialogSetup BesidePlan(const std::u16string& plan, FileDialogKind kind, const QString& title,
                           const QStringList& filters, const QString& suffix) {
    // For a plan named radio.frq and suffix pdf the proposed name is radio.pdf in the plan's
    // folder; an empty suffix proposes the plan's own name, and a plan with no name proposes none.
    FileDialogSetup setup;
    setup.kind = kind;
    setup.title = title;
    setup.filters = filters;
    setup.default_suffix = suffix;
    setup.folder = ToQString(ExtractFilePath(plan));
    if (!suffix.isEmpty()) {
        const QString name = ToQString(ExtractFileName(plan));
        setup.file_name = name.isEmpty()
                              ? QString()
                              : QFileInfo(name).completeBaseName() + QLatin1Char('.') + suffix;
    } else {
        setup.file_name = ToQString(ExtractFileName(plan));
    }
    return setup;
}

} // namespace

// Finds the File menu and its Exit item by object name, and puts a separator, the hidden recent
// items and a second separator before Exit.
PlanFileCommands::PlanFileCommands(TfRiri_UHF_Radio& window)
    : QObject(&window), window_(window),
      menu_(*window.menuBar()->findChild<QMenu*>(QStringLiteral("File1"))) {
    QAction* before = menu_.findChild<QAction*>(QStringLiteral("Exit1"));
    recent_separator_ = menu_.insertSeparator(before);
    for (int i = 0; i < kMostRecentFiles; ++i) {
        auto* item = new QAction(&menu_);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        item->setVisible(false);
        // The path is read from the item when it is triggered, so it follows the data
        // ShowRecentFiles last set; RunCommand runs the open.
        connect(item, &QAction::triggered, this, [this, item] {
            const QString path = item->data().toString();
            window_.RunCommand([this, path] { OpenRecent(path); });
        });
        menu_.insertAction(before, item);
        recent_items_ << item;
    }
    menu_.insertSeparator(before);
    // Each time the menu opens, the items are refreshed from the list.
    connect(&menu_, &QMenu::aboutToShow, this, &PlanFileCommands::ShowRecentFiles);
    // The default runner shows the preview modally.
    run_preview_ = [](QPrintPreviewDialog& dialog) {
        dialog.exec();
    };
}

// Logs a count and one line per differing channel, marks the rows that hold them in the grid, and
// sums up in the status line.
void PlanFileCommands::CompareWithFile() {
    window_.history_->FinishTyping();
    FileDialogSetup setup = BesidePlan(window_.SettingsFN, FileDialogKind::kOpen,
                                       QStringLiteral("Compare With Frequency List File"),
                                       FrequencyFileFilters(), QString());
    const std::optional<FileDialogAnswer> answer = window_.services_.file_dialogs.Ask(setup);
    if (!answer) {
        return;
    }
    // A file that cannot be read raises here, before the Log or any marks change.
    const std::u16string path = answer->path.toStdU16String();
    const ReceiverChannels file = ReadReceiverChannels(path);
    CellStore& cells = window_.Cells();
    const auto differences = CompareChannels(ChannelsAsSaved(cells), file);
    const auto rows = RowsOfSavedChannels(cells);
    ChannelGridModel::RowMarks marks;
    const MarkedRowColours colours = MarkedRowColoursFor(window_.Grid().palette());
    window_.Log(u"Compared the table (as it would be saved) with " + path + u": " +
                CountOf(static_cast<std::int64_t>(differences.size()), u"channel differs",
                        u"channels differ"));
    for (const auto& difference : differences) {
        const std::u16string line = DescribeDifference(difference);
        window_.Log(u"  " + line);
        // rows maps a saved channel's index to its table row; a row of 0 is not marked, so that
        // difference is only logged.
        if (const int row = rows[static_cast<std::size_t>(difference.index)]; row != 0) {
            // The first difference on a row creates its mark with the highlight colours; later
            // ones on the same row add to its tooltip after a semicolon.
            auto& mark = marks[static_cast<std::size_t>(row)];
            if (!mark) {
                mark = ChannelGridModel::RowMark{colours.background, colours.text,
                                                 QStringLiteral("Differs from the file: ")};
            } else {
                mark->tooltip += QStringLiteral("; ");
            }
            mark->tooltip += ToQString(line);
        }
    }
    static_cast<ChannelGridModel*>(window_.Grid().model())
        ->SetRowMarks(ChannelGridModel::MarkSource::kComparison, marks);
    window_.Stat(differences.empty() ? u"The table gives the same channels as " + path
                                     : CountOf(static_cast<std::int64_t>(differences.size()),
                                               u"channel differs", u"channels differ") +
                                           u" from " + path + u": see the Log");
}

// The status names the target before the write and again after it, so a write that raises leaves
// only the first message.
void PlanFileCommands::ExportCsv() {
    window_.history_->FinishTyping();
    const std::optional<FileDialogAnswer> answer = window_.services_.file_dialogs.Ask(BesidePlan(
        window_.SettingsFN, FileDialogKind::kSave, QStringLiteral("Export Channels as CSV"),
        {QStringLiteral("CSV Files (*.csv)"), QStringLiteral("All Files (*)")},
        QStringLiteral("csv")));
    if (!answer) {
        return;
    }
    const std::u16string path = answer->path.toStdU16String();
    window_.Stat(u"Export channels to " + path);
    WritePlanCsv(ChannelsAsSaved(window_.Cells()), path, *window_.services_.file_ops);
    window_.Stat(u"Channels exported to " + path);
}

void PlanFileCommands::ImportCsv() {
    window_.history_->FinishTyping();
    const std::optional<FileDialogAnswer> answer = window_.services_.file_dialogs.Ask(BesidePlan(
        window_.SettingsFN, FileDialogKind::kOpen, QStringLiteral("Import Channels from CSV"),
        {QStringLiteral("CSV Files (*.csv)"), QStringLiteral("All Files (*)")}, QString()));
    if (!answer) {
        return;
    }
    const std::u16string path = answer->path.toStdU16String();
    ReceiverChannels channels;
    try {
        channels = ReadPlanCsv(path);
    } catch (const PlanCsvError& error) {
        throw Error(u"Line " + QString::number(error.line()).toStdU16String() + u" of " + path +
                    u": " + error.message());
    }
    // Loading the channels is one undo step named Import CSV.
    window_.ChangeTable(QStringLiteral("Import CSV"),
                        [this, &channels] { LoadChannels(window_.Cells(), channels); });
    // Compares the CSV's channels with what the loaded table would save; each channel a save would
    // place otherwise is logged, and the status points to the Log.
    const auto moved = CompareChannels(channels, ChannelsAsSaved(window_.Cells()));
    window_.Stat(u"Channels imported from " + path);
    if (!moved.empty()) {
        window_.Log(u"Imported " + path + u": saving the table gives " +
                    CountOf(static_cast<std::int64_t>(moved.size()), u"channel", u"channels") +
                    u" otherwise than the CSV table:");
        for (const auto& difference : moved) {
            window_.Log(u"  " + DescribeDifference(difference));
        }
        window_.Stat(u"Channels imported from " + path +
                     u"; some are placed otherwise: see the Log");
    }
}

// Throws when the table has unsaved changes, after ending the typing so an edit in progress
// counts.
void PlanFileCommands::RequireSavedPlan() const {
    window_.history_->FinishTyping();
    if (window_.HasUnsavedChanges()) {
        throw Error(u"The sheet shows the plan as its file holds it: save the table first");
    }
}

PlanSheet PlanFileCommands::CurrentSheet() const {
    // Read from the plan's file with the current time; the licence fields stay empty when no
    // licence is loaded.
    PlanSheet sheet = ReadPlanSheet(window_.SettingsFN, QDateTime::currentDateTime());
    // The table is the saved file (RequireSavedPlan), so its check is the file's.
    if (window_.licence_->HasLicence()) {
        sheet.licence_summary = window_.licence_->StatusText();
        sheet.licence_findings = window_.licence_->FindingLines();
    }
    return sheet;
}

void PlanFileCommands::Print() {
    RequireSavedPlan();
    const PlanSheet sheet = CurrentSheet();
    // A portrait page of the system locale's size with the margins above, named after the plan's
    // file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(PageSizeForLocale(QLocale::system())),
                                      QPageLayout::Portrait,
                                      QMarginsF(kSheetMarginMillimetres, kSheetMarginMillimetres,
                                                kSheetMarginMillimetres, kSheetMarginMillimetres),
                                      QPageLayout::Millimeter));
    printer.setDocName(QStringLiteral("Channel plan ") + sheet.file_name);
    QPrintPreviewDialog preview(&printer, &window_);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(QStringLiteral("Print Plan Sheet"));
    // The preview calls this each time it needs pages; sheet is captured by reference and lives
    // until run_preview_ returns.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&sheet](QPrinter* target) { RenderPlanSheet(*target, sheet); });
    run_preview_(preview);
}

void PlanFileCommands::ExportPdf() {
    // Checked before the dialog, so an unsaved table fails before a path is asked.
    RequireSavedPlan();
    const std::optional<FileDialogAnswer> answer = window_.services_.file_dialogs.Ask(BesidePlan(
        window_.SettingsFN, FileDialogKind::kSave, QStringLiteral("Export Plan Sheet as PDF"),
        {QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("All Files (*)")},
        QStringLiteral("pdf")));
    if (!answer) {
        return;
    }
    const std::u16string path = answer->path.toStdU16String();
    const PlanSheet sheet = CurrentSheet();
    const QByteArray pdf = PlanSheetPdf(sheet, PageSizeForLocale(QLocale::system()));
    SaveWholeFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                  *window_.services_.file_ops);
    window_.Stat(u"Plan sheet saved to " + path);
}

void PlanFileCommands::OpenRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        // Open reports a file that is not there with the file layer's message.
        recent_.removeAll(path);
        StoreRecentFiles();
        ThrowFileError(kErrorNotFound);
    }
    // Asked only for a file that exists; a Cancel keeps the table and leaves the list unchanged.
    if (!window_.SettleUnsavedChanges()) {
        return;
    }
    window_.OpenPath(path.toStdU16String());
}

void PlanFileCommands::LoadRecentFiles() {
    // Runs once per run, and only once the settings file's name is set; until then recent_ holds
    // only this run's files.
    if (recent_loaded_ || window_.ChProgINIFilename.empty()) {
        return;
    }
    recent_loaded_ = true;
    const ProfileReading settings(window_.ChProgINIFilename);
    QStringList stored;
    // Empty keys and repeated paths are skipped, keeping the first place of each path.
    for (const auto key : kRecentKeys) {
        const QString path = ToQString(settings.String(kRecentSection, key, u""));
        if (!path.isEmpty() && !stored.contains(path)) {
            stored << path;
        }
    }
    // Files remembered in this run before the settings were known come first.
    for (const QString& path : stored) {
        // With recent_ holding D and A and the settings holding A, B and C, the list becomes D, A,
        // B, C; adding stops at the limit.
        if (!recent_.contains(path) && recent_.size() < kMostRecentFiles) {
            recent_ << path;
        }
    }
}

void PlanFileCommands::StoreRecentFiles() {
    if (window_.ChProgINIFilename.empty()) {
        return;
    }
    // A name the settings file cannot hold (a line break in it) stays in this run's list only.
    std::u16string values[kMostRecentFiles];
    int stored = 0;
    for (const QString& path : recent_) {
        const std::u16string value = path.toStdU16String();
        if (IsWritableProfileEntry(kRecentSection, kRecentKeys[0], value)) {
            values[stored++] = value;
        }
    }
    const bool written = WriteProfileStrings(window_.ChProgINIFilename,
                                             {{kRecentSection, kRecentKeys[0], values[0]},
                                              {kRecentSection, kRecentKeys[1], values[1]},
                                              {kRecentSection, kRecentKeys[2], values[2]},
                                              {kRecentSection, kRecentKeys[3], values[3]},
                                              {kRecentSection, kRecentKeys[4], values[4]}},
                                             *window_.services_.file_ops);
    // A failed write is only logged: the list in memory stays as it is.
    if (!written) {
        window_.Log(u"The recent files were not remembered: unable to write to " +
                    window_.ChProgINIFilename);
    }
}

// Loads first, so the stored list is merged in before this run's list overwrites the settings.
void PlanFileCommands::Remember(const std::u16string& path) {
    LoadRecentFiles();
    const QString file = ToQString(path);
    // Moves the path to the front or adds it there: A, B, C, D, E with C gives C, A, B, D, E; with
    // F it gives F, A, B, C, D.
    recent_.removeAll(file);
    recent_.prepend(file);
    while (recent_.size() > kMostRecentFiles) {
        recent_.removeLast();
    }
    StoreRecentFiles();
    ShowRecentFiles();
}

QStringList PlanFileCommands::RecentFiles() {
    LoadRecentFiles();
    return recent_;
}

void PlanFileCommands::ShowRecentFiles() {
    LoadRecentFiles();
    for (int i = 0; i < kMostRecentFiles; ++i) {
        QAction* item = recent_items_[i];
        if (i >= recent_.size()) {
            item->setVisible(false);
            continue;
        }
        const QString& path = recent_[i];
        QString name = QFileInfo(path).fileName();
        // An ampersand in a file name is doubled so the menu shows it instead of taking it as a
        // shortcut; each item's own number 1 to 5 is its shortcut.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setStatusTip(path);
        item->setToolTip(path);
        item->setData(path);
        item->setVisible(true);
    }
    // The separator before the list is shown even when the list is empty.
    recent_separator_->setVisible(true);
}

} // namespace rze
