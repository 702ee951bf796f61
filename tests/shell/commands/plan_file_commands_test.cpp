// The File menu's commands on whole plans: Compare With File, CSV export and import, the plan
// sheet printed and as PDF, and the recent files, in the real main window.
#include "channel_plan/memory_cell_store.h"
#include "common/command_names.h"
#include "common/log_text.h"
#include "common/pdf_text.h"
#include "common/sheet_pages.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "common/window_fixture.h"
#include "exchange/frequency_file.h"
#include "profile/licence_settings_store.h"
#include "shell/commands/licence_checking.h"
#include "shell/commands/plan_file_commands.h"
#include "shell/commands/recent_files.h"
#include "shell/commands/window_commands.h"
#include "shell/table/channel_grid_model.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <filesystem>
#include <string>

namespace rze::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(RZE_TEST_DATA_DIR);

QString Q(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

class PlanFileCommandsTest : public WindowTest {
protected:
    PlanFileCommands& Commands() { return window_.Owners().PlanFiles(); }
    RecentFiles& Recent() { return window_.Owners().Recent(); }

    // Runs a menu item as the user would.
    void Choose(const char* item) {
        ASSERT_NE(Item(item), nullptr) << item;
        RunCommandNamed(window_, item);
    }

    QStringList LogLines() {
        return PlainLogText(window_.LogMemo()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString ChannelColumn(int row) {
        const QAbstractItemModel* model = window_.Grid().model();
        return model->index(row, ChannelGridModel::kReceiverChannelColumn).data().toString();
    }

    QVariant Mark(int row) {
        const QAbstractItemModel* model = window_.Grid().model();
        return model->data(model->index(row, 1), ChannelGridModel::kRowMarkRole);
    }

    // Opens a copy of the reference file, so the table is the saved plan.
    fs::path OpenCopy(const std::string& name = "plan.cfg") {
        fs::copy_file(kReferencePreset, dir_ / name, fs::copy_options::overwrite_existing);
        window_.Document().OpenPath((dir_ / name).u16string());
        return dir_ / name;
    }

    TempFolder dir_;
};

// The table as Save would write it is compared, and the rows that would give the differing
// channels are marked until the next edit.
TEST_F(PlanFileCommandsTest, CompareListsDifferencesAndMarksRows) {
    RunCommandNamed(window_, "USAStandard1");
    dialogs_.Choose(Q(kData / "cli" / "diff" / "gap_in_bank.cfg"));
    Choose("Compare1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    const QStringList log = LogLines();
    ASSERT_EQ(log.size(), 3) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("gap_in_bank.cfg: 2 channels differ")));
    EXPECT_EQ(log[1], QStringLiteral("  L6: 464.7500 -> (none)"));
    EXPECT_EQ(log[2], QStringLiteral("  L8: (none) -> 464.7500"));
    EXPECT_EQ(dialogs_.setups.back().kind, FileDialogKind::kOpen);

    // L6 comes from row 15 (up to 18 channels, rows 10 to 18 are written as bank L); L8 would
    // stand in row 17, which is empty.
    for (int row = 1; row <= 27; ++row) {
        EXPECT_EQ(Mark(row).isValid(), row == 15 || row == 17) << row;
    }
    EXPECT_TRUE(Mark(15).toString().contains(QStringLiteral("L6: 464.7500 -> (none)")));
    EXPECT_EQ(ChannelColumn(15), QStringLiteral("L6")); // the mark's channel, beside it
    EXPECT_EQ(ChannelColumn(17), QString());            // nothing there for Save to write
    const QAbstractItemModel* model = window_.Grid().model();
    EXPECT_TRUE(model->data(model->index(17, 1), Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("L8: (none) -> 464.7500")));
    EXPECT_TRUE(window_.StatusText().startsWith(QStringLiteral("2 channels differ from ")));

    RunCommandNamed(window_, "InsertLine1");
    for (int row = 1; row <= 27; ++row) {
        EXPECT_FALSE(Mark(row).isValid()) << row;
    }

    // The same plan: a line saying so, and no marks.
    dialogs_.Choose(Q(kReferencePreset));
    RunCommandNamed(window_, "Undo1");
    Choose("Compare1");
    EXPECT_TRUE(LogLines().back().endsWith(QStringLiteral(": 0 channels differ")));
    EXPECT_FALSE(Mark(15).isValid());
}

TEST_F(PlanFileCommandsTest, CompareWithAnUnreadableFileReportsIt) {
    WriteBytes(dir_ / "bad.cfg", "L1:abc,A\r\n");
    dialogs_.Choose(Q(dir_ / "bad.cfg"));
    Choose("Compare1");
    EXPECT_EQ(errors_.shown, QStringList{"'abc' is not a valid floating point value."});
    dialogs_.Choose(Q(dir_ / "missing.cfg"));
    Choose("Compare1");
    EXPECT_EQ(errors_.shown.back(), QStringLiteral("File not found."));
    EXPECT_TRUE(LogLines().isEmpty());
}

// Export writes what Save would; Import CSV is one undo step, and what the table would save
// otherwise is named.
TEST_F(PlanFileCommandsTest, CsvExportAndImport) {
    OpenCopy();
    dialogs_.Choose(Q(dir_ / "plan.csv"));
    Choose("ExportCsv1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(dialogs_.setups.back().file_name, QStringLiteral("plan.csv"));
    const std::string csv = ReadBytes(dir_ / "plan.csv");
    EXPECT_EQ(csv.substr(0, 42), "bank,channel,frequency_mhz\r\nL,1,464.6000\r\n");

    RunCommandNamed(window_, "ClearAll1");
    dialogs_.Choose(Q(dir_ / "plan.csv"));
    Choose("ImportCsv1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(Row(1), u"461.0250"); // as Open gives the file
    EXPECT_EQ(Row(15), u"464.7500");
    EXPECT_TRUE(LogLines().isEmpty());
    RunCommandNamed(window_, "Undo1");
    EXPECT_EQ(Row(1), u"");

    WriteBytes(dir_ / "gap.csv", "bank,channel,frequency_mhz\nL,3,462.5\n");
    dialogs_.Choose(Q(dir_ / "gap.csv"));
    Choose("ImportCsv1");
    EXPECT_EQ(Row(1), u"462.5000");
    const QStringList log = LogLines();
    ASSERT_EQ(log.size(), 3) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[1], QStringLiteral("  L3: 462.5000 -> (none)"));
    EXPECT_EQ(log[2], QStringLiteral("  M1: (none) -> 462.5000"));
    // Named as Save's note names it, and as the table's Channel column shows it.
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("gap.csv: L3 is now written as M1; saving the "
                                               "table gives 2 channels otherwise than the CSV "
                                               "table:")))
        << log[0].toStdString();
    EXPECT_EQ(ChannelColumn(1), QStringLiteral("M1"));
}

// A single channel that Save writes otherwise, with no channel renamed: the sentence says so in
// the singular and names no rename.
TEST_F(PlanFileCommandsTest, CsvImportOfOneChannelSavedOtherwise) {
    const fs::path csv = dir_ / "rounded.csv";
    WriteBytes(csv, "bank,channel,frequency_mhz\nM,1,462.50004\n");
    dialogs_.Choose(Q(csv));
    Choose("ImportCsv1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(LogLines(), (QStringList{"Imported " + Q(csv) +
                                           ": saving the table gives 1 channel otherwise than "
                                           "the CSV table:",
                                       "  M1: 462.50004 -> 462.5000"}));
    EXPECT_EQ(window_.StatusText(),
              "Channels imported from " + Q(csv) + "; some are placed otherwise: see the Log");
}

