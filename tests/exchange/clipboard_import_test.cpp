#include "base/errors.h"
#include "base/number_separators.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/decimal_parse.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "common/locale_fixture.h"
#include "common/table_rows.h"
#include "exchange/clipboard_import.h"

#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace rze {
namespace {

class ImportTest : public testing::LocaleTest {
protected:
    void SetUp() override {
        LocaleTest::SetUp();
        FillOld();
    }
    void FillOld() {
        for (int row = 1; row <= kLastChannelRow; ++row) {
            SetRowText(store_, row, u"old");
        }
    }
    char16_t Decimal() const { return GetParam().decimal; }

    void ExpectRows(const std::vector<std::u16string>& rows) const {
        for (int row = 1; row <= kLastChannelRow; ++row) {
            const std::u16string expected =
                row <= static_cast<int>(rows.size()) ? Localized(rows[row - 1]) : u"";
            EXPECT_EQ(RowText(store_, row), expected) << "row " << row;
        }
    }

    MemoryCellStore store_;
};

TEST_P(ImportTest, EverySeparatorKindSplitsNumbers) {
    // Where the comma is the decimal separator it cannot also separate numbers.
    const std::u16string comma = Decimal() == u',' ? u"" : u",";
    const std::u16string text = Localized(u"461.025") + comma + u" " + Localized(u"462.5") +
                                u"; 463\r\n" + Localized(u"464.1") + u"\t465";
    ImportText(store_, text);
    ExpectRows({u"461.0250", u"462.5000", u"463.0000", u"464.1000", u"465.0000"});
}

TEST_P(ImportTest, KeepsOnlyValuesFrom100To1000) {
    ImportText(store_, Localized(u"50 461.025 900 1200 100 1000 99.99 1000.01 1e3"));
    ExpectRows({u"461.0250", u"900.0000", u"100.0000", u"1000.0000", u"1000.0000"});
}

// A number with more decimals than the file keeps is placed with them, so that the table marks
// the rounding Save will make rather than make it unseen.
TEST_P(ImportTest, DecimalsBeyondTheFourthArePlacedAsCopied) {
    ImportText(store_, Localized(u"470.00625 461.025000 461.02500001"));
    ExpectRows({u"470.00625", u"461.0250", u"461.02500001"});
}

TEST_P(ImportTest, EmptyTextEmptiesTheTable) {
    ImportText(store_, u"");
    ExpectRows({});
    FillOld();
    ImportText(store_, u" \r\n\t;; ");
    ExpectRows({});
}

TEST_P(ImportTest, TextAfterNulIsIgnored) {
    ImportText(store_, std::u16string(u"461 462") + u'\0' + u"463");
    ExpectRows({u"461.0000", u"462.0000"});
}

TEST_P(ImportTest, TokenThatIsNotANumberLeavesTheTableAsItWas) {
    try {
        ImportText(store_, u"461 abc 462");
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), u"'abc' is not a valid floating point value");
    }
    for (int row = 1; row <= kLastChannelRow; ++row) {
        EXPECT_EQ(RowText(store_, row), u"old") << "row " << row;
    }
}

TEST_P(ImportTest, QuotedValueIsNotANumber) {
    EXPECT_THROW(ImportText(store_, u"\"461\""), ConversionError);
}

TEST_P(ImportTest, ValuesBeyondRow27AreParsedButNotStored) {
    std::u16string text;
    std::vector<std::u16string> rows;
    for (int i = 0; i < 30; ++i) {
        // Appended piece by piece: GCC 12 misreads a literal + a temporary string as overlapping
        // when optimising.
        text += u'4';
        text += static_cast<char16_t>(u'0' + i / 10);
        text += static_cast<char16_t>(u'0' + i % 10);
        text += u'\n';
        if (i < kLastChannelRow) {
            rows.push_back(text.substr(text.size() - 4, 3) + u".0000");
        }
    }
    ImportText(store_, text);
    ExpectRows(rows);

    EXPECT_THROW(ImportText(store_, text + u"x"), ConversionError);
    ExpectRows(rows);
}

