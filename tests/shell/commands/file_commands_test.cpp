// Open, Save and Import from clipboard on the real window: the dialogs they show, the bytes
// they read and write, and what table, status line and error box hold after a failure.
#include "common/command_names.h"
#include "common/log_text.h"
#include "common/window_fixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <string>

namespace rze::testing {
namespace {

// USA Standard as Save writes it: 15 valid rows, so rows 10 to 15 are bank L and rows 1 to 9
// bank M.
const char* const kUSAStandardFile[] = {
    "L1:464.6000,A", "L2:464.6250,A", "L3:464.6500,A", "L4:464.7000,A", "L5:464.7250,A",
    "L6:464.7500,A", "L7:461.0000,U", "L8:461.0000,U", "L9:461.0000,U", "M1:461.0250,A",
    "M2:461.0750,A", "M3:461.1000,A", "M4:461.1500,A", "M5:462.1250,A", "M6:462.3750,A",
    "M7:462.4000,A", "M8:464.5000,A", "M9:464.5500,A", "H1:461.0000,U", "H2:461.0000,U",
    "H3:461.0000,U", "H4:461.0000,U", "H5:461.0000,U", "H6:461.0000,U", "H7:461.0000,U",
    "H8:461.0000,U", "H9:461.0000,U",
};

QByteArray USAStandardBytes() {
    QByteArray bytes;
    for (const char* line : kUSAStandardFile) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

class FileCommandTest : public WindowFileTest {
protected:
    // Checks only the rows it is given and leaves every other row unchecked, so a test must list
    // the empty rows it relies on, as rows 16 and 20 are listed below.
    void ExpectRows(std::initializer_list<std::pair<int, std::u16string>> rows) {
        for (const auto& [row, text] : rows) {
            EXPECT_EQ(Row(row), text) << "row " << row;
        }
    }
};

// The preset goes through the dialog fake to path and is compared byte for byte with the 27 lines,
// so any change in bank letters, digits or line ends fails here; the current file name becomes the
// saved path.
TEST_F(FileCommandTest, SaveOfUSAStandardWritesTheTwentySevenLines) {
    RunCommandNamed(window_, "USAStandard1");
    const QString path = PathOf("usa.cfg");
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Save1");

    EXPECT_EQ(ReadAll(path), USAStandardBytes());
    EXPECT_EQ(window_.SettingsFN, path.toStdU16String());
    EXPECT_EQ(window_.StatusText(), "Frequency list saved to " + path);
    EXPECT_TRUE(errors_.shown.isEmpty());
}

// Row 20 is filled before Open so that its being empty afterwards shows Open clears the whole
// table, not only the rows the file sets. The M lines come back in rows 1 to 9 and L1 to L6 in
// rows 10 to 15; row 16 stays empty although the file holds L7 to L9 and the H lines.
TEST_F(FileCommandTest, OpenReadsTheFileAndPacksTheTable) {
    const QString path = PathOf("usa.cfg");
    WriteAll(path, USAStandardBytes());
    SetRows({{20, u"455.0"}});
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Open1");

    // Rows 1 to 9 and 10 to 18 come back as Save found them: the preset's order.
    ExpectRows({{1, u"461.0250"},
                {9, u"464.5500"},
                {10, u"464.6000"},
                {15, u"464.7500"},
                {16, u""},
                {20, u""}});
    EXPECT_EQ(window_.SettingsFN, path.toStdU16String());
    EXPECT_EQ(window_.StatusText(), "Frequencies read from file " + path);
    EXPECT_TRUE(errors_.shown.isEmpty());
}

// The current file is a native path with a trailing separator before plan.cfg; both dialogs,
// recorded in the order shown, must get that folder with its separator and the bare name.
TEST_F(FileCommandTest, DialogsArePresetFromTheCurrentFile) {
    const QString folder = QDir::toNativeSeparators(folder_.path() + "/");
    window_.SettingsFN = (folder + "plan.cfg").toStdU16String();
    RunCommandNamed(window_, "Open1");
    RunCommandNamed(window_, "Save1");

    ASSERT_EQ(dialogs_.setups.size(), 2U);
    const FileDialogSetup& open = dialogs_.setups[0];
    const FileDialogSetup& save = dialogs_.setups[1];
    EXPECT_EQ(open.kind, FileDialogKind::kOpen);
    EXPECT_EQ(open.title, "Open From Frequency List File");
    EXPECT_EQ(save.kind, FileDialogKind::kSave);
    EXPECT_EQ(save.title, "Save to Frequency List File");
    for (const FileDialogSetup& setup : dialogs_.setups) {
        EXPECT_EQ(setup.filters,
                  QStringList({"Frequency Files (*.cfg *.frq)", "Text Files (*.txt, *.prn, *.csv)",
                               "All Files (*.*)"}));
        EXPECT_EQ(setup.filter_index, 0);
        EXPECT_EQ(setup.default_suffix, "frq");
        EXPECT_EQ(setup.folder, folder);
        EXPECT_EQ(setup.file_name, "plan.cfg");
    }
}

// With no current file there is nothing to split, so both folder and name reach the dialog empty.
TEST_F(FileCommandTest, AnEmptyCurrentFileGivesNoFolderAndNoName) {
    window_.SettingsFN.clear();
    RunCommandNamed(window_, "Open1");
    ASSERT_EQ(dialogs_.setups.size(), 1U);
    EXPECT_TRUE(dialogs_.setups[0].folder.isEmpty());
    EXPECT_TRUE(dialogs_.setups[0].file_name.isEmpty());
}

// The filter indices are zero-based, and Open and Save each remember their own. Traced: Open shows
// 0 and entry 1 is confirmed; the second Open shows 1 and is cancelled; Save shows its own 0 and
// entry 2 is confirmed; Open shows 1 again, unchanged by the cancel; Save shows 2. That gives {0,
// 1, 0, 1, 2}.
TEST_F(FileCommandTest, EachDialogOpensWithTheFileTypeLastConfirmedThere) {
    const QString path = PathOf("list.txt");
    WriteAll(path, "L1:461.025,A\r\n");
    dialogs_.Choose(path, 1);
    RunCommandNamed(window_, "Open1"); // confirmed with entry 2
    dialogs_.Cancel();
    RunCommandNamed(window_, "Open1"); // cancelled: remembers nothing
    dialogs_.Choose(PathOf("out.csv"), 2);
    RunCommandNamed(window_, "Save1");
    RunCommandNamed(window_, "Open1");
    RunCommandNamed(window_, "Save1");

    std::vector<int> shown;
    for (const FileDialogSetup& setup : dialogs_.setups) {
        shown.push_back(setup.filter_index);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 2}));
    EXPECT_EQ(window_.SettingsFN, PathOf("out.csv").toStdU16String());
}

TEST_F(FileCommandTest, CancellingOpenKeepsTableAndCurrentFile) {
    SetRows({{1, u"461.0250"}, {2, u"abc"}});
    // A path in a folder that does not exist; the test only checks it is kept as it stands.
    window_.SettingsFN = u"/nowhere/plan.cfg";
    window_.Stat(QStringLiteral("before"));
    dialogs_.Cancel();
    RunCommandNamed(window_, "Open1");

    ExpectRows({{1, u"461.0250"}, {2, u"abc"}});
    EXPECT_EQ(window_.SettingsFN, u"/nowhere/plan.cfg");
    // The text belonged to what ran before; the cancelled command has none of its own.
    EXPECT_EQ(window_.StatusText(), "");
}

// Row 3 stays at row 3 with row 1 empty: the cancelled Save did not pack the table, as the failed
// save below does.
TEST_F(FileCommandTest, CancellingSaveChangesNothing) {
    SetRows({{3, u"461.0250"}});
    window_.SettingsFN = u"/nowhere/plan.cfg";
    dialogs_.Cancel();
    RunCommandNamed(window_, "Save1");

    ExpectRows({{1, u""}, {3, u"461.0250"}});
    EXPECT_EQ(window_.SettingsFN, u"/nowhere/plan.cfg");
    EXPECT_TRUE(errors_.shown.isEmpty());
}

TEST_F(FileCommandTest, ABadFrequencyStopsOpenWithTheRowsReadSoFarAndNoPack) {
    const QString path = PathOf("bad.cfg");
    WriteAll(path, "L2:461.025,A\r\nL4:462.5,A\r\nL5:x,A\r\nL6:463,A\r\n");
    SetRows({{9, u"455.0"}});
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Open1");

    EXPECT_EQ(errors_.shown, QStringList("'x' is not a valid floating point value."));
    ExpectRows({{1, u""}, {2, u"461.0250"}, {4, u"462.5000"}, {6, u""}, {9, u""}});
    // The box keeps the error's own text; the status line and the log say where it stopped.
    const QString where =
        "The read of " + path + " stopped at line 3: 'x' is not a valid floating point value";
    EXPECT_EQ(window_.StatusText(), where);
    // Then what a Save would drop: the channel the file sets after the line that stopped it.
    const QString log = PlainLogText(window_.LogMemo());
    EXPECT_TRUE(log.startsWith(where + u'\n')) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("  The read stopped at line 3: L6 463.0000, which the "
                                            "file sets from there on, was not read, and Save does "
                                            "not write it.")))
        << log.toStdString();
    EXPECT_EQ(window_.SettingsFN, path.toStdU16String());
}