TEST_F(PlanFileCommandsTest, CsvImportErrorLeavesTheTable) {
    SetRows({{1, u"470"}});
    WriteBytes(dir_ / "bad.csv", "bank,channel,frequency_mhz\r\nL,1,461\r\nL,1,462\r\n");
    dialogs_.Choose(Q(dir_ / "bad.csv"));
    Choose("ImportCsv1");
    EXPECT_EQ(errors_.shown, QStringList{"Line 3 of " + Q(dir_ / "bad.csv") +
                                         ": Channel L1 is given again (first on line 2)"});
    EXPECT_EQ(Row(1), u"470");
}

// A radio program's memory table fills the table in Location order; the Log says how the
// frequencies were read and names each memory left out.
TEST_F(PlanFileCommandsTest, CsvImportOfAMemoryTableNotesWhatItLeftOut) {
    dialogs_.Choose(Q(kData / "exchange" / "radio_memories.csv"));
    Choose("ImportCsv1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(Row(1), u"461.0250");
    EXPECT_EQ(Row(3), u"464.5000"); // Location 2 comes before 3 whatever the rows' order
    EXPECT_EQ(Row(5), u"451.8000");
    EXPECT_EQ(Row(6), u"");
    const QStringList log = LogLines();
    ASSERT_GE(log.size(), 4) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("radio_memories.csv as a table of memories:")))
        << log[0].toStdString();
    EXPECT_EQ(log[1], QStringLiteral("  The column \"Frequency\" names no unit: read as MHz, as "
                                     "every value lies from 100 to 800 MHz"));
    EXPECT_EQ(log[3],
              QStringLiteral("  Line 6: Memory 4 (\"Spare\") left out: it has no frequency"));
    EXPECT_TRUE(window_.StatusText().contains(QStringLiteral("see the Log")))
        << window_.StatusText().toStdString();
}

