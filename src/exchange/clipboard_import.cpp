#include "clipboard_import.h"

#include "base/number_separators.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/decimal_parse.h"
#include "channel_plan/text_routines.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rze {

namespace {

constexpr long double kLowestImported = 100.0L;
constexpr long double kHighestImported = 1000.0L;

// Where the comma is the decimal separator, a comma between two digits belongs to the number;
// every other comma separates numbers.
std::u16string CommasAsSpaces(std::u16string_view text) {
    if (DecimalSeparatorChar() != u',') {
        return ReplaceAllText(text, u",", u" ");
    }
    std::u16string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (result[i] == u',' && !(i > 0 && i + 1 < result.size() && IsDecimalDigit(text[i - 1]) &&
                                   IsDecimalDigit(text[i + 1]))) {
            result[i] = u' ';
        }
    }
    return result;
}

// The text with every run of separators turned into one space, trimmed.
std::u16string SeparateBySpaces(std::u16string_view text) {
    std::u16string result = CommasAsSpaces(text.substr(0, text.find(u'\0')));
    for (const std::u16string_view separator : {u"\t", u"\n", u"\r", u";"}) {
        result = ReplaceAllText(result, separator, u" ");
    }
    return Trim(ReplaceAllText(result, u"  ", u" "));
}

} // namespace

void ImportText(CellStore& store, std::u16string_view text) {
    const std::u16string separated = SeparateBySpaces(text);
    // Every token is read before the table changes, so that a token that is not a number
    // leaves the table as it was.
    std::vector<std::u16string> rows;
    std::u16string_view rest = separated;
    while (!rest.empty()) {
        const std::u16string token = ExtractToken(rest, u" ");
        const long double value = LocaleStrToFloat(token);
        // Values after the 27th in the range are read, and dropped.
        if (rows.size() < std::size_t{kLastChannelRow} &&
            FloatInRange(value, kLowestImported, kHighestImported)) {
            rows.push_back(FormatFixed(value, 4));
        }
    }
    ClearAll(store);
    int row = kFirstChannelRow;
    for (const std::u16string& row_text : rows) {
        SetRowText(store, row++, row_text);
    }
}

} // namespace rze
