#include "shell/commands/plan_file_commands.h"

#include "base/errors.h"
#include "base/text_basics.h"
#include "exchange/frequency_file.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"
#include "plan_sheet/plan_sheet.h"
#include "plan_sheet/sheet_layout.h"
#include "platform/qt/qt_text.h"
#include "platform/whole_file_writer.h"
#include "shell/access/print_preview_keys.h"
#include "shell/commands/licence_checking.h"
#include "shell/dialogs/file_choice.h"
#include "shell/dialogs/file_dialogs.h"
#include "shell/document/plan_document.h"
#include "shell/document/table_history.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "support/path_routines.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace rze {

namespace {

constexpr double kSheetMarginMillimetres = 15;

QStringList CsvFilters() {
    return {QStringLiteral("CSV Files (*.csv)"), QStringLiteral("All Files (*)")};
}

// A dialog set up for another file beside the current plan: its folder, and its name with the
// extension of the other file's type.
FileDialogSetup BesidePlan(const std::u16string& plan, FileDialogKind kind, const QString& title,
                           const QStringList& filters, const QString& suffix) {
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

PlanFileCommands::PlanFileCommands(CommandLinks links, ChannelGridView& grid,
                                   PlanDocument& document, const LicenceChecking& licence,
                                   FileDialogs& file_dialogs, const FileOps& file_ops)
    : QObject(&links.parent), links_(std::move(links)), grid_(grid), document_(document),
      licence_(licence), file_dialogs_(file_dialogs), file_ops_(file_ops) {
    run_preview_ = [](QPrintPreviewDialog& dialog) {
        dialog.exec();
    };
}

MenuItems PlanFileCommands::MenuRows() {
    const auto row = [this](const char* name, const QString& caption, QList<QKeySequence> keys,
                            void (PlanFileCommands::*command)(), bool separator_before = false) {
        return CommandRow(
            links_, name, caption, std::move(keys), [this, command] { (this->*command)(); },
            separator_before);
    };
    using P = PlanFileCommands;
    return {
        row("Compare1", QStringLiteral("Co&mpare With File..."), {}, &P::CompareWithFile, true),
        row("ExportCsv1", QStringLiteral("Export &CSV..."), {}, &P::ExportCsv),
        row("ImportCsv1", QStringLiteral("Import CS&V..."), {}, &P::ImportCsv),
        row("Print1", QStringLiteral("&Print..."), {Qt::CTRL | Qt::Key_P}, &P::Print),
        row("ExportPdf1", QStringLiteral("Export P&DF..."), {}, &P::ExportPdf),
    };
}

void PlanFileCommands::FinishTyping() const {
    links_.history.FinishTyping();
}

void PlanFileCommands::CompareWithFile() {
    FinishTyping();
    FileDialogSetup setup = BesidePlan(document_.Path(), FileDialogKind::kOpen,
                                       QStringLiteral("Compare With Frequency List File"),
                                       FrequencyFileFilters(), QString());
    const std::optional<ChosenFile> chosen = ChooseFile(file_dialogs_, setup);
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    const ReceiverChannels file = ReadReceiverChannels(path);
    const SaveAccount account = AccountOfSave(links_.cells, nullptr);
    const auto differences = CompareChannels(account.written, file);
    const auto& rows = account.row_of_channel;
    ChannelGridModel::RowMarks marks;
    links_.log(u"Compared the table (as it would be saved) with " + path + u": " +
               CountOf(static_cast<std::int64_t>(differences.size()), u"channel differs",
                       u"channels differ"));
    for (const auto& difference : differences) {
        const std::u16string line = DescribeDifference(difference);
        links_.log(u"  " + line);
        if (const int row = rows[static_cast<std::size_t>(difference.index)]; row != 0) {
            ChannelGridModel::AddRowMarkLine(marks, row, QStringLiteral("Differs from the file: "),
                                             QStringLiteral("; "), ToQString(line));
        }
    }
    grid_.Model().SetRowMarks(RowMarkKind::kDifference, marks);
    links_.status.Stat(differences.empty() ? u"The table gives the same channels as " + path
                                           : CountOf(static_cast<std::int64_t>(differences.size()),
                                                     u"channel differs", u"channels differ") +
                                                 u" from " + path + u": see the Log");
}

void PlanFileCommands::ExportCsv() {
    FinishTyping();
    const std::optional<ChosenFile> chosen =
        ChooseFile(file_dialogs_, BesidePlan(document_.Path(), FileDialogKind::kSave,
                                             QStringLiteral("Export Channels as CSV"), CsvFilters(),
                                             QStringLiteral("csv")));
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    links_.status.Stat(u"Export channels to " + path);
    WritePlanCsv(AccountOfSave(links_.cells, nullptr).written, path, file_ops_);
    links_.status.Stat(u"Channels exported to " + path);
}

void PlanFileCommands::ImportCsv() {
    FinishTyping();
    const std::optional<ChosenFile> chosen =
        ChooseFile(file_dialogs_,
                   BesidePlan(document_.Path(), FileDialogKind::kOpen,
                              QStringLiteral("Import Channels from CSV"), CsvFilters(), QString()));
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    PlanCsvReading reading;
    try {
        reading = ReadPlanCsvWithNotes(path);
    } catch (const PlanCsvError& error) {
        throw Error(u"Line " + QString::number(error.line()).toStdU16String() + u" of " + path +
                    u": " + error.message());
    }
    const ReceiverChannels& channels = reading.channels;
    links_.history.Change(QStringLiteral("Import CSV"),
                          [this, &channels] { LoadChannels(links_.cells, channels); });
    FileReading imported;
    imported.channels = channels;
    const SaveAccount account = AccountOfSave(links_.cells, &imported);
    const auto moved = CompareChannels(channels, account.written);
    links_.status.Stat(u"Channels imported from " + path);
    if (!reading.notes.empty()) {
        // A radio program's memory table: what the read took as MHz or left out.
        links_.log(u"Imported " + path + u" as a table of memories:");
        for (const PlanCsvNote& note : reading.notes) {
            links_.log(note.line > 0 ? u"  Line " + QString::number(note.line).toStdU16String() +
                                           u": " + note.text
                                     : u"  " + note.text);
        }
        links_.status.Stat(u"Channels imported from " + path +
                           u"; see the Log for how the table was read");
    }
    if (!moved.empty()) {
        // Named as Save names them: the table's Channel column shows the new names.
        std::u16string renamed = RenamedBySaveText(account);
        if (!renamed.empty()) {
            renamed += u"; ";
        }
        links_.log(u"Imported " + path + u": " + renamed + u"saving the table gives " +
                   CountOf(static_cast<std::int64_t>(moved.size()), u"channel", u"channels") +
                   u" otherwise than the CSV table:");
        for (const auto& difference : moved) {
            links_.log(u"  " + DescribeDifference(difference));
        }
        links_.status.Stat(u"Channels imported from " + path +
                           u"; some are placed otherwise: see the Log");
    }
}

bool PlanFileCommands::SettleSavedPlan() const {
    FinishTyping();
    return document_.SaveBeforeShowingTheFile();
}

PlanSheet PlanFileCommands::CurrentSheet() const {
    PlanSheet sheet = ReadPlanSheet(document_.Path(), QDateTime::currentDateTime());
    // The file's own channels, under the names the file gives them, as rze sheet checks them:
    // the table may list them in another order and under the names a next Save would give.
    if (licence_.HasLicence()) {
        const PlanCheck check = licence_.CheckFile(sheet.channels);
        sheet.licence_summary = licence_.SummaryOf(check);
        QStringList findings;
        for (const Finding& finding : check.findings) {
            findings << ToQString(FindingLine(finding));
        }
        sheet.licence_findings = findings;
    }
    return sheet;
}

void PlanFileCommands::Print() {
    if (!SettleSavedPlan()) {
        return;
    }
    const PlanSheet sheet = CurrentSheet();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(PageSizeForLocale(QLocale::system())),
                                      QPageLayout::Portrait,
                                      QMarginsF(kSheetMarginMillimetres, kSheetMarginMillimetres,
                                                kSheetMarginMillimetres, kSheetMarginMillimetres),
                                      QPageLayout::Millimeter));
    printer.setDocName(QStringLiteral("Channel plan ") + sheet.file_name);
    QPrintPreviewDialog preview(&printer, &links_.parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(QStringLiteral("Print Plan Sheet"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&sheet](QPrinter* target) { RenderPlanSheet(*target, sheet); });
    PreparePreviewForKeys(preview);
    run_preview_(preview);
}

void PlanFileCommands::ExportPdf() {
    if (!SettleSavedPlan()) {
        return;
    }
    const std::optional<ChosenFile> chosen = ChooseFile(
        file_dialogs_,
        BesidePlan(document_.Path(), FileDialogKind::kSave,
                   QStringLiteral("Export Plan Sheet as PDF"),
                   {QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("All Files (*)")},
                   QStringLiteral("pdf")));
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    const PlanSheet sheet = CurrentSheet();
    const QByteArray pdf = PlanSheetPdf(sheet, PageSizeForLocale(QLocale::system()));
    SaveWholeFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                  file_ops_);
    links_.status.Stat(u"Plan sheet saved to " + path);
}

} // namespace rze
