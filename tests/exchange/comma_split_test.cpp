// Where "." is the decimal separator, the import splits a number at a comma between two digits,
// and names each text so split: how it was read, what became of each number, how to write one
// frequency; the rows its numbers filled carry that note. Where "," is the decimal separator,
// such a comma belongs to the number, and nothing needs a note.
#include "base/errors.h"
#include "base/number_separators.h"
#include "channel_plan/memory_cell_store.h"
#include "common/locale_fixture.h"
#include "common/table_rows.h"
#include "exchange/clipboard_import.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

using RowNote = ImportSummary::RowNote;

const std::u16string kOutside = u"(left out: outside 100 to 1000 MHz, the import's range)";
const std::u16string kBecause = u", because \",\" separates numbers here: ";
const std::u16string kGeneralAdvice =
    u"write each frequency with \".\" before its decimals and no \",\"";

struct SplitCase {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> rows;  // rows 1 on
    std::vector<std::u16string> notes; // in the order of the text
    std::vector<int> noted_rows;       // the rows that carry the notes, each with its text's
    std::vector<std::size_t> note_of;  // index into notes for each of noted_rows
};

void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

// 26 numbers that fill rows 1 to 26.
std::u16string TwentySixValues() {
    std::u16string text;
    for (int i = 0; i < 26; ++i) {
        text += u"4";
        text += static_cast<char16_t>(u'0' + i / 10);
        text += static_cast<char16_t>(u'0' + i % 10);
        text += u' ';
    }
    return text;
}

// The rows of TwentySixValues, then `last`.
std::vector<std::u16string> TwentySixRowsAnd(const std::u16string& last) {
    std::vector<std::u16string> rows;
    for (int i = 0; i < 26; ++i) {
        std::u16string row(1, u'4');
        row += static_cast<char16_t>(u'0' + i / 10);
        row += static_cast<char16_t>(u'0' + i % 10);
        row += u".0000";
        rows.push_back(std::move(row));
    }
    rows.push_back(last);
    return rows;
}

const std::u16string k462550 = u"\"462,550\" was read as 2 numbers, 462 and 550" + kBecause +
                               u"write one frequency as 462.550";

const SplitCase kCases[] = {
    {"BothNumbersPlaced", u"462,550", {u"462.0000", u"550.0000"}, {k462550}, {1, 2}, {0, 0}},
    {"TwoTextsOneNumberLeftOut",
     u"462,550\n461,025\n",
     {u"462.0000", u"550.0000", u"461.0000"},
     {k462550, u"\"461,025\" was read as 2 numbers, 461 and 25 " + kOutside + kBecause +
                   u"write one frequency as 461.025"},
     {1, 2, 3},
     {0, 0, 1}},
    {"BothLeftOutThousandsGrouped",
     u"1,000",
     {},
     {u"\"1,000\" was read as 2 numbers, 1 " + kOutside + u" and 0 " + kOutside + kBecause +
      u"write one frequency as 1000"},
     {},
     {}},
    {"TableFull",
     TwentySixValues() + u"462,550",
     TwentySixRowsAnd(u"462.0000"),
     {u"\"462,550\" was read as 2 numbers, 462 and 550 (left out: the table ends at row 27)" +
      kBecause + u"write one frequency as 462.550"},
     {27},
     {0}},
    {"NoOneFrequencyInIt",
     u"462,5,463,5",
     {u"462.0000", u"463.0000"},
     {u"\"462,5,463,5\" was read as 4 numbers, 462, 5 " + kOutside + u", 463 and 5 " + kOutside +
      kBecause + kGeneralAdvice},
     {1, 2},
     {0, 0}},
    {"CommaBeforeTheDecimals",
     u"1,234.5",
     {u"234.5000"},
     {u"\"1,234.5\" was read as 2 numbers, 1 " + kOutside + u" and 234.5" + kBecause +
      kGeneralAdvice},
     {1},
     {0}},
    {"ManyNumbersCounted",
     u"401,402,403,404,405,406,407",
     {u"401.0000", u"402.0000", u"403.0000", u"404.0000", u"405.0000", u"406.0000", u"407.0000"},
     {u"\"401,402,403,404,405,406,407\" was read as 7 numbers, 401, 402, 403, 404, 405 and 2 "
      u"more" +
      kBecause + kGeneralAdvice},
     {1, 2, 3, 4, 5, 6, 7},
     {0, 0, 0, 0, 0, 0, 0}},
    {"LongTextCut",
     u"461,4" + std::u16string(100, u'5') + u" 470",
     {u"461.0000", u"470.0000"},
     {u"\"461,4" + std::u16string(75, u'5') +
      u"\u2026\" was read as 2 numbers, 461 and "
      u"4.55555555555555556E+100 " +
      kOutside + kBecause + kGeneralAdvice},
     {1},
     {0}},
    // A comma after the decimals of its number separates it from the next: a list copied from a
    // CSV file.
    {"CommaAfterDecimals", u"461.025,462.55", {u"461.0250", u"462.5500"}, {}, {}, {}},
    {"CommaNotBetweenDigits",
     u"461, 025 461 ,025 461,,025 ,462,",
     {u"461.0000", u"461.0000", u"461.0000", u"462.0000"},
     {},
     {},
     {}},
};

