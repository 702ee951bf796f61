#include "base/errors.h"
#include "base/number_separators.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/locale_fixture.h"
#include "channel_plan/memory_cell_store.h"
#include "exchange/clipboard_import.h"

#include <gtest/gtest.h>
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

RZE_INSTANTIATE_FOR_BOTH_LOCALES(ImportTest);

} // namespace
} // namespace rze
