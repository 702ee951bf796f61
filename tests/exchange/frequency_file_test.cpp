#include "base/errors.h"
#include "base/number_separators.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "common/failing_file_ops.h"
#include "common/temp_folder.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"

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
using testing::ReadBytes;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

const fs::path kData = fs::path(RZE_TEST_DATA_DIR) / "exchange";
// The USA Standard preset as the editor saves it, shared with the tool's tests.
const fs::path kReferencePreset = fs::path(RZE_TEST_DATA_DIR) / "usa_standard.cfg";

class RecordingStatus final : public StatusSink {
public:
    void Stat(const std::u16string& text) override { texts.push_back(text); }
    std::vector<std::u16string> texts;
};

// Rows 1 to 27 from a list of texts; the rest stay empty.
void FillRows(CellStore& store, const std::vector<std::u16string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SetRowText(store, static_cast<int>(i) + 1, texts[i]);
    }
}

std::vector<std::u16string> Rows(const CellStore& store) {
    std::vector<std::u16string> rows;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        rows.push_back(RowText(store, row));
    }
    return rows;
}

// The 27 texts when the given rows (1-based) hold the given texts.
std::vector<std::u16string> Expected(std::initializer_list<std::pair<int, std::u16string>> set) {
    std::vector<std::u16string> rows(27);
    for (const auto& [row, text] : set) {
        rows[static_cast<std::size_t>(row - 1)] = text;
    }
    return rows;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// The message of the Error that the call raises, or "(none)".
template <typename Call> std::u16string MessageOf(Call call) {
    try {
        call();
    } catch (const Error& error) {
        return error.message();
    }
    return u"(none)";
}

class FrequencyFile : public ::testing::Test {
protected:
    void TearDown() override { SetNumberSeparators(NumberSeparators{}); }

    std::u16string PathOf(const std::string& name) const { return U16(folder_ / name); }

    // Reads a file of the given bytes into the table.
    void ReadBytesIntoTable(const std::string& bytes) {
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
    EXPECT_EQ(ReadBytes(folder_ / "usa.cfg"), ReadBytes(kReferencePreset));
    EXPECT_EQ(status_.texts, (std::vector<std::u16string>{u"Save frequencies to " + path,
                                                          u"Frequency list saved to " + path}));
}

TEST_F(FrequencyFile, SavesAnEmptyTableAsPlaceholders) {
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
        const long double value = 400.0L + row * 1.125L;
        texts.push_back(FormatFixed(value, 4));
        const char bank = row <= 9 ? 'L' : row <= 18 ? 'M' : 'H';
        lines.push_back(bank + std::to_string((row - 1) % 9 + 1) + ":" +
                        ToUtf8(FormatFixedWith(value, 4, u'.')) + ",A");
    }
    for (int k = 2; k <= 9; ++k) {
        lines.push_back("H" + std::to_string(k) + ":461.0000,U");
    }
    FillRows(store_, texts);
    SaveFrequencyList(store_, PathOf("19.cfg"), status_);
    EXPECT_EQ(ReadBytes(folder_ / "19.cfg"), CrLfLines(lines));

    MemoryCellStore reopened;
    OpenFrequencyList(reopened, PathOf("19.cfg"), status_);
    EXPECT_EQ(Rows(reopened), Rows(store_));
}

// ---- Reading ----

TEST_F(FrequencyFile, ReadsTheUSAStandardFileAndOpenPacksIt) {
    const std::u16string path = U16(kReferencePreset);
    ReadFreq(store_, path, status_);
    EXPECT_EQ(Rows(store_), Expected({{1, u"464.6000"},
                                      {2, u"464.6250"},
                                      {3, u"464.6500"},
                                      {4, u"464.7000"},
                                      {5, u"464.7250"},
                                      {6, u"464.7500"},
                                      {10, u"461.0250"},
                                      {11, u"461.0750"},
                                      {12, u"461.1000"},
                                      {13, u"461.1500"},
                                      {14, u"462.1250"},
                                      {15, u"462.3750"},
                                      {16, u"462.4000"},
                                      {17, u"464.5000"},
                                      {18, u"464.5500"}}));
    EXPECT_EQ(status_.texts, (std::vector<std::u16string>{u"Read frequencies from " + path,
                                                          u"Frequencies read from file " + path}));

    FillRows(store_, {u"left over"});
    OpenFrequencyList(store_, path, status_);
    EXPECT_EQ(Rows(store_), Expected({{1, u"464.6000"},
                                      {2, u"464.6250"},
                                      {3, u"464.6500"},
                                      {4, u"464.7000"},
                                      {5, u"464.7250"},
                                      {6, u"464.7500"},
                                      {7, u"461.0250"},
                                      {8, u"461.0750"},
                                      {9, u"461.1000"},
                                      {10, u"461.1500"},
                                      {11, u"462.1250"},
                                      {12, u"462.3750"},
                                      {13, u"462.4000"},
                                      {14, u"464.5000"},
                                      {15, u"464.5500"}}));
}

TEST_F(FrequencyFile, LineEndsCtrlZAndByteOrderMark) {
    // The saved preset with a last line that sets a row, so that losing it shows.
    std::string usa = ReadBytes(kReferencePreset);
    const std::string last_line = "H9:461.0000,U\r\n";
    ASSERT_TRUE(usa.ends_with(last_line));
    usa.replace(usa.size() - last_line.size(), last_line.size(), "H9:462.5000,A\r\n");
    ReadBytesIntoTable(usa);
    const auto with_cr_lf = Rows(store_);
    ASSERT_EQ(RowText(store_, kLastChannelRow), u"462.5000");

    std::string lf_only;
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
        {"Ctrl-Z before more lines", usa + "\x1A" + "H1:462.0,A\r\n"},
    };
    for (const auto& c : cases) {
        MemoryCellStore store;
        WriteBytes(folder_ / "in.cfg", c.bytes);
        ReadFreq(store, PathOf("in.cfg"), status_);
        EXPECT_EQ(Rows(store), with_cr_lf) << c.name;
    }
}

