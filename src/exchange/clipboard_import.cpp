#include "clipboard_import.h"

#include "base/number_separators.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"

#include <string>
#include <string_view>

namespace rze {

namespace {

constexpr long double kLowestImported = 100.0L;
constexpr long double kHighestImported = 1000.0L;

// The text with every run of separators turned into one space, trimmed.
std::u16string SeparateBySpaces(std::u16string_view text) {
    std::u16string result(text.substr(0, text.find(u'\0')));
    // Where the comma is the decimal separator it belongs to the numbers.
    if (DecimalSeparatorChar() != u',') {
        result = ReplaceAllText(result, u",", u" ");
    }
    for (const std::u16string_view separator : {u"\t", u"\n", u"\r", u";"}) {
        result = ReplaceAllText(result, separator, u" ");
    }
    return Trim(ReplaceAllText(result, u"  ", u" "));
}

} // namespace

void ImportText(CellStore& store, std::u16string_view text) {
    ClearAll(store);
    const std::u16string separated = SeparateBySpaces(text);
    std::u16string_view rest = separated;
    int row = kFirstChannelRow;
    while (!rest.empty()) {
        const std::u16string token = ExtractToken(rest, u" ");
        const long double value = LocaleStrToFloat(token);
        if (IntInRange(row, kFirstChannelRow, kLastChannelRow) &&
            FloatInRange(value, kLowestImported, kHighestImported)) {
            SetRowText(store, row, FormatFixed(value, 4));
            ++row;
        }
    }
}

} // namespace rze