class CommaSplitTest : public ::testing::TestWithParam<SplitCase> {
protected:
    void SetUp() override {
        saved_ = CurrentNumberSeparators();
        SetNumberSeparators(testing::kDot);
    }
    void TearDown() override { SetNumberSeparators(saved_); }

private:
    NumberSeparators saved_;
};

TEST_P(CommaSplitTest, NamesTheTextAndMarksItsRows) {
    const SplitCase& c = GetParam();
    MemoryCellStore store;
    const ImportSummary summary = ImportText(store, c.text);
    std::vector<std::u16string> rows = c.rows;
    rows.resize(kLastChannelRow);
    EXPECT_EQ(testing::Rows(store), rows);
    EXPECT_EQ(summary.comma_splits, c.notes.size());
    EXPECT_EQ(summary.comma_notes, c.notes);
    std::vector<RowNote> row_notes;
    for (std::size_t i = 0; i < c.noted_rows.size(); ++i) {
        row_notes.push_back({c.noted_rows[i], c.notes[c.note_of[i]]});
    }
    EXPECT_EQ(summary.row_notes, row_notes);

    // Fed one character at a time, the import gives each note once its text is read.
    MemoryCellStore streamed;
    std::vector<std::u16string> told;
    TextImport import(streamed, {},
                      [&told](std::int64_t, const std::u16string& note) { told.push_back(note); });
    for (const char16_t ch : c.text) {
        import.Add(std::u16string_view(&ch, 1));
    }
    import.Finish();
    EXPECT_EQ(told, c.notes);
    EXPECT_EQ(import.Summary().row_notes, row_notes);
}

INSTANTIATE_TEST_SUITE_P(Texts, CommaSplitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommaSplitSummary, SaysTheFirstNotesAndCountsTheRest) {
    const NumberSeparators saved = CurrentNumberSeparators();
    SetNumberSeparators(testing::kDot);
    MemoryCellStore store;
    const ImportSummary summary = ImportText(store, u"461,1 462,2 463,3 464,4 465,5");
    EXPECT_EQ(summary.comma_splits, 5u);
    const auto note = [](int n) {
        const std::u16string digit(1, static_cast<char16_t>(u'0' + n));
        return u"\"46" + digit + u"," + digit + u"\" was read as 2 numbers, 46" + digit + u" and " +
               digit +
               u" (left out: outside 100 to 1000 MHz, the import's range), because \",\" separates "
               u"numbers "
               u"here: write one frequency as 46" +
               digit + u"." + digit;
    };
    EXPECT_EQ(
        ImportSummaryText(summary),
        u"Imported 5 values; 5 values left out: outside 100 to 1000 MHz, the import's range; " +
            note(1) + u"; " + note(2) + u"; " + note(3) +
            u"; 2 more texts with a comma between digits were read as several numbers");
    SetNumberSeparators(saved);
}

// Where "," is the decimal separator a comma between digits is the number's own, as the text
// meant it: nothing was split, and nothing is named.
TEST(CommaSplitWhereCommaIsDecimal, NothingIsNamed) {
    const NumberSeparators saved = CurrentNumberSeparators();
    SetNumberSeparators(testing::kComma);
    for (const SplitCase& c : kCases) {
        MemoryCellStore store;
        try {
            const ImportSummary summary = ImportText(store, c.text);
            EXPECT_EQ(summary.comma_splits, 0u) << c.name;
            EXPECT_TRUE(summary.row_notes.empty()) << c.name;
            EXPECT_EQ(ImportSummaryText(summary).find(u"was read as"), std::u16string::npos)
                << c.name;
        } catch (const Error&) {
            // "462,5,463,5" is no number there.
        }
    }
    MemoryCellStore store;
    const ImportSummary summary = ImportText(store, u"462,550");
    EXPECT_EQ(RowText(store, 1), u"462,5500");
    EXPECT_EQ(ImportSummaryText(summary), u"Imported 1 value");
    SetNumberSeparators(saved);
}

} // namespace
} // namespace rze