struct LineCase {
    std::string line;
    int row; // 0: the line sets nothing
    std::u16string text;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.line);
}

class ReadOneLine : public FrequencyFile, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ReadOneLine, SetsTheRowOrNothing) {
    ReadBytesIntoTable(GetParam().line + "\r\n");
    EXPECT_EQ(Rows(store_),
              GetParam().row == 0 ? Expected({}) : Expected({{GetParam().row, GetParam().text}}));
}

INSTANTIATE_TEST_SUITE_P(
    FrequencyFile, ReadOneLine,
    ::testing::Values(
        LineCase{"H9:462.5,a", 27, u"462.5000"},
        LineCase{"l1:461.025,A", 1, u"461.0250"}, // only capitals select a bank
        LineCase{"m1:461.025,A", 1, u"461.0250"}, LineCase{"M3:461.0000,U", 0, u""},
        LineCase{"L1:900,A", 0, u""}, LineCase{"L1:99.9999,A", 0, u""},
        LineCase{"L1:100,A", 1, u"100.0000"}, LineCase{"L1:800,A", 1, u"800.0000"},
        LineCase{";L1:461.025,A", 0, u""}, LineCase{"L12:461.025,A", 12, u"461.0250"},
        LineCase{"M0:461.025,A", 9, u"461.0250"}, LineCase{"M-5:461.025,A", 4, u"461.0250"},
        LineCase{"H10:461.025,A", 0, u""}, LineCase{"L0:461.025,A", 0, u""},
        LineCase{"H2147483647:461.025,A", 0, u""}, // no overflow of the row
        LineCase{"Mx:461.025,A", 9, u"461.0250"}, LineCase{"Lx:461.025,A", 0, u""},
        LineCase{"H10:abc,A", 0, u""}, // never parsed
        LineCase{"L1:461.0250", 0, u""}, LineCase{"L1:461.0250 A", 1, u"461.0250"},
        LineCase{"L1:461.0250\tA", 1, u"461.0250"}, LineCase{"L1: 461.0250,A", 1, u"461.0250"},
        LineCase{"L1:461.0250 ,A", 0, u""}, // the space ends the field
        LineCase{" \t L2:461.0250,A \t", 2, u"461.0250"},
        LineCase{"L1:4.610250e2,A", 1, u"461.0250"}, LineCase{"L1:461.02506,A", 1, u"461.0251"},
        // A file from a comma locale: the field ends at its decimal comma.
        LineCase{"L1:461,0250,A", 0, u""}, LineCase{"", 0, u""}));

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
    ReadBytesIntoTable("L1:461.025,A\r\nL1:462.5,A\r\nL2:462.5,U\r\n");
    EXPECT_EQ(Rows(store_), Expected({{1, u"462.5000"}, {2, u"second"}}));
}

