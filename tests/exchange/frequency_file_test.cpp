/*
 * Checks the frequency list file: saving the 27-row table as lines "<bank><k>:<frequency>,<A or
 * U>" ending in CR LF, nine each for banks L, M and H, and reading such files back, with malformed
 * lines, errors that end a read, failed saves and locales. The FrequencyFile fixture gives each
 * test a temporary folder, a MemoryCellStore table and a status sink that records every text.
 * While at most 18 rows are valid, the writer puts rows 1 to 9 in bank M, and a whole read of at
 * most 18 valid rows exchanges rows 1 to 9 with 10 to 18, so a saved plan reopens in place.
 */
#include "base/errors.h"
#include "base/number_separators.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "common/failing_file_ops.h"
#include "common/locale_fixture.h"
#include "common/table_rows.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"
#include "platform/file_errors.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileOps;
using testing::FillRows;
using testing::kReferencePreset;
using testing::ReadBytes;
using testing::Rows;
using testing::SparseRows;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

// Folder of stored test files; third_line_error.cfg below comes from it.
const fs::path kData = testing::TestData("exchange");

// Keeps each status text in order, so a test can compare the whole sequence, such as only the
// opening text when a save or read fails.
class RecordingStatus final : public StatusSink {
public:
    void Stat(const std::u16string& text) override { texts.push_back(text); }
    std::vector<std::u16string> texts;
};

// Each line gets the CR LF the writer uses, so a line such as "M1:461.0000,U" takes 15 bytes.
std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// The message of the Error that the call raises, or "(none)".
template <typename Call> std::u16string MessageOf(Call call) {
    // Only Error is caught, so any other exception still fails the test; "(none)" lets a case
    // expect a read with no error.
    try {
        call();
    } catch (const Error& error) {
        return error.message();
    }
    return u"(none)";
}

class FrequencyFile : public ::testing::Test {
protected:
    // Some tests switch to comma or dot separators; restoring the default keeps the next test's
    // texts in the default form.
    void TearDown() override { SetNumberSeparators(NumberSeparators{}); }

    std::u16string PathOf(const std::string& name) const { return U16(folder_ / name); }

    // Reads a file of the given bytes into the table.
    void ReadBytesIntoTable(const std::string& bytes) {
        // Always the same file name, so each call replaces the bytes; ReadFreq keeps rows that no
        // line sets, so text from earlier calls can remain.
        WriteBytes(folder_ / "in.cfg", bytes);
        ReadFreq(store_, PathOf("in.cfg"), status_);
    }

    TempFolder folder_;
    MemoryCellStore store_;
    RecordingStatus status_;
};

// ---- Saving ----

TEST_F(FrequencyFile, SavesTheUSAStandardPresetAsTheFileFormatSays) {
    USAStandard(store_);
    const std::u16string path = PathOf("usa.cfg");
    SaveFrequencyList(store_, path, status_);
    // The saved bytes must equal the stored reference file byte for byte, line ends included.
    EXPECT_EQ(ReadBytes(folder_ / "usa.cfg"), ReadBytes(kReferencePreset));
    EXPECT_EQ(status_.texts, (std::vector<std::u16string>{u"Save frequencies to " + path,
                                                          u"Frequency list saved to " + path}));
}

TEST_F(FrequencyFile, SavesAnEmptyTableAsPlaceholders) {
    // With no valid row, each of the 27 lines is the placeholder 461.0000 with flag U, in order L1
    // to H9.
    SaveFreq(store_, PathOf("empty.cfg"), status_);
    std::vector<std::string> lines;
    for (const char* bank : {"L", "M", "H"}) {
        for (int k = 1; k <= 9; ++k) {
            lines.push_back(bank + std::to_string(k) + ":461.0000,U");
        }
    }
    EXPECT_EQ(ReadBytes(folder_ / "empty.cfg"), CrLfLines(lines));
}

TEST_F(FrequencyFile, WritesTheRowsValueNotItsText) {
    FillRows(store_, {u"900", u"abc", u" 461.025 MHz", u"100", u"800"});
    SaveFreq(store_, PathOf("out.cfg"), status_);
    const std::string bytes = ReadBytes(folder_ / "out.cfg");
    // Up to 18 valid rows, rows 1 to 9 form bank M, the lines 10 to 18 of the file.
    EXPECT_EQ(bytes.substr(9 * 15, 5 * 15),
              CrLfLines({"M1:461.0000,U", "M2:461.0000,U", "M3:461.0250,A", "M4:100.0000,A",
                         "M5:800.0000,A"}));
}