// A missing file still clears the table and still becomes the current file.
TEST_F(FileCommandTest, OpeningAFileThatIsGoneLeavesAnEmptyTable) {
    const QString path = PathOf("gone.cfg");
    SetRows({{1, u"461.0250"}});
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Open1");

    EXPECT_EQ(errors_.shown, QStringList("File not found."));
    ExpectRows({{1, u""}});
    EXPECT_EQ(window_.StatusText(), "Cannot read " + path + ": File not found");
    EXPECT_EQ(window_.SettingsFN, path.toStdU16String());
}

// The blocker is a plain file, so a path inside it cannot be created. Save packs first: rows 3 and
// 5 move to rows 1 and 2, and 462.5 keeps its typed text rather than the four decimals Open
// writes. The status line keeps the Save wording instead of a success message.
TEST_F(FileCommandTest, AFailedSaveKeepsItsStatusAndThePackedTable) {
    const QString blocker = PathOf("plain");
    WriteAll(blocker, "not a folder");
    const QString path = QDir::toNativeSeparators(blocker + "/plan.cfg");
    SetRows({{3, u"461.0250"}, {5, u"462.5"}});
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Save1");

    EXPECT_EQ(errors_.shown, QStringList("Invalid filename."));
    EXPECT_EQ(window_.StatusText(), "Save frequencies to " + path);
    ExpectRows({{1, u"461.0250"}, {2, u"462.5"}, {3, u""}});
    EXPECT_EQ(window_.SettingsFN, path.toStdU16String());
}