// Where the comma is the decimal separator it belongs to the number, and the full stop, the
// thousands separator there, joins digits; elsewhere the comma splits numbers.
TEST_P(ImportTest, CommaAndFullStopFollowTheLocale) {
    ImportText(store_, u"461,025 1,000");
    if (Decimal() == u',') {
        ExpectRows({u"461.0250"});
    } else {
        ExpectRows({u"461.0000"});
    }
    ImportText(store_, u"461.025 462");
    if (Decimal() == u',') {
        ExpectRows({u"462.0000"});
    } else {
        ExpectRows({u"461.0250", u"462.0000"});
    }
}

// Where the comma is the decimal separator, only a comma between two digits belongs to a number;
// elsewhere every comma separates numbers.
struct CommaCase {
    std::u16string text;
    std::vector<std::u16string> point_rows; // "." decimal separator
    std::vector<std::u16string> comma_rows; // "," decimal separator, written here with "."
    std::u16string comma_error;             // the token refused there, if any
};

TEST_P(ImportTest, CommaBetweenDigitsIsTheDecimalSeparatorOnlyWhereItIsOne) {
    const CommaCase cases[] = {
        {u"461,025, 462,125",
         {u"461.0000", u"462.0000", u"125.0000"},
         {u"461.0250", u"462.1250"},
         {}},
        {u",,; ,", {}, {}, {}},
        {u",461,5;462,", {u"461.0000", u"462.0000"}, {u"461.5000", u"462.0000"}, {}},
        {u"461, 025\t463 ,5", {u"461.0000", u"463.0000"}, {u"461.0000", u"463.0000"}, {}},
        {u"1,000 461,,5", {u"461.0000"}, {u"461.0000"}, {}},
        // No blank after the separating comma: the four digit groups make one token.
        {u"461,025,462,125", {u"461.0000", u"462.0000", u"125.0000"}, {}, u"461,025,462,125"},
    };
    for (const CommaCase& c : cases) {
        FillOld();
        const bool comma = Decimal() == u',';
        if (comma && !c.comma_error.empty()) {
            try {
                ImportText(store_, c.text);
                ADD_FAILURE() << "no error for " << ::testing::PrintToString(c.text);
            } catch (const ConversionError& error) {
                EXPECT_EQ(error.message(),
                          u"'" + c.comma_error + u"' is not a valid floating point value");
            }
            EXPECT_EQ(RowText(store_, 1), u"old");
            continue;
        }
        ImportText(store_, c.text);
        SCOPED_TRACE(::testing::PrintToString(c.text));
        ExpectRows(comma ? c.comma_rows : c.point_rows);
    }
}

// A token longer than any number ends the import with an error that names it, counting the
// tokens of the text, wherever it stands and however it is quoted, and the table stays as it
// was; blanks between tokens are not part of any token.
TEST_P(ImportTest, OverlongTokenIsNamed) {
    const std::u16string digits(kMaxImportTokenLength, u'4');
    const std::u16string too_large =
        u"'" + digits.substr(0, 80) + u"\u2026' is not a valid floating point value";
    struct Case {
        std::u16string text;
        std::u16string error;             // empty: none
        std::vector<std::u16string> rows; // when there is no error
    } const cases[] = {
        {u"461 " + digits + u" 462", too_large, {}}, // long enough, but too large
        {u"461 " + digits + u"5 462", u"Number 2 is longer than 65536 characters", {}},
        {u"'" + digits + u"5' 461", u"Number 1 is longer than 65536 characters", {}},
        {u"461\t\t" + std::u16string(10 * kMaxImportTokenLength, u' ') + u"462",
         u"",
         {u"461.0000", u"462.0000"}},
    };
    for (const Case& c : cases) {
        FillOld();
        std::u16string error;
        try {
            ImportText(store_, c.text);
        } catch (const Error& e) {
            error = e.message();
        }
        EXPECT_EQ(error, c.error) << c.text.size();
        if (c.error.empty()) {
            ExpectRows(c.rows);
        } else {
            EXPECT_EQ(RowText(store_, 1), u"old");
        }
    }
}

