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
#include "shell/document/table_history.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "shell/table/row_mark_colours.h"
#include "shell/window/main_window.h"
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

PlanFileCommands::PlanFileCommands(TfRiri_UHF_Radio& window, FileDialogs& file_dialogs,
                                   const FileOps& file_ops)
    : QObject(&window), window_(window), file_dialogs_(file_dialogs), file_ops_(file_ops) {
    run_preview_ = [](QPrintPreviewDialog& dialog) {
        dialog.exec();
    };
}

MenuItems PlanFileCommands::MenuRows() {
    const auto run = [this](void (PlanFileCommands::*command)()) {
        return [this, command] {
            window_.RunMenuCommand([this, command] { (this->*command)(); });
        };
    };
    using P = PlanFileCommands;
    return {
        {"Compare1", QStringLiteral("Co&mpare With File..."), {}, run(&P::CompareWithFile), true},
        {"ExportCsv1", QStringLiteral("Export &CSV..."), {}, run(&P::ExportCsv)},
        {"ImportCsv1", QStringLiteral("Import CS&V..."), {}, run(&P::ImportCsv)},
        {"Print1", QStringLiteral("&Print..."), {Qt::CTRL | Qt::Key_P}, run(&P::Print)},
        {"ExportPdf1", QStringLiteral("Export P&DF..."), {}, run(&P::ExportPdf)},
    };
}

void PlanFileCommands::FinishTyping() const {
    window_.History().FinishTyping();
}

void PlanFileCommands::CompareWithFile() {
    FinishTyping();
    FileDialogSetup setup = BesidePlan(window_.SettingsFN, FileDialogKind::kOpen,
                                       QStringLiteral("Compare With Frequency List File"),
                                       FrequencyFileFilters(), QString());
    const std::optional<ChosenFile> chosen = ChooseFile(file_dialogs_, setup);
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    const ReceiverChannels file = ReadReceiverChannels(path);
    const SaveAccount account = AccountOfSave(window_.Cells(), nullptr);
    const auto differences = CompareChannels(account.written, file);
    const auto& rows = account.row_of_channel;
    ChannelGridModel::RowMarks marks;
    const RowColours colours = RowColoursFor(RowMarkKind::kDifference, window_.Grid().palette());
    window_.Log(u"Compared the table (as it would be saved) with " + path + u": " +
                CountOf(static_cast<std::int64_t>(differences.size()), u"channel differs",
                        u"channels differ"));
    for (const auto& difference : differences) {
        const std::u16string line = DescribeDifference(difference);
        window_.Log(u"  " + line);
        if (const int row = rows[static_cast<std::size_t>(difference.index)]; row != 0) {
            ChannelGridModel::AddRowMarkLine(marks, row, colours.background, colours.text,
                                             QStringLiteral("Differs from the file: "),
                                             QStringLiteral("; "), ToQString(line));
        }
    }
    static_cast<ChannelGridModel*>(window_.Grid().model())
        ->SetRowMarks(ChannelGridModel::MarkSource::kComparison, marks);
    window_.Stat(differences.empty() ? u"The table gives the same channels as " + path
                                     : CountOf(static_cast<std::int64_t>(differences.size()),
                                               u"channel differs", u"channels differ") +
                                           u" from " + path + u": see the Log");
}

void PlanFileCommands::ExportCsv() {
    FinishTyping();
    const std::optional<ChosenFile> chosen = ChooseFile(
        file_dialogs_,
        BesidePlan(window_.SettingsFN, FileDialogKind::kSave,
                   QStringLiteral("Export Channels as CSV"),
                   {QStringLiteral("CSV Files (*.csv)"), QStringLiteral("All Files (*)")},
                   QStringLiteral("csv")));
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    window_.Stat(u"Export channels to " + path);
    WritePlanCsv(AccountOfSave(window_.Cells(), nullptr).written, path, file_ops_);
    window_.Stat(u"Channels exported to " + path);
}

void PlanFileCommands::ImportCsv() {
    FinishTyping();
    const std::optional<ChosenFile> chosen = ChooseFile(
        file_dialogs_,
        BesidePlan(
            window_.SettingsFN, FileDialogKind::kOpen, QStringLiteral("Import Channels from CSV"),
            {QStringLiteral("CSV Files (*.csv)"), QStringLiteral("All Files (*)")}, QString()));
    if (!chosen) {
        return;
    }
    const std::u16string& path = chosen->path;
    ReceiverChannels channels;
    try {
        channels = ReadPlanCsv(path);
    } catch (const PlanCsvError& error) {
        throw Error(u"Line " + QString::number(error.line()).toStdU16String() + u" of " + path +
                    u": " + error.message());
    }
    window_.History().Change(QStringLiteral("Import CSV"),
                             [this, &channels] { LoadChannels(window_.Cells(), channels); });
    FileReading imported;
    imported.channels = channels;
    const SaveAccount account = AccountOfSave(window_.Cells(), &imported);
    const auto moved = CompareChannels(channels, account.written);
    window_.Stat(u"Channels imported from " + path);
    if (!moved.empty()) {
        // Named as Save names them: the table's Channel column shows the new names.
        std::u16string renamed = RenamedBySaveText(account);
        if (!renamed.empty()) {
            renamed += u"; ";
        }
        window_.Log(u"Imported " + path + u": " + renamed + u"saving the table gives " +
                    CountOf(static_cast<std::int64_t>(moved.size()), u"channel", u"channels") +
                    u" otherwise than the CSV table:");
        for (const auto& difference : moved) {
            window_.Log(u"  " + DescribeDifference(difference));
        }
        window_.Stat(u"Channels imported from " + path +
                     u"; some are placed otherwise: see the Log");
    }
}

bool PlanFileCommands::SettleSavedPlan() const {
    FinishTyping();
    return window_.Document().SaveBeforeShowingTheFile();
}

PlanSheet PlanFileCommands::CurrentSheet() const {
    PlanSheet sheet = ReadPlanSheet(window_.SettingsFN, QDateTime::currentDateTime());
    // The file's own channels, under the names the file gives them, as rze sheet checks them:
    // the table may list them in another order and under the names a next Save would give.
    if (window_.Licence().HasLicence()) {
        const PlanCheck check = window_.Licence().CheckFile(sheet.channels);
        sheet.licence_summary = window_.Licence().SummaryOf(check);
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
    QPrintPreviewDialog preview(&printer, &window_);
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
        BesidePlan(window_.SettingsFN, FileDialogKind::kSave,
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
    window_.Stat(u"Plan sheet saved to " + path);
}

} // namespace rze