// A directory under the chosen name makes the write fail with the access error, not the
// invalid-name one.
TEST_F(FileCommandTest, SavingOntoAFolderIsRefused) {
    const QString path = PathOf("folder.cfg");
    ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.cfg"));
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Save1");

    EXPECT_EQ(errors_.shown, QStringList("File access denied."));
    EXPECT_EQ(window_.StatusText(), "Save frequencies to " + path);
}

// Import from clipboard, with the texts and outcomes of the command's own rules.
struct ImportCase {
    // Becomes the test's name through PrintTo and the suite's name generator, so each case needs a
    // name unique and valid as an identifier.
    const char* name;
    std::u16string clipboard;
    std::vector<std::u16string> rows; // rows 1 on; the rest are empty
    QString error;                    // as the error box shows it
    QString status;                   // after an import that ran to its end
};

void PrintTo(const ImportCase& c, std::ostream* out) {
    *out << c.name;
}

class ImportTest : public WindowTest, public ::testing::WithParamInterface<ImportCase> {};

// A successful import fills the rows from row 1; a failed one leaves the table as it was.
TEST_P(ImportTest, FillsTheRowsFromRowOne) {
    const ImportCase& c = GetParam();
    // The loop below expects row n to hold "4" followed by n after a failed import, e.g. "412" in
    // row 12, so any change to the table shows up.
    FillRows(1, 27, u"4");
    clipboard_.text = c.clipboard;
    RunCommandNamed(window_, "Import1");

    for (int row = 1; row <= kLastChannelRow; ++row) {
        // i is zero-based into c.rows; rows past its end must be empty, so a successful import
        // also clears the rest of the table.
        const std::size_t i = static_cast<std::size_t>(row - 1);
        const std::u16string expected = !c.error.isEmpty()
                                            ? u"4" + QString::number(row).toStdU16String()
                                            : (i < c.rows.size() ? c.rows[i] : u"");
        EXPECT_EQ(Row(row), expected) << "row " << row;
    }
    // Error cases give status as {}, so a failed import is expected to leave the status line
    // empty.
    EXPECT_EQ(errors_.shown, c.error.isEmpty() ? QStringList() : QStringList(c.error));
    EXPECT_EQ(window_.StatusText(), c.status);
}

