/*
 * Carries out the File menu's commands on whole plans beside Open and Save: comparing the table
 * with a file, CSV export and import, and the plan sheet printed or as PDF. Each command first
 * ends the typing in a cell and then asks for a file through BesidePlan, which starts the dialog
 * in the current plan's folder; a cancelled dialog ends the command with nothing changed. Compare
 * and CSV export work on the channels AccountOfSave gives for the table as Save would write it,
 * not on the grid as shown. Print and PDF describe the file on disk instead, so SettleSavedPlan
 * must succeed before CurrentSheet reads it.
 */
#include "shell/commands/plan_file_commands.h"

#include "base/errors.h"
#include "base/phrase.h"
#include "exchange/frequency_file.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"
#include "plan_sheet/plan_sheet.h"
#include "plan_sheet/sheet_layout.h"
#include "platform/qt/paper_locale.h"
#include "platform/qt/qt_text.h"
#include "platform/whole_file_writer.h"
#include "shell/access/print_preview_keys.h"
#include "shell/commands/licence_checking.h"
#include "shell/commands/text_joining.h"
#include "shell/dialogs/file_choice.h"
#include "shell/dialogs/file_dialogs.h"
#include "shell/document/plan_document.h"
#include "shell/document/table_history.h"
#include "shell/looks/path_wrapping.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "support/path_routines.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <map>