TEST_F(FrequencyFile, NineteenRowsGoToBanksLMAndH) {
    std::vector<std::u16string> texts;
    std::vector<std::string> lines;
    for (int row = 1; row <= 19; ++row) {
        // Row 1 gives 401.125 and row 19 gives 421.375, each exact in four decimals; table texts
        // use the locale's separator through FormatFixed, while the file always has '.'.
        const long double value = 400.0L + row * 1.125L;
        texts.push_back(FormatFixed(value, 4));
        const char bank = row <= 9 ? 'L' : row <= 18 ? 'M' : 'H';
        // The position within the bank: row 19 gives (19 - 1) % 9 + 1 = 1, line H1.
        lines.push_back(bank + std::to_string((row - 1) % 9 + 1) + ":" +
                        ToUtf8(FormatFixedWith(value, 4, u'.')) + ",A");
    }
    // No rows remain for H2 to H9, so they are placeholders.
    for (int k = 2; k <= 9; ++k) {
        lines.push_back("H" + std::to_string(k) + ":461.0000,U");
    }
    FillRows(store_, texts);
    SaveFrequencyList(store_, PathOf("19.cfg"), status_);
    EXPECT_EQ(ReadBytes(folder_ / "19.cfg"), CrLfLines(lines));

    MemoryCellStore reopened;
    // With 19 valid rows, neither the save nor the read exchanges banks, so the rows come back
    // unchanged.
    OpenFrequencyList(reopened, PathOf("19.cfg"), status_);
    EXPECT_EQ(Rows(reopened), Rows(store_));
}

// A name's line break or escape sequence cannot break the status line into two.
TEST_F(FrequencyFile, StatusTextsShowControlCharactersEscaped) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names hold no control characters";
#else
    USAStandard(store_);
    // The name holds a line feed, a tab and ESC; the status texts show them as \n, \t and \x1b
    // instead.
    const std::u16string path = PathOf("a\nb\t\x1b.cfg");
    const std::u16string shown = PathOf("a\\nb\\t\\x1b.cfg");
    SaveFrequencyList(store_, path, status_);
    OpenFrequencyList(store_, path, status_);
    EXPECT_EQ(status_.texts, (std::vector<std::u16string>{u"Save frequencies to " + shown,
                                                          u"Frequency list saved to " + shown,
                                                          u"Read frequencies from " + shown,
                                                          u"Frequencies read from file " + shown}));
#endif
}

// ---- Reading ----

// The saved preset has 15 valid rows: banks L and M come back exchanged, as the preset stood.
TEST_F(FrequencyFile, ReadsTheUSAStandardFileBackAsThePresetAndOpenPacksIt) {
    MemoryCellStore preset;
    USAStandard(preset);
    const std::u16string path = U16(kReferencePreset);
    // ReadFreq alone already gives the preset's rows, exchange included.
    ReadFreq(store_, path, status_);
    EXPECT_EQ(Rows(store_), Rows(preset));
    EXPECT_EQ(status_.texts, (std::vector<std::u16string>{u"Read frequencies from " + path,
                                                          u"Frequencies read from file " + path}));

    // The text put in row 1 does not survive Open, and the result still equals the preset, so
    // packing leaves this preset as it is.
    FillRows(store_, {u"left over"});
    OpenFrequencyList(store_, path, status_);
    EXPECT_EQ(Rows(store_), Rows(preset));
}