// Yields "410\n" to "439\n", 30 lines: three more than the 27 rows, so three values must be left
// out.
std::u16string ThirtyValues() {
    std::u16string text;
    for (int i = 0; i < 30; ++i) {
        // Appended piece by piece: GCC 12 misreads a literal + a temporary string as overlapping
        // when optimising.
        text += u'4';
        text += QString::number(10 + i).toStdU16String();
        text += u'\n';
    }
    return text;
}

// The rows the first 27 of ThirtyValues fill: "410.0000" through "436.0000".
std::vector<std::u16string> TwentySevenValues() {
    std::vector<std::u16string> rows;
    for (int i = 0; i < 27; ++i) {
        std::u16string row(1, u'4');
        row += QString::number(10 + i).toStdU16String();
        row += u".0000";
        rows.push_back(std::move(row));
    }
    return rows;
}

// Worked ranges: 900 is imported although a channel stops at 800, because the import's range runs
// to 1000. In RangeEnds both 100 and 1000 are inside while 99.99 and 1000.01 are not, and 1e3
// reads as 1000. In CommaSplitsANumber "1,000" becomes 1 and 0, both out of range. The NUL case
// builds a seven-unit string so that the NUL and "abc" really reach the clipboard.
const ImportCase kImports[] = {
    {"EverySeparator",
     u"461.025, 462.5; 463\r\n464.1\t465",
     {u"461.0250", u"462.5000", u"463.0000", u"464.1000", u"465.0000"},
     {},
     "Imported 5 values"},
    {"OutOfRangeTakesNoRow",
     u"50 461.025 900 1200",
     {u"461.0250", u"900.0000"},
     {},
     "Imported 2 values; 2 values left out: outside 100 to 1000 MHz, the import's range"},
    {"RangeEnds",
     u"100 99.99 1000 1000.01 1e3",
     {u"100.0000", u"1000.0000", u"1000.0000"},
     {},
     "Imported 3 values; 2 values left out: outside 100 to 1000 MHz, the import's range"},
    {"EmptyClipboard", u"", {}, {}, "Imported 0 values"},
    {"NotANumberLeavesTheTable",
     u"461.025 abc 462",
     {},
     "'abc' is not a valid floating point value.",
     {}},
    {"QuotesStayInTheToken",
     u"\"461.025\"",
     {},
     "'\"461.025\"' is not a valid floating point value.",
     {}},
    {"CommaSplitsANumber",
     u"1,000",
     {},
     {},
     "Imported 0 values; 2 values left out: outside 100 to 1000 MHz, the import's range; \"1,000\" "
     "was read as 2 "
     "numbers, 1 (left out: outside 100 to 1000 MHz, the import's range) and 0 (left out: outside "
     "100 to 1000 MHz, the import's range), "
     "because \",\" separates numbers here: write one frequency as 1000"},
    {"ThirtyValuesFillTwentySevenRows",
     ThirtyValues(),
     TwentySevenValues(),
     {},
     "Imported 27 values; 3 values left out: the table ends at row 27"},
    {"TextAfterTheFirstNulIsIgnored",
     std::u16string(u"461\0abc", 7),
     {u"461.0000"},
     {},
     "Imported 1 value"},
};

INSTANTIATE_TEST_SUITE_P(ClipboardTexts, ImportTest, ::testing::ValuesIn(kImports),
                         [](const auto& info) { return std::string(info.param.name); });

// A clipboard that cannot be opened is an error before any value is read: every row keeps its "4"
// plus row number text.
TEST_F(WindowTest, AClipboardThatCannotBeOpenedLeavesTheTable) {
    FillRows(1, 27, u"4");
    clipboard_.fails = true;
    RunCommandNamed(window_, "Import1");

    EXPECT_EQ(errors_.shown, QStringList("Cannot open clipboard: Access is denied."));
    for (int row = 1; row <= kLastChannelRow; ++row) {
        EXPECT_EQ(Row(row), u"4" + QString::number(row).toStdU16String()) << "row " << row;
    }
}

} // namespace
} // namespace rze::testing