// The sheet shows the file: it needs the table saved, and it carries the file's hash.
TEST_F(PlanFileCommandsTest, SheetAsPdfAndPrinted) {
#ifdef _WIN32
    GTEST_SKIP() << "the PDF is read back with pdftotext, which runs on the build machine only";
#endif
    const fs::path plan = OpenCopy("site a.cfg");
    dialogs_.Choose(Q(dir_ / "sheet.pdf"));
    Choose("ExportPdf1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(dialogs_.setups.back().file_name, QStringLiteral("site a.pdf"));
    const std::string bytes = ReadBytes(plan);
    const std::string hash =
        QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    const std::string text = PdfText(dir_ / "sheet.pdf");
    EXPECT_NE(text.find(hash), std::string::npos) << text;
    EXPECT_NE(text.find("site a.cfg"), std::string::npos) << text;

    int pages = -1;
    Commands().SetPreviewRunner([&pages](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        preview->updatePreview();
        pages = preview->pageCount();
    });
    Choose("Print1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(pages, 1);

    // With unsaved changes both offer to save first; Cancel stops quietly.
    SetRows({{1, u"470"}});
    RunCommandNamed(window_, "InsertLine1");
    pages = -1;
    Choose("Print1");
    Choose("ExportPdf1");
    EXPECT_EQ(pages, -1);
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(question_.sheet_asked, (std::vector<std::u16string>(2, window_.SettingsFN)));

    // Save runs the normal Save, and the sheet shows the file it wrote.
    question_.AnswerSaveBeforeSheet(true);
    dialogs_.Choose(QString::fromStdU16String(window_.SettingsFN));
    Choose("Print1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_FALSE(window_.HasUnsavedChanges());
    EXPECT_EQ(pages, 1);
    EXPECT_NE(ReadBytes(plan).find("470.0000"), std::string::npos);
}

// With a licence list loaded whose check finds 81 things, the printed sheet and the PDF run over
// several pages; page 1 keeps the hash and the line to sign, and every finding is on one page.
TEST_F(PlanFileCommandsTest, SheetWithManyFindingsRunsOverPages) {
#ifdef _WIN32
    GTEST_SKIP() << "the PDF is read back with pdftotext, which runs on the build machine only";
#endif
    WriteBytes(dir_ / "many.cfg", ManyFindingsPlan());
    WriteBytes(dir_ / "licence.txt", kNoChannelLicence);
    window_.Document().OpenPath((dir_ / "many.cfg").u16string());
    const std::u16string settings = (dir_ / "Settings.ini").u16string();
    WriteLicenceSettings(settings,
                         {(dir_ / "licence.txt").u16string(), u"", u"403-420", u"12.5", u""});
    window_.Licence().Restore(settings);
    std::vector<std::string> findings;
    for (const QString& line : window_.Licence().FindingLines()) {
        findings.push_back(line.toStdString());
    }
    ASSERT_EQ(findings.size(), 81U);
    const std::string hash =
        QCryptographicHash::hash(QByteArray::fromStdString(ReadBytes(dir_ / "many.cfg")),
                                 QCryptographicHash::Sha256)
            .toHex()
            .toStdString();

    // Print: the preview shows the pages, and printing them from it gives the same pages.
    int previewed = -1;
    Commands().SetPreviewRunner([&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        preview->updatePreview();
        previewed = preview->pageCount();
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(Q(dir_ / "printed.pdf"));
        preview->print();
    });
    Choose("Print1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    const int printed = ExpectFindingsOverPages(dir_ / "printed.pdf", "many.cfg", hash, findings);
    EXPECT_EQ(previewed, printed);
    EXPECT_NE(PdfPageText(dir_ / "printed.pdf", 1).find("0 of 27 channels on the licence"),
              std::string::npos);

    dialogs_.Choose(Q(dir_ / "sheet.pdf"));
    Choose("ExportPdf1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(ExpectFindingsOverPages(dir_ / "sheet.pdf", "many.cfg", hash, findings), printed);
}

// The last five files opened or saved, newest first, kept in the settings file.
TEST_F(PlanFileCommandsTest, RecentFiles) {
    window_.ChProgINIFilename = (dir_ / "Settings.ini").u16string();
    for (int i = 1; i <= 6; ++i) {
        OpenCopy("plan" + std::to_string(i) + ".cfg");
    }
    QStringList expected;
    for (int i = 6; i >= 2; --i) {
        expected << Q(dir_ / ("plan" + std::to_string(i) + ".cfg"));
    }
    EXPECT_EQ(Recent().Files(), expected);
    QAction* first = Item("RecentFile1");
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), QStringLiteral("&1 plan6.cfg"));
    EXPECT_EQ(first->statusTip(), expected[0]);

    // Saving moves a file to the top; another window reads the list from the settings.
    window_.SettingsFN = expected[3].toStdU16String();
    dialogs_.Choose(expected[3]);
    RunCommandNamed(window_, "Save1");
    expected.move(3, 0);
    EXPECT_EQ(Recent().Files(), expected);
    {
        TfRiri_UHF_Radio other(
            {dialogs_, errors_, clipboard_, &SystemFileOps(), nullptr, &question_});
        other.ChProgINIFilename = window_.ChProgINIFilename;
        EXPECT_EQ(other.Owners().Recent().Files(), expected);
    }
    EXPECT_NE(ReadBytes(dir_ / "Settings.ini").find("[RECENT]"), std::string::npos);

    // A recent file opens from the menu; one that is gone is reported and leaves the list.
    RunCommandNamed(window_, "RecentFile2");
    EXPECT_EQ(window_.SettingsFN, expected[1].toStdU16String());
    fs::remove(expected[2].toStdU16String());
    SetRows({{1, u"470"}});
    window_.findChild<QMenu*>(QStringLiteral("File1"))->aboutToShow();
    const QString gone = Item("RecentFile3")->data().toString();
    RunCommandNamed(window_, "RecentFile3");
    EXPECT_EQ(errors_.shown, QStringList{"File not found."});
    EXPECT_FALSE(Recent().Files().contains(gone));
    // The status line and the Log name the file that is gone.
    const QString named = QFileInfo(gone).fileName() + QStringLiteral(": File not found.");
    EXPECT_EQ(window_.StatusText(), named);
    EXPECT_TRUE(PlainLogText(window_.LogMemo()).endsWith(named));
    EXPECT_EQ(Row(1), u"470");
}

// A recent file's item runs as every command does: the last command's status text goes, also
// when the question before the changes are lost stops it.
TEST_F(PlanFileCommandsTest, ARecentFileRunsAsEveryCommand) {
    OpenCopy("plan1.cfg");
    SetRows({{1, u"470"}});
    window_.Cells().SetCurrentRow(1);
    RunCommandNamed(window_, "MoveUp1");
    ASSERT_FALSE(window_.StatusText().isEmpty()); // row 1 cannot move up
    question_.Answer(UnsavedChangesAnswer::kCancel);
    Item("RecentFile1")->trigger();
    EXPECT_EQ(window_.StatusText(), QString());
    EXPECT_EQ(Row(1), u"470");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
}

} // namespace
} // namespace rze::testing