namespace rze {

namespace {

// The same margin on all four sides; the page layout below is built in millimetres to match.
constexpr double kSheetMarginMillimetres = 15;

// The patterns stay out of the texts to translate: the dialogs read them.
QStringList CsvFilters() {
    // Only the labels are translated; the patterns are appended as they stand, giving for instance
    // "CSV Files (*.csv)".
    return {PlanFileCommands::tr("CSV Files") + QStringLiteral(" (*.csv)"),
            PlanFileCommands::tr("All Files") + QStringLiteral(" (*)")};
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
    // The dialog opens in the plan's folder, whatever the kind of file asked for.
    setup.folder = ToQString(ExtractFilePath(plan));
    // With a suffix the plan's complete base name takes the new extension: "club.v2.cfg" with
    // "csv" gives "club.v2.csv".
    if (!suffix.isEmpty()) {
        const QString name = ToQString(ExtractFileName(plan));
        // A plan with no file name yet gets no proposed name, rather than a bare ".csv".
        setup.file_name = name.isEmpty()
                              ? QString()
                              : QFileInfo(name).completeBaseName() + QLatin1Char('.') + suffix;
    } else {
        // Without a suffix, as for the Open dialogs here, the plan's own name is offered
        // unchanged.
        setup.file_name = ToQString(ExtractFileName(plan));
    }
    return setup;
}

} // namespace

PlanFileCommands::PlanFileCommands(CommandLinks links, ChannelGridView& grid,
                                   PlanDocument& document, const LicenceChecking& licence,
                                   FileDialogs& file_dialogs, const FileOps& file_ops)
    : links_(std::move(links)), grid_(grid), document_(document), licence_(licence),
      file_dialogs_(file_dialogs), file_ops_(file_ops) {
    // The standard runner shows the preview modally; SetPreviewRunner replaces it.
    run_preview_ = [](QPrintPreviewDialog& dialog) {
        dialog.exec();
    };
}

Commands PlanFileCommands::MenuRows() {
    // Each row's action calls its member function on `this` through the member pointer, so the
    // rows must not be run after this object is gone.
    const auto row = [this](const char* name, const QString& caption, QList<QKeySequence> keys,
                            void (PlanFileCommands::*command)(), bool separator_before = false) {
        return Command{name, caption, std::move(keys), [this, command] { (this->*command)(); },
                       separator_before};
    };
    using P = PlanFileCommands;
    // Compare opens the group with a separator; of these rows only Print has a key, Ctrl+P.
    return {
        row("Compare1", tr("Co&mpare With File..."), {}, &P::CompareWithFile, true),
        row("ExportCsv1", tr("Export &CSV..."), {}, &P::ExportCsv),
        row("ImportCsv1", tr("Import CS&V..."), {}, &P::ImportCsv),
        row("Print1", tr("&Print..."), {Qt::CTRL | Qt::Key_P}, &P::Print),
        row("ExportPdf1", tr("Export P&DF..."), {}, &P::ExportPdf),
    };
}

void PlanFileCommands::FinishTyping() const {
    links_.history.FinishTyping();
}

void PlanFileCommands::CompareWithFile() {
    FinishTyping();
    // No suffix, so the dialog offers the plan's own name under the frequency file filters.
    FileDialogSetup setup =
        BesidePlan(document_.Path(), FileDialogKind::kOpen, tr("Compare With Frequency List File"),
                   FrequencyFileFilters(), QString());
    const std::optional<ChosenFile> chosen = ChooseFile(file_dialogs_, setup);
    if (!chosen) {
        return;
    }
    ShowComparison(ReadReceiverChannels(chosen->path), chosen->path);
}

void PlanFileCommands::ShowComparison(const ReceiverChannels& file, const std::u16string& path) {
    // The table as Save would write it, taken with no file reading.
    const SaveAccount account = AccountOfSave(links_.cells, nullptr);
    const auto differences = CompareChannels(account.written, file);
    const auto& rows = account.row_of_channel;
    // The count goes to RZE_COUNTED as a 64-bit integer, which chooses between the plural and
    // singular sentences.
    const auto count = static_cast<std::int64_t>(differences.size());
    links_.log(ToQString(Say(RZE_COUNTED("rze::PlanFileCommands",
                                         "Compared the table (as it would be saved) with %1: %n "
                                         "channels differ",
                                         "Compared the table (as it would be saved) with %1: %n "
                                         "channel differs"),
                             count, {PathInText(path).toStdU16String()})));
    // The differences of each row, listed in its mark's one sentence.
    std::map<int, QStringList> row_lines;
    // Each difference also goes to the Log on its own line, indented two spaces under the heading.
    for (const auto& difference : differences) {
        const std::u16string line = DescribeDifference(difference, NumberForm::kLocale);
        links_.log(QStringLiteral("  ") + ToQString(line));
        // A difference whose channel has row 0 in row_of_channel is not marked on the grid; its
        // line still reaches the Log.
        if (const int row = rows[static_cast<std::size_t>(difference.index)]; row != 0) {
            // Lines for the same row are gathered, so two differences on row 7 give that row one
            // mark reading "Differs from the file: a; b".
            row_lines[row] << ToQString(line);
        }
    }
    ChannelGridModel::RowMarks marks;
    for (const auto& [row, lines] : row_lines) {
        ChannelGridModel::AddRowMarkLine(
            marks, row, {}, tr("Differs from the file: %1").arg(TextJoining::Clauses(lines)));
    }
    // The marks are set for the difference kind only; when nothing differs the map is empty.
    grid_.Model().SetRowMarks(RowMarkKind::kDifference, marks);
    // No differences gives a sentence with the plain path; otherwise the count and the path point
    // to the Log.
    links_.status(differences.empty()
                      ? tr("The table gives the same channels as %1").arg(ToQString(path))
                      : ToQString(Say(RZE_COUNTED("rze::PlanFileCommands",
                                                  "%n channels differ from %1: see the Log",
                                                  "%n channel differs from %1: see the Log"),
                                      count, {path})));
}

void PlanFileCommands::ExportCsv() {
    FinishTyping();
    // The CSV holds the channels Save would write: what they lose is asked about as Save asks.
    if (!document_.ConfirmWritingOtherwise()) {
        return;
    }
    // The suffix "csv" makes the proposed name the plan's base name with .csv, in the plan's
    // folder.
    const std::optional<ChosenFile> chosen =
        ChooseFile(file_dialogs_,
                   BesidePlan(document_.Path(), FileDialogKind::kSave, tr("Export Channels as CSV"),
                              CsvFilters(), QStringLiteral("csv")));
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    // The first status line stands while the file is written; the second replaces it only after
    // WritePlanCsv returns.
    links_.status(tr("Export channels to %1").arg(ToQString(path)));
    // The account is taken anew here, after the question, so the file holds what Save would write
    // now.
    WritePlanCsv(AccountOfSave(links_.cells, nullptr).written, path, file_ops_);
    links_.status(tr("Channels exported to %1").arg(ToQString(path)));
}

void PlanFileCommands::ImportCsv() {
    FinishTyping();
    const std::optional<ChosenFile> chosen = ChooseFile(
        file_dialogs_, BesidePlan(document_.Path(), FileDialogKind::kOpen,
                                  tr("Import Channels from CSV"), CsvFilters(), QString()));
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    PlanCsvReading reading;
    try {
        reading = ReadPlanCsvWithNotes(path);
    } catch (const PlanCsvError& error) {
        throw Error(
            tr("Line %1 of %2: %3")
                .arg(QString::number(error.line()), ToQString(path), ToQString(error.message()))
                .toStdU16String());
    }
    const ReceiverChannels& channels = reading.channels;
    // Loading the channels is the one history step named "Import CSV", which Undo takes back as a
    // whole.
    links_.history.Change(tr("Import CSV"),
                          [this, &channels] { LoadChannels(links_.cells, channels); });
    // Unlike Compare, the account here is taken with the CSV's channels passed as the reading.
    FileReading imported;
    imported.channels = channels;
    const SaveAccount account = AccountOfSave(links_.cells, &imported);
    // The CSV's channels are compared with what Save would write, so each listed difference is one
    // the next Save would make.
    const auto moved = CompareChannels(channels, account.written);
    const QString file = PathInText(path);
    // Each later status replaces this one: with both notes and moved channels, the user is left
    // seeing the "placed otherwise" sentence.
    links_.status(tr("Channels imported from %1").arg(file));
    if (!reading.notes.empty()) {
        // A radio program's memory table: what the read took as MHz or left out.
        links_.log(tr("Imported %1 as a table of memories:").arg(file));
        for (const PlanCsvNote& note : reading.notes) {
            const QString text = ToQString(note.text);
            links_.log(
                QStringLiteral("  ") +
                (note.line > 0 ? tr("Line %1: %2").arg(QString::number(note.line), text) : text));
        }
        links_.status(
            tr("Channels imported from %1; see the Log for how the table was read").arg(file));
    }
    if (!moved.empty()) {
        // Named as Save names them: the table's Channel column shows the new names.
        const std::u16string renamed = RenamedBySaveText(account);
        const auto count = static_cast<std::int64_t>(moved.size());
        links_.log(ToQString(
            renamed.empty() ? Say(RZE_COUNTED("rze::PlanFileCommands",
                                              "Imported %1: saving the table gives %n channels "
                                              "otherwise than the CSV table:",
                                              "Imported %1: saving the table gives %n channel "
                                              "otherwise than the CSV table:"),
                                  count, {file.toStdU16String()})
                            : Say(RZE_COUNTED("rze::PlanFileCommands",
                                              "Imported %1: %2; saving the table gives %n channels "
                                              "otherwise than the CSV table:",
                                              "Imported %1: %2; saving the table gives %n channel "
                                              "otherwise than the CSV table:"),
                                  count, {file.toStdU16String(), renamed})));
        for (const auto& difference : moved) {
            links_.log(QStringLiteral("  ") +
                       ToQString(DescribeDifference(difference, NumberForm::kLocale)));
        }
        links_.status(
            tr("Channels imported from %1; some are placed otherwise: see the Log").arg(file));
    }
}

bool PlanFileCommands::SettleSavedPlan() const {
    FinishTyping();
    // The answer of SaveBeforeShowingTheFile passes straight through: false stops Print and
    // ExportPdf.
    return document_.SaveBeforeShowingTheFile();
}

PlanSheet PlanFileCommands::CurrentSheet() const {
    // The sheet is read from the file at the plan's path, not from the table, and stamped with the
    // current time.
    PlanSheet sheet = ReadPlanSheet(document_.Path(), QDateTime::currentDateTime());
    // The file's own channels, under the names the file gives them, as rze sheet checks them:
    // the table may list them in another order and under the names a next Save would give.
    if (licence_.HasLicence()) {
        const PlanCheck check = licence_.CheckFile(sheet.channels);
        sheet.licence_summary = licence_.SummaryOf(check);
        QStringList findings;
        // Each finding becomes one line of the sheet's findings.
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
    // The page size follows the paper locale, in portrait with the 15 mm margins on every side.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(PageSizeForLocale(PaperLocale())),
                                      QPageLayout::Portrait,
                                      QMarginsF(kSheetMarginMillimetres, kSheetMarginMillimetres,
                                                kSheetMarginMillimetres, kSheetMarginMillimetres),
                                      QPageLayout::Millimeter));
    printer.setDocName(tr("Channel plan %1").arg(sheet.file_name));
    // The preview is parented to the main window given in links_.
    QPrintPreviewDialog preview(&printer, &links_.parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(tr("Print Plan Sheet"));
    // The preview may ask for pages more than once; the lambda holds `sheet` by reference, so the
    // preview must be finished before Print returns, as the standard runner's modal exec ensures.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&sheet](QPrinter* target) { RenderPlanSheet(*target, sheet); });
    PreparePreviewForKeys(preview);
    run_preview_(preview);
}

void PlanFileCommands::ExportPdf() {
    // The plan is settled before the file dialog, so a cancelled save asks for no PDF name.
    if (!SettleSavedPlan()) {
        return;
    }
    const std::optional<ChosenFile> chosen =
        ChooseFile(file_dialogs_, BesidePlan(document_.Path(), FileDialogKind::kSave,
                                             tr("Export Plan Sheet as PDF"),
                                             {tr("PDF Files") + QStringLiteral(" (*.pdf)"),
                                              tr("All Files") + QStringLiteral(" (*)")},
                                             QStringLiteral("pdf")));
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    // The sheet is read only once the file is chosen, from the plan as just settled.
    const PlanSheet sheet = CurrentSheet();
    // The sheet is rendered to PDF bytes in memory with the locale's page size, then written in
    // one call through file_ops_.
    const QByteArray pdf = PlanSheetPdf(sheet, PageSizeForLocale(PaperLocale()));
    SaveWholeFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                  file_ops_);
    // The status names the file only after SaveWholeFile has returned.
    links_.status(tr("Plan sheet saved to %1").arg(ToQString(path)));
}

} // namespace rze