TEST_F(FrequencyFile, LineEndsCtrlZAndByteOrderMark) {
    // The saved preset with a last line that sets a row, so that losing it shows.
    std::string usa = ReadBytes(kReferencePreset);
    // The reference file ends with the placeholder H9 line, which sets nothing; making it active
    // puts 462.5000 in row 27, so a variant that loses its last line gives a different table.
    const std::string last_line = "H9:461.0000,U\r\n";
    ASSERT_TRUE(usa.ends_with(last_line));
    usa.replace(usa.size() - last_line.size(), last_line.size(), "H9:462.5000,A\r\n");
    ReadBytesIntoTable(usa);
    const auto with_cr_lf = Rows(store_);
    ASSERT_EQ(RowText(store_, kLastChannelRow), u"462.5000");

    std::string lf_only;
    // Drops every CR, keeping the LF of each line.
    for (const char c : usa) {
        if (c != '\r') {
            lf_only += c;
        }
    }
    struct Case {
        const char* name;
        std::string bytes;
    } const cases[] = {
        {"LF only", lf_only},
        {"no line end after the last line", usa.substr(0, usa.size() - 2)},
        {"byte-order mark", "\xEF\xBB\xBF" + usa},
        {"Ctrl-Z at the end", usa + "\x1A"},
        {"Ctrl-Z padding and blank lines after it", usa + "\x1A\r\n\x1A\x1A  \r\n"},
    };
    // Each case reads into a fresh table and must give exactly the rows of the CR LF file.
    for (const auto& c : cases) {
        MemoryCellStore store;
        WriteBytes(folder_ / "in.cfg", c.bytes);
        ReadFreq(store, PathOf("in.cfg"), status_);
        EXPECT_EQ(Rows(store), with_cr_lf) << c.name;
    }
}

// A single line, the row it sets as the line names it before the exchange, and the text that row
// then holds; the text keeps the line's digits, as "461.02506" shows.
struct PlanLine {
    std::string line;
    int row; // 0: the line sets nothing
    std::u16string text;
};

void PrintTo(const PlanLine& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.line);
}

class ReadOneLine : public FrequencyFile, public ::testing::WithParamInterface<PlanLine> {};

// The row a line sets, after the read has exchanged rows 1 to 9 with rows 10 to 18, as it does
// with one valid row.
int RowAfterTheRead(int row) {
    // Row 1 ends in 10 and row 12 in 3; rows 19 to 27, such as 27, stay.
    if (row <= 9) {
        return row + 9;
    }
    return row <= 18 ? row - 9 : row;
}

TEST_P(ReadOneLine, SetsTheRowOrNothing) {
    // One line gives at most one valid row, so the exchange follows every line that sets a row.
    ReadBytesIntoTable(GetParam().line + "\r\n");
    EXPECT_EQ(Rows(store_), GetParam().row == 0
                                ? SparseRows({})
                                : SparseRows({{RowAfterTheRead(GetParam().row), GetParam().text}}));
}

// As the cases show, a capital bank letter adds 0, 9 or 18 to the line's number: M0 gives 9 and
// M-5 gives 4, Mx counts as M0, while L0, Lx and H10 fall outside 1 to 27. A line sets a row with
// flag A or a, a frequency from 100 to 800, and the flag after a comma, space or tab; "H10:abc"
// shows that a line whose row is out of range is never parsed.
INSTANTIATE_TEST_SUITE_P(
    FrequencyFile, ReadOneLine,
    ::testing::Values(
        PlanLine{"H9:462.5,a", 27, u"462.5000"},
        PlanLine{"l1:461.025,A", 1, u"461.0250"}, // only capitals select a bank
        PlanLine{"m1:461.025,A", 1, u"461.0250"}, PlanLine{"M3:461.0000,U", 0, u""},
        PlanLine{"L1:900,A", 0, u""}, PlanLine{"L1:99.9999,A", 0, u""},
        PlanLine{"L1:100,A", 1, u"100.0000"}, PlanLine{"L1:800,A", 1, u"800.0000"},
        PlanLine{";L1:461.025,A", 0, u""}, PlanLine{"L12:461.025,A", 12, u"461.0250"},
        PlanLine{"M0:461.025,A", 9, u"461.0250"}, PlanLine{"M-5:461.025,A", 4, u"461.0250"},
        PlanLine{"H10:461.025,A", 0, u""}, PlanLine{"L0:461.025,A", 0, u""},
        PlanLine{"H2147483647:461.025,A", 0, u""}, // no overflow of the row
        PlanLine{"Mx:461.025,A", 9, u"461.0250"}, PlanLine{"Lx:461.025,A", 0, u""},
        PlanLine{"H10:abc,A", 0, u""}, // never parsed
        PlanLine{"L1:461.0250", 0, u""}, PlanLine{"L1:461.0250 A", 1, u"461.0250"},
        PlanLine{"L1:461.0250\tA", 1, u"461.0250"}, PlanLine{"L1: 461.0250,A", 1, u"461.0250"},
        PlanLine{"L1:461.0250 ,A", 0, u""}, // the space ends the field
        PlanLine{" \t L2:461.0250,A \t", 2, u"461.0250"},
        PlanLine{"L1:4.610250e2,A", 1, u"461.0250"}, PlanLine{"L1:461.02506,A", 1, u"461.02506"},
        // A file from a comma locale: the field ends at its decimal comma.
        PlanLine{"L1:461,0250,A", 0, u""}, PlanLine{"", 0, u""}));

