// The number routines on arbitrary text, under both separator pairs: LocaleStrToFloat raises
// nothing but its conversion error with the text as it stands without thousands separators,
// gives only finite values; NumericPrefix equals the prefix cut step by step, and StrToFloatOr
// (which never raises) equals LocaleStrToFloat of that prefix, or the default; StrToIntOrZero
// equals a plain parse of its digit run; FormatFixed with 4 decimals reads back to the same
// text.
//
// Input: a byte choosing the separators, eight bytes making a value from 100 to 1000, then the
// text (bytes as fuzz_support.h's TextFromBytes says).
#include "base/errors.h"
#include "base/number_separators.h"
#include "base/unicode.h"
#include "channel_plan/text_routines.h"
#include "fuzz_support.h"
#include "literal_algorithms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace rze::fuzz {
namespace {

// Past this magnitude the 18 significant digits that FormatFixed writes may round above the
// largest long double, and then rightly fail to read back.
constexpr long double kRoundTripLimit = 1e4931L;

std::u16string WithoutChar(std::u16string text, char16_t c) {
    std::erase(text, c);
    return text;
}

// LocaleStrToFloat, or nothing when it raises; any other exception escapes and stops the run.
std::optional<long double> TryLocaleStrToFloat(std::u16string_view text) {
    try {
        return LocaleStrToFloat(text);
    } catch (const ConversionError& error) {
        // The text as parsed, quoted whole up to 80 units, else by its first 80 (79 where the
        // 80th begins a surrogate pair) and an ellipsis.
        std::u16string quoted = WithoutChar(std::u16string(text), ThousandSeparatorChar());
        if (quoted.size() > 80) {
            const bool pair_at_cut = IsHighSurrogate(quoted[79]) && IsLowSurrogate(quoted[80]);
            quoted = quoted.substr(0, pair_at_cut ? 79 : 80) + u"\u2026";
        }
        const std::u16string expected = u"'" + quoted + u"' is not a valid floating point value";
        RZE_FUZZ_CHECK(error.message() == expected,
                       "text " + Show(text) + " message " + Show(error.message()));
        return std::nullopt;
    }
}

bool SameValue(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// FormatFixed(x, 4) reads back to a value that is written the same way.
void CheckRoundTrip(long double value) {
    const std::u16string text = FormatFixed(value, 4);
    const std::optional<long double> again = TryLocaleStrToFloat(text);
    if (!again) {
        RZE_FUZZ_CHECK(std::fabs(value) > kRoundTripLimit,
                       "FormatFixed gave " + Show(text) + " which does not read back");
        return;
    }
    RZE_FUZZ_CHECK(FormatFixed(*again, 4) == text, "FormatFixed gave " + Show(text) +
                                                       ", read back and written again " +
                                                       Show(FormatFixed(*again, 4)));
}

void CheckText(const std::u16string& text) {
    const std::string where = "text " + Show(text);

    const std::optional<long double> value = TryLocaleStrToFloat(text);
    if (value) {
        RZE_FUZZ_CHECK(std::isfinite(*value), where);
        CheckRoundTrip(*value);
    }

    const std::u16string prefix = LiteralNumericPrefix(text);
    RZE_FUZZ_CHECK(NumericPrefix(text) == prefix, where + " NumericPrefix gave " +
                                                      Show(NumericPrefix(text)) + " expected " +
                                                      Show(prefix));

    // StrToFloatOr against its rule: LocaleStrToFloat of the numeric prefix, cut here
    // step by step, with the default when that raises. A NaN default shows that the default was
    // taken.
    const long double got = StrToFloatOr(text, std::numeric_limits<long double>::quiet_NaN());
    const std::optional<long double> expected = TryLocaleStrToFloat(prefix);
    if (expected) {
        RZE_FUZZ_CHECK(SameValue(got, *expected), where + " StrToFloatOr differs from its rule");
    } else {
        RZE_FUZZ_CHECK(std::isnan(got), where + " StrToFloatOr did not give the default");
    }

    RZE_FUZZ_CHECK(StrToIntOrZero(text) == LiteralStrToIntOrZero(text),
                   where + " StrToIntOrZero gave " + std::to_string(StrToIntOrZero(text)) +
                       " expected " + std::to_string(LiteralStrToIntOrZero(text)));
}

} // namespace
} // namespace rze::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rze::fuzz;
    if (size < 9) {
        return 0;
    }
    ByteReader input(data, size);
    rze::SetNumberSeparators(SeparatorsFor(input.Byte()));
    std::uint64_t bits = 0;
    std::memcpy(&bits, input.Bytes(sizeof bits).data(), sizeof bits);
    // A value anywhere from 100 to 1000, the range of frequencies the table is given.
    const long double in_range =
        100.0L + 900.0L * static_cast<long double>(bits) / 18446744073709551615.0L;
    CheckRoundTrip(in_range);
    CheckText(TextFromBytes(input.Rest()));
    return 0;
}
