// Lines far longer than any frequency line: blanks around a line cost nothing, a comment may be
// of any length, and any other line longer than kMaxLineLength ends the read with an error
// that names it.
#include "base/errors.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "common/temp_folder.h"
#include "exchange/frequency_file.h"
#include "exchange/status_sink.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace rze {
namespace {

using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

constexpr std::size_t kMillion = 1000 * 1000;

std::string Repeated(std::size_t count, char c) {
    return std::string(count, c);
}

struct LongLineCase {
    const char* name;
    std::string bytes;
    // The rows set, the others stay empty. A read that reaches the end with one valid row
    // exchanges rows 1 to 9 with rows 10 to 18; one ended by an error keeps them in place.
    std::map<int, std::u16string> rows;
    std::u16string error; // the read's error, empty for none
};

void PrintTo(const LongLineCase& c, std::ostream* out) {
    *out << c.name;
}

class LongLine : public ::testing::TestWithParam<LongLineCase> {};

TEST_P(LongLine, ReadsAsTheLengthRuleSays) {
    const LongLineCase& c = GetParam();
    TempFolder folder;
    WriteBytes(folder / "long.cfg", c.bytes);
    MemoryCellStore store;
    NullStatusSink status;
    std::u16string error;
    try {
        ReadFreq(store, U16(folder / "long.cfg"), status);
    } catch (const Error& e) {
        error = e.message();
    }
    EXPECT_EQ(error, c.error);
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const auto set = c.rows.find(row);
        EXPECT_EQ(RowText(store, row), set == c.rows.end() ? u"" : set->second) << "row " << row;
    }
}

const std::string kFront = "L1:461.025,A";

INSTANTIATE_TEST_SUITE_P(
    FrequencyFile, LongLine,
    ::testing::Values(
        LongLineCase{"BlanksAfterTheLine",
                     kFront + Repeated(kMillion, ' ') + "\r\n",
                     {{10, u"461.0250"}},
                     u""},
        LongLineCase{"BlanksBeforeTheLine",
                     Repeated(kMillion, '\0') + "\tL2:462,A\r\n",
                     {{11, u"462.0000"}},
                     u""},
        LongLineCase{
            "OnlyBlanks", Repeated(3 * kMillion, '\0') + "\r\nL3:463,A", {{12, u"463.0000"}}, u""},
        LongLineCase{"LongComment",
                     "; " + Repeated(kMillion, 'x') + "\nL4:464,A\n",
                     {{13, u"464.0000"}},
                     u""},
        // A tail without a space or a tab keeps the comma as the end of the frequency field.
        LongLineCase{"JustShortEnough",
                     kFront + Repeated(kMaxLineLength - kFront.size(), 'x'),
                     {{10, u"461.0250"}},
                     u""},
        LongLineCase{"OneTooMany",
                     kFront + Repeated(kMaxLineLength - kFront.size() + 1, 'x'),
                     {},
                     u"Line 1 is longer than 65536 characters"},
        // Blanks inside the line count; those at its ends do not.
        LongLineCase{"BlanksInside",
                     "L1:461,A\r\n  L5:" + Repeated(kMaxLineLength, ' ') + "465,A  \r\nL6:466,A",
                     {{1, u"461.0000"}},
                     u"Line 2 is longer than 65536 characters"},
        LongLineCase{"LongDigitField",
                     "L2:462,A\nL3:" + Repeated(kMillion, '4') + ",A\nL4:1,A",
                     {{2, u"462.0000"}},
                     u"Line 2 is longer than 65536 characters"},
        LongLineCase{"OutOfRangeRowIsNoExcuse",
                     "H10:" + Repeated(kMillion, '4'),
                     {},
                     u"Line 1 is longer than 65536 characters"}),
    [](const auto& info) { return info.param.name; });

// The reader keeps at most the asked length of a line, trimmed or not.
TEST(TextFileReaderLimit, KeepsTheStartOfALongLine) {
    TempFolder folder;
    WriteBytes(folder / "f.txt", "  abcdef  \r\n  ab  \r\n" + Repeated(100, ' '));
    struct Case {
        bool trim;
        std::size_t limit;
        std::u16string first;
        LineRead first_read;
        std::u16string second;
        LineRead second_read;
    } const cases[] = {
        {true, 6, u"abcdef", LineRead::kWhole, u"ab", LineRead::kWhole},
        {true, 5, u"abcde", LineRead::kCut, u"ab", LineRead::kWhole},
        {false, 10, u"  abcdef  ", LineRead::kWhole, u"  ab  ", LineRead::kWhole},
        {false, 4, u"  ab", LineRead::kCut, u"  ab", LineRead::kCut},
    };
    for (const Case& c : cases) {
        TextFileReader reader(U16(folder / "f.txt"));
        std::u16string line;
        EXPECT_EQ(reader.ReadLine(line, c.limit, c.trim), c.first_read);
        EXPECT_EQ(line, c.first);
        EXPECT_EQ(reader.ReadLine(line, c.limit, c.trim), c.second_read);
        EXPECT_EQ(line, c.second);
        // The last line, blanks without a line end, is there too.
        EXPECT_EQ(reader.ReadLine(line, c.limit, c.trim),
                  c.trim || c.limit >= 100 ? LineRead::kWhole : LineRead::kCut);
        EXPECT_EQ(reader.ReadLine(line, c.limit, c.trim), LineRead::kEnd);
    }
}

} // namespace
} // namespace rze