// A frequency field that is no number ends the read with a message quoting the field as read,
// which is empty for "L1:" and "L1"; "H1:461.0250,U" reads without an error.
TEST_F(FrequencyFile, BadFrequencyFieldsEndTheRead) {
    struct Case {
        std::string line;
        std::u16string message;
    } const cases[] = {
        {"L1:abc,A", u"'abc' is not a valid floating point value"},
        {"L1:", u"'' is not a valid floating point value"},
        {"L1", u"'' is not a valid floating point value"},
        {"M9:461.0250U,A", u"'461.0250U' is not a valid floating point value"},
        {"L1:1.000.5,A", u"'1.000.5' is not a valid floating point value"},
        {"H1:461.0250,U", u"(none)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageOf([&] { ReadBytesIntoTable(c.line + "\r\n"); }), c.message) << c.line;
    }
}

TEST_F(FrequencyFile, RowsKeepTheirTextUnlessALineSetsThem) {
    FillRows(store_, {u"first", u"second"});
    // L1 is set twice and the later 462.5 wins; L2 is inactive, so "second" stays in row 2. With
    // one valid row, the exchange moves both texts to rows 10 and 11, leaving rows 1 and 2 empty.
    ReadBytesIntoTable("L1:461.025,A\r\nL1:462.5,A\r\nL2:462.5,U\r\n");
    // One valid row: rows 1 to 9 and 10 to 18 exchanged at the end of the read.
    EXPECT_EQ(Rows(store_), SparseRows({{10, u"462.5000"}, {11, u"second"}}));
}

TEST_F(FrequencyFile, AnErrorOnTheThirdLineKeepsTheFirstTwoAndSkipsPack) {
    const std::u16string path = U16(kData / "third_line_error.cfg");
    EXPECT_EQ(MessageOf([&] { OpenFrequencyList(store_, path, status_); }),
              u"'x' is not a valid floating point value");
    EXPECT_EQ(Rows(store_), SparseRows({{1, u"461.0250"}, {2, u"461.0750"}}));
    EXPECT_EQ(status_.texts, std::vector<std::u16string>{u"Read frequencies from " + path});

    // Here M1 fills row 10 and the error on L3 stops the read before any exchange or packing, so
    // the value stays in row 10.
    WriteBytes(folder_ / "gap.cfg", "M1:461.0250,A\r\nL3:x,A\r\n");
    EXPECT_THROW(OpenFrequencyList(store_, PathOf("gap.cfg"), status_), ConversionError);
    EXPECT_EQ(Rows(store_), SparseRows({{10, u"461.0250"}})); // not packed to row 1
}

TEST_F(FrequencyFile, OpeningAMissingFileLeavesTheTableEmpty) {
    // Open empties the table even when the file cannot be found, dropping this row.
    FillRows(store_, {u"461.0250"});
    const std::u16string path = PathOf("missing.cfg");
    EXPECT_EQ(MessageOf([&] { OpenFrequencyList(store_, path, status_); }), u"File not found");
    EXPECT_EQ(Rows(store_), SparseRows({}));
    EXPECT_EQ(status_.texts, std::vector<std::u16string>{u"Read frequencies from " + path});
}

class LineRecorder final : public ReadObserver {
public:
    void LineRead(std::int64_t number, const LineOutcome& outcome) override {
        seen.emplace_back(static_cast<int>(number), outcome.kind, outcome.row);
    }
    std::vector<std::tuple<int, LineOutcome::Kind, std::int64_t>> seen;
};

TEST_F(FrequencyFile, TellsTheObserverAboutEveryLine) {
    WriteBytes(folder_ / "in.cfg",
               "L1:461.025,A\r\n\r\n;c\r\nH10:1,A\r\nM3:461,U\r\nL2:900,A\r\nL3:x,A\r\nL4:461,A");
    LineRecorder recorder;
    EXPECT_THROW(ReadFreq(store_, PathOf("in.cfg"), status_, &recorder), ConversionError);
    using Kind = LineOutcome::Kind;
    EXPECT_EQ(recorder.seen,
              (std::vector<std::tuple<int, Kind, std::int64_t>>{{1, Kind::SetsRow, 1},
                                                                {2, Kind::Empty, 0},
                                                                {3, Kind::Comment, 0},
                                                                {4, Kind::RowOutOfRange, 28},
                                                                {5, Kind::NotActive, 12},
                                                                {6, Kind::InvalidFreq, 2}}));
}

// Any bytes give rows or an error of the program, never anything else.
TEST_F(FrequencyFile, ArbitraryBytesGiveRowsOrAnError) {
    // A fixed seed keeps the 300 inputs the same on every run; every third input takes any byte,
    // and the others take bytes of the file format, a byte-order mark and bytes above 127.
    std::mt19937 random(12345);
    const std::string alphabet = "LMHlmh0123456789:;,. \t\r\n\x1A"
                                 "Aa-+eE$\xEF\xBB\xBF\x80\xFF";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 200);
    for (int i = 0; i < 300; ++i) {
        std::string bytes;
        for (int n = length(random); n > 0; --n) {
            bytes += i % 3 == 0 ? static_cast<char>(random()) : alphabet[pick(random)];
        }
        MemoryCellStore store;
        WriteBytes(folder_ / "in.cfg", bytes);
        // A field that is not a number, a NUL or a byte 26 before more lines stops the read.
        try {
            OpenFrequencyList(store, PathOf("in.cfg"), status_);
        } catch (const ConversionError&) {
        } catch (const InOutError&) {
            // An InOutError is rethrown and fails the test; ConversionError and other Error kinds
            // are accepted.
            throw;
        } catch (const Error&) {
        }
        // Whatever the outcome, any row that has text must hold a valid frequency.
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            const std::u16string text = RowText(store, row);
            EXPECT_TRUE(text.empty() || IsValidFreq(RowFreq(store, row))) << ToUtf8(text);
        }
    }
}