RZE_INSTANTIATE_FOR_BOTH_LOCALES(ImportTest);

// The import cut one character at a time agrees with the rule as its steps read (separators
// to spaces, runs of spaces to one, trim, then ExtractToken again and again), on random texts
// made of the characters that matter, given whole and in random pieces.
class ImportAgreesWithTheStepwiseRule : public testing::LocaleTest {
protected:
    struct Outcome {
        std::vector<std::u16string> rows;
        std::u16string error;
        bool operator==(const Outcome&) const = default;
    };

    // Every row of a table before the import.
    static void FillOld(CellStore& store) {
        for (int row = 1; row <= kLastChannelRow; ++row) {
            SetRowText(store, row, u"old");
        }
    }

    Outcome Stepwise(std::u16string_view clipboard) {
        MemoryCellStore store;
        FillOld(store);
        std::u16string text(clipboard.substr(0, clipboard.find(u'\0')));
        if (DecimalSeparatorChar() != u',') {
            text = ReplaceAllText(text, u",", u" ");
        } else {
            const std::u16string original = text;
            for (std::size_t i = 0; i < text.size(); ++i) {
                const bool between_digits = i > 0 && i + 1 < text.size() &&
                                            IsDecimalDigit(original[i - 1]) &&
                                            IsDecimalDigit(original[i + 1]);
                if (text[i] == u',' && !between_digits) {
                    text[i] = u' ';
                }
            }
        }
        for (const std::u16string_view separator : {u"\t", u"\n", u"\r", u";"}) {
            text = ReplaceAllText(text, separator, u" ");
        }
        text = Trim(ReplaceAllText(text, u"  ", u" "));
        Outcome outcome;
        std::vector<std::u16string> rows;
        try {
            std::u16string_view rest = text;
            while (!rest.empty()) {
                const long double value = LocaleStrToFloat(ExtractToken(rest, u" "));
                if (rows.size() < std::size_t{kLastChannelRow} && value >= 100 && value <= 1000) {
                    rows.push_back(FormatFixed(value, 4));
                }
            }
            ClearAll(store);
            int row = 1;
            for (const std::u16string& row_text : rows) {
                SetRowText(store, row++, row_text);
            }
        } catch (const Error& error) {
            outcome.error = error.message();
        }
        outcome.rows = testing::Rows(store);
        return outcome;
    }

    template <typename Run> Outcome Imported(Run run) {
        MemoryCellStore store;
        FillOld(store);
        Outcome outcome;
        try {
            run(store);
        } catch (const Error& error) {
            outcome.error = error.message();
        }
        outcome.rows = testing::Rows(store);
        return outcome;
    }
};

TEST_P(ImportAgreesWithTheStepwiseRule, OnRandomTexts) {
    static constexpr char16_t kAlphabet[] = {u'4',  u'6',  u'1', u'.',  u',',  u' ',  u' ',  u'\t',
                                             u'\n', u'\r', u';', u'\'', u'"',  u'\f', u'\0', u'x',
                                             u'e',  u'-',  u'0', u'9',  u'\v', u'5',  u'2'};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kAlphabet) - 1);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int round = 0; round < 20000; ++round) {
        std::u16string text;
        for (std::size_t i = length(random); i > 0; --i) {
            text += kAlphabet[pick(random)];
        }
        const Outcome expected = Stepwise(text);
        EXPECT_EQ(Imported([&](CellStore& store) { ImportText(store, text); }), expected)
            << ::testing::PrintToString(text);
        const std::size_t cut = text.empty() ? 0 : random() % (text.size() + 1);
        EXPECT_EQ(Imported([&](CellStore& store) {
                      TextImport import(store);
                      import.Add(std::u16string_view(text).substr(0, cut));
                      import.Add(std::u16string_view(text).substr(cut));
                      import.Finish();
                  }),
                  expected)
            << ::testing::PrintToString(text) << " cut at " << cut;
        if (HasFailure()) {
            return;
        }
    }
}

RZE_INSTANTIATE_FOR_BOTH_LOCALES(ImportAgreesWithTheStepwiseRule);

} // namespace
} // namespace rze