TEST_F(FrequencyFile, AnErrorOnTheThirdLineKeepsTheFirstTwoAndSkipsPack) {
    const std::u16string path = U16(kData / "third_line_error.cfg");
    EXPECT_EQ(MessageOf([&] { OpenFrequencyList(store_, path, status_); }),
              u"'x' is not a valid floating point value");
    EXPECT_EQ(Rows(store_), Expected({{1, u"461.0250"}, {2, u"461.0750"}}));
    EXPECT_EQ(status_.texts, std::vector<std::u16string>{u"Read frequencies from " + path});

    WriteBytes(folder_ / "gap.cfg", "M1:461.0250,A\r\nL3:x,A\r\n");
    EXPECT_THROW(OpenFrequencyList(store_, PathOf("gap.cfg"), status_), ConversionError);
    EXPECT_EQ(Rows(store_), Expected({{10, u"461.0250"}})); // not packed to row 1
}

TEST_F(FrequencyFile, OpeningAMissingFileLeavesTheTableEmpty) {
    FillRows(store_, {u"461.0250"});
    const std::u16string path = PathOf("missing.cfg");
    EXPECT_EQ(MessageOf([&] { OpenFrequencyList(store_, path, status_); }), u"File not found");
    EXPECT_EQ(Rows(store_), Expected({}));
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
        try {
            OpenFrequencyList(store, PathOf("in.cfg"), status_);
        } catch (const ConversionError&) {
        }
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            const std::u16string text = RowText(store, row);
            EXPECT_TRUE(text.empty() || IsValidFreq(RowFreq(store, row))) << ToUtf8(text);
        }
    }
}

// ---- Failed saves ----

TEST_F(FrequencyFile, SavingOntoAReadOnlyFileIsRefused) {
    WriteBytes(folder_ / "ro.cfg", "old\r\n");
    fs::permissions(folder_ / "ro.cfg", fs::perms(0444));
    USAStandard(store_);
    const std::u16string path = PathOf("ro.cfg");
    EXPECT_EQ(MessageOf([&] { SaveFrequencyList(store_, path, status_); }), u"File access denied");
    EXPECT_EQ(ReadBytes(folder_ / "ro.cfg"), "old\r\n");
    EXPECT_EQ(status_.texts, std::vector<std::u16string>{u"Save frequencies to " + path});
}

TEST_F(FrequencyFile, AFailedWriteKeepsThePreviousFile) {
    // The third write reports a full disk.
    FailingFileOps disk(FailingFileOps::Step::kWrite, 3, ENOSPC);
    disk.bytes_per_write = 30;
    const std::string previous = ReadBytes(kReferencePreset);
    WriteBytes(folder_ / "plan.cfg", previous);
    FillRows(store_, {u"462.0000"});
    const std::u16string path = PathOf("plan.cfg");
    EXPECT_EQ(MessageOf([&] { SaveFrequencyList(store_, path, status_, disk); }), u"Disk full");
    EXPECT_EQ(ReadBytes(folder_ / "plan.cfg"), previous);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"plan.cfg"});
    EXPECT_EQ(status_.texts, std::vector<std::u16string>{u"Save frequencies to " + path});
}

// ---- Locales ----

struct LocalePair {
    const char* name;
    NumberSeparators save;
    NumberSeparators open;
};

void PrintTo(const LocalePair& pair, std::ostream* out) {
    *out << pair.name;
}

class FileAcrossLocales : public FrequencyFile, public ::testing::WithParamInterface<LocalePair> {};

TEST_P(FileAcrossLocales, SavedFileIsTheSameAndReopensWithTheSameFrequencies) {
    const long double values[] = {461.025L, 100.0L, 800.0L, 464.5501L, 462.1L};
    SetNumberSeparators(GetParam().save);
    std::vector<std::u16string> texts;
    for (const long double v : values) {
        texts.push_back(FormatFixed(v, 4));
    }
    FillRows(store_, texts);
    SaveFrequencyList(store_, PathOf("plan.cfg"), status_);
    const std::string bytes = ReadBytes(folder_ / "plan.cfg");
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

constexpr NumberSeparators kPoint{u'.', u','};
constexpr NumberSeparators kComma{u',', u'.'};

INSTANTIATE_TEST_SUITE_P(FrequencyFile, FileAcrossLocales,
                         ::testing::Values(LocalePair{"PointPoint", kPoint, kPoint},
                                           LocalePair{"CommaComma", kComma, kComma},
                                           LocalePair{"PointComma", kPoint, kComma},
                                           LocalePair{"CommaPoint", kComma, kPoint}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace rze