// ---- Failed saves ----

TEST_F(FrequencyFile, SavingOntoAReadOnlyFileIsRefused) {
    WriteBytes(folder_ / "ro.cfg", "old\r\n");
    // Read-only for all (0444), so the save is refused.
    fs::permissions(folder_ / "ro.cfg", fs::perms(0444));
    USAStandard(store_);
    const std::u16string path = PathOf("ro.cfg");
    EXPECT_EQ(MessageOf([&] { SaveFrequencyList(store_, path, status_); }), u"File access denied");
    // The refused save leaves the old bytes and reports only its opening text.
    EXPECT_EQ(ReadBytes(folder_ / "ro.cfg"), "old\r\n");
    EXPECT_EQ(status_.texts, std::vector<std::u16string>{u"Save frequencies to " + path});
}

TEST_F(FrequencyFile, AFailedWriteKeepsThePreviousFile) {
    // The third write reports a full disk.
    FailingFileOps disk(FailingFileOps::Step::kWrite, 3, kErrorDiskFull);
    disk.bytes_per_write = 30;
    const std::string previous = ReadBytes(kReferencePreset);
    WriteBytes(folder_ / "plan.cfg", previous);
    FillRows(store_, {u"462.0000"});
    const std::u16string path = PathOf("plan.cfg");
    EXPECT_EQ(MessageOf([&] { SaveFrequencyList(store_, path, status_, disk); }), u"Disk full");
    // The failed save leaves the earlier file's bytes and no other file in the folder.
    EXPECT_EQ(ReadBytes(folder_ / "plan.cfg"), previous);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"plan.cfg"});
    EXPECT_EQ(status_.texts, std::vector<std::u16string>{u"Save frequencies to " + path});
}

// ---- Locales ----

struct LocalePair {
    // Separators set while saving and while opening.
    const char* name;
    NumberSeparators save;
    NumberSeparators open;
};

void PrintTo(const LocalePair& pair, std::ostream* out) {
    *out << pair.name;
}

class FileAcrossLocales : public FrequencyFile, public ::testing::WithParamInterface<LocalePair> {};

