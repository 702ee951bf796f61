// The import of numbers from copied text, on arbitrary text under both separator pairs: it
// raises nothing but the conversion error, for a token free of separators, and then leaves the
// table as it was; otherwise the rows filled are rows 1 to k, each a number from 100 to 1000
// written as FrequencyText writes it (four decimals, or more where it has them). For texts of
// moderate length, the rows and the error are those of the import done with the plain token and
// replacement rules.
//
// Input: a byte choosing the separators, then the text (bytes as TextFromBytes says).
#include "base/errors.h"
#include "base/number_separators.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/frequency_text.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "exchange/clipboard_import.h"
#include "fuzz_support.h"
#include "literal_algorithms.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rze::fuzz {
namespace {

constexpr std::size_t kLiteralLimit = 2048;

const std::u16string kErrorTail = u"' is not a valid floating point value";
const std::u16string kBefore = u"left from before";

// What an import leaves: the texts of rows 1 to 27 and the text of the error, if one was raised.
struct Outcome {
    std::vector<std::u16string> rows;
    std::optional<std::u16string> error;
};

// The separators that the import turns into spaces before it cuts tokens. Where the comma is
// the decimal separator, a comma stays only between two digits.
bool IsReplacedSeparator(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u';' ||
           (c == u',' && DecimalSeparatorChar() != u',');
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The import as its steps read, with the plain replacement and token rules.
Outcome LiteralImport(std::u16string_view clipboard) {
    std::u16string text(clipboard.substr(0, clipboard.find(u'\0')));
    if (DecimalSeparatorChar() == u',') {
        const std::u16string before = text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool between_digits =
                i > 0 && i + 1 < text.size() && IsDigit(before[i - 1]) && IsDigit(before[i + 1]);
            if (text[i] == u',' && !between_digits) {
                text[i] = u' ';
            }
        }
    }
    std::vector<std::u16string_view> separators = {u"\t", u"\n", u"\r", u";"};
    if (DecimalSeparatorChar() != u',') {
        separators.insert(separators.begin(), u",");
    }
    // Each replacement here keeps or shrinks the text and makes one step per occurrence, so the
    // text's own length bounds both, and the replacement always gives a result.
    for (const std::u16string_view separator : separators) {
        text = LiteralReplaceAll(text, separator, u" ", text.size(), text.size()).value();
    }
    text = Trim(LiteralReplaceAll(text, u"  ", u" ", text.size(), text.size()).value());

    Outcome outcome;
    outcome.rows.assign(kLastChannelRow, u"");
    int row = kFirstChannelRow;
    while (!text.empty()) {
        const std::u16string token = LiteralExtractToken(text, u" ");
        long double value = 0;
        try {
            value = LocaleStrToFloat(token);
        } catch (const ConversionError& error) {
            // Nothing of the text reaches the table.
            outcome.rows.assign(kLastChannelRow, kBefore);
            outcome.error = error.message();
            return outcome;
        }
        if (row <= kLastChannelRow && value >= 100 && value <= 1000) {
            outcome.rows[static_cast<std::size_t>(row - 1)] = FrequencyText(value);
            ++row;
        }
    }
    return outcome;
}

Outcome Import(std::u16string_view clipboard) {
    MemoryCellStore store;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        SetRowText(store, row, kBefore);
    }
    Outcome outcome;
    try {
        ImportText(store, clipboard);
    } catch (const ConversionError& error) {
        outcome.error = error.message();
    }
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        outcome.rows.push_back(RowText(store, row));
    }
    return outcome;
}

void CheckImport(const std::u16string& clipboard) {
    const std::string where = "clipboard " + Show(clipboard);
    const Outcome outcome = Import(clipboard);

    bool filled = true;
    for (std::size_t i = 0; i < outcome.rows.size() && !outcome.error; ++i) {
        const std::u16string& text = outcome.rows[i];
        const std::string row = where + " row " + std::to_string(i + 1) + " " + Show(text);
        if (text.empty()) {
            filled = false;
            continue;
        }
        RZE_FUZZ_CHECK(filled, row + " follows an empty row");
        const long double value = LocaleStrToFloat(text);
        RZE_FUZZ_CHECK(value >= 100 && value <= 1000, row);
        RZE_FUZZ_CHECK(FrequencyText(value) == text, row + " is not written as FrequencyText");
    }

    if (outcome.error) {
        for (const std::u16string& text : outcome.rows) {
            RZE_FUZZ_CHECK(text == kBefore, where + " a failed import changed the table");
        }
        const std::u16string& message = *outcome.error;
        const bool framed = message.size() >= kErrorTail.size() + 1 && message.front() == u'\'' &&
                            message.ends_with(kErrorTail);
        RZE_FUZZ_CHECK(framed, where + " message " + Show(message));
        // Tokens are cut after the separators became spaces (a quoted token may hold spaces),
        // from the text before its first NUL.
        const std::u16string_view token(message.data() + 1, message.size() - 1 - kErrorTail.size());
        for (const char16_t c : token) {
            RZE_FUZZ_CHECK(c != u'\0' && !IsReplacedSeparator(c), where + " token " + Show(token));
        }
    }

    if (clipboard.size() <= kLiteralLimit) {
        const Outcome expected = LiteralImport(clipboard);
        RZE_FUZZ_CHECK(outcome.rows == expected.rows, where + " rows differ from the rule");
        RZE_FUZZ_CHECK(outcome.error == expected.error,
                       where + " error " + Show(outcome.error.value_or(u"(none)")) + " expected " +
                           Show(expected.error.value_or(u"(none)")));
    }
}

} // namespace
} // namespace rze::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rze::fuzz;
    if (size < 1) {
        return 0;
    }
    ByteReader input(data, size);
    rze::SetNumberSeparators(SeparatorsFor(input.Byte()));
    CheckImport(TextFromBytes(input.Rest()));
    return 0;
}