TEST_P(FileAcrossLocales, SavedFileIsTheSameAndReopensWithTheSameFrequencies) {
    // 462.1 becomes 462.1000 in the file; these five valid rows are 18 or fewer, so they land in
    // bank M.
    const long double values[] = {461.025L, 100.0L, 800.0L, 464.5501L, 462.1L};
    SetNumberSeparators(GetParam().save);
    std::vector<std::u16string> texts;
    for (const long double v : values) {
        texts.push_back(FormatFixed(v, 4));
    }
    FillRows(store_, texts);
    SaveFrequencyList(store_, PathOf("plan.cfg"), status_);
    const std::string bytes = ReadBytes(folder_ / "plan.cfg");
    // The bytes do not depend on the save locale, since the file always uses '.'.
    EXPECT_EQ(bytes.substr(9 * 15, 5 * 15),
              CrLfLines({"M1:461.0250,A", "M2:100.0000,A", "M3:800.0000,A", "M4:464.5501,A",
                         "M5:462.1000,A"}));

    SetNumberSeparators(GetParam().open);
    MemoryCellStore reopened;
    OpenFrequencyList(reopened, PathOf("plan.cfg"), status_);
    // The texts come in the form of the locale that opens the file.
    std::vector<std::u16string> expected(27);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        expected[i] = FormatFixed(values[i], 4);
    }
    EXPECT_EQ(Rows(reopened), expected);
}

using testing::kComma;
using testing::kDot;

INSTANTIATE_TEST_SUITE_P(FrequencyFile, FileAcrossLocales,
                         ::testing::Values(LocalePair{"PointPoint", kDot, kDot},
                                           LocalePair{"CommaComma", kComma, kComma},
                                           LocalePair{"PointComma", kDot, kComma},
                                           LocalePair{"CommaPoint", kComma, kDot}),
                         [](const auto& info) { return info.param.name; });

// ---- Round trips ----

// The value of row r in the plans below, distinct per row.
long double PlanValue(int row) {
    // Row 1 gives 401.125 and row 27 gives 430.375, distinct and exact in four decimals.
    return 400.0L + row * 1.125L;
}

// A packed plan of `count` valid rows, saved, opened and saved again, gives the same rows and the
// same bytes. The writer's bank order switches between 18 and 19 valid rows.
TEST_F(FrequencyFile, SaveOpenSaveKeepsRowsAndBytesOnBothSidesOfEighteenRows) {
    // Counts on both sides of 9 and 18, plus empty and full tables.
    for (const int count : {0, 1, 9, 10, 17, 18, 19, 26, 27}) {
        SCOPED_TRACE(count);
        MemoryCellStore plan;
        for (int row = 1; row <= count; ++row) {
            SetRowText(plan, row, FormatFixed(PlanValue(row), 4));
        }
        SaveFrequencyList(plan, PathOf("first.cfg"), status_);
        const std::string first = ReadBytes(folder_ / "first.cfg");

        // Line 1 is L1 and line 10 is M1: up to 18 rows, L1 is row 10 and M1 row 1.
        const int l1_row = count > 18 ? 1 : 10;
        const int m1_row = count > 18 ? 10 : 1;
        // A row past count gives the placeholder line; count 1, for example, puts row 1 in M1 and
        // a placeholder in L1.
        auto line = [](char bank, int row, int count) {
            return bank + std::string("1:") +
                   (row <= count ? ToUtf8(FormatFixedWith(PlanValue(row), 4, u'.')) + ",A"
                                 : std::string("461.0000,U")) +
                   "\r\n";
        };
        EXPECT_EQ(first.substr(0, 15), line('L', l1_row, count));
        EXPECT_EQ(first.substr(9 * 15, 15), line('M', m1_row, count));

        MemoryCellStore reopened;
        OpenFrequencyList(reopened, PathOf("first.cfg"), status_);
        // Opening restores the plan's rows, and saving them again gives the first file's bytes.
        EXPECT_EQ(Rows(reopened), Rows(plan));
        SaveFrequencyList(reopened, PathOf("second.cfg"), status_);
        EXPECT_EQ(ReadBytes(folder_ / "second.cfg"), first);
    }
}

// ---- The exchange at the end of a read ----

// The lines "<bank><k>:<value>,A" for k = 1 to `channels`, the value of row `first_row` + k - 1.
std::string ActiveLines(char bank, int first_row, int channels) {
    // Line k gets PlanValue(first_row + k - 1), so ActiveLines('M', 10, 9) holds the values of
    // rows 10 to 18.
    std::string lines;
    for (int k = 1; k <= channels; ++k) {
        lines += bank + std::to_string(k) + ":" +
                 ToUtf8(FormatFixedWith(PlanValue(first_row + k - 1), 4, u'.')) + ",A\r\n";
    }
    return lines;
}

struct ExchangeCase {
    const char* name;
    std::string bytes;
    // Row read into (before any exchange) -> row that holds its value after the read.
    std::vector<std::pair<int, int>> rows;
    // exchanged means the observer must see one LowBanksExchanged call; error means the read must
    // raise ConversionError.
    bool exchanged;
    bool error;
};

// Derives from LocaleTest and is instantiated below with RZE_INSTANTIATE_FOR_BOTH_LOCALES;
// expected texts come from FormatFixed, so they follow the separators in force.
class ReadExchange : public testing::LocaleTest {
protected:
    TempFolder folder_;
};

class ExchangeRecorder final : public ReadObserver {
public:
    void LineRead(std::int64_t, const LineOutcome&) override {}
    // Counts the exchanges and ignores line outcomes.
    void LowBanksExchanged() override { ++exchanges; }
    int exchanges = 0;
};

// Pairs (r, r) for the rows first to last: read and left where they are.
std::vector<std::pair<int, int>> Stay(int first, int last) {
    std::vector<std::pair<int, int>> rows;
    for (int row = first; row <= last; ++row) {
        rows.emplace_back(row, row);
    }
    return rows;
}

// Pairs (r, r + 9) and (r + 9, r) for r from 1 to 9 whose rows were read.
std::vector<std::pair<int, int>> Exchanged(int l_rows, int m_rows) {
    // Exchanged(2, 0), for example, gives (1, 10) and (2, 11).
    std::vector<std::pair<int, int>> rows;
    for (int row = 1; row <= l_rows; ++row) {
        rows.emplace_back(row, row + 9);
    }
    for (int row = 10; row < 10 + m_rows; ++row) {
        rows.emplace_back(row, row - 9);
    }
    return rows;
}

template <typename T> std::vector<T> Joined(std::vector<T> a, const std::vector<T>& b) {
    // Takes a by value so it can append to the copy and return it.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_P(ReadExchange, ExchangesRowsOneToNineWithTenToEighteenAfterAWholeReadOfFewRows) {
    // Valid rows count across all banks: 1 + 9 + 9 = 19 means no exchange, while 2 + 9 = 11
    // exchanges the L rows and leaves bank H alone. A 900 MHz line adds no valid row, so 18 stays
    // 18.
    const ExchangeCase cases[] = {
        {"18 valid rows", ActiveLines('L', 1, 9) + ActiveLines('M', 10, 9), Exchanged(9, 9), true,
         false},
        {"19 valid rows",
         ActiveLines('L', 1, 9) + ActiveLines('M', 10, 9) + ActiveLines('H', 19, 1), Stay(1, 19),
         false, false},
        {"rows of bank H count as valid rows",
         ActiveLines('L', 1, 1) + ActiveLines('M', 10, 9) + ActiveLines('H', 19, 9),
         Joined(Stay(1, 1), Stay(10, 27)), false, false},
        {"rows of bank H stay", ActiveLines('L', 1, 2) + ActiveLines('H', 19, 9),
         Joined(Exchanged(2, 0), Stay(19, 27)), true, false},
        {"a line above 800 MHz sets no row",
         ActiveLines('L', 1, 9) + ActiveLines('M', 10, 9) + "H1:900,A\r\n", Exchanged(9, 9), true,
         false},
        {"an error keeps the rows where the lines put them",
         ActiveLines('L', 1, 2) + ActiveLines('M', 10, 1) + "M2:x,A\r\n",
         Joined(Stay(1, 2), Stay(10, 10)), false, true},
    };
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder_.path() / "in.cfg", c.bytes);
        MemoryCellStore store;
        NullStatusSink status;
        ExchangeRecorder recorder;
        // Only ConversionError counts as the expected error; any other exception fails the test.
        bool raised = false;
        try {
            ReadFreq(store, U16(folder_.path() / "in.cfg"), status, &recorder);
        } catch (const ConversionError&) {
            raised = true;
        }
        EXPECT_EQ(raised, c.error);
        EXPECT_EQ(recorder.exchanges, c.exchanged ? 1 : 0);
        std::vector<std::u16string> expected(27);
        for (const auto& [read_into, ends_in] : c.rows) {
            // Index ends_in - 1 holds the value of the row read into; rows that no pair names stay
            // empty.
            expected[static_cast<std::size_t>(ends_in - 1)] = FormatFixed(PlanValue(read_into), 4);
        }
        EXPECT_EQ(Rows(store), expected);
    }
}

RZE_INSTANTIATE_FOR_BOTH_LOCALES(ReadExchange);

} // namespace
} // namespace rze
