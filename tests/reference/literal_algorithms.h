#pragma once

#include "base/number_separators.h"
#include "channel_plan/text_routines.h"

#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The token, replacement, leading-run and integer rules written as plainly as possible, with no
// care for speed: the routines of text_routines.h are checked against them by the tests and the
// fuzz targets.
namespace rze {

// ExtractToken step by step: trim, quotes, then the first delimiter of D found anywhere in S.
inline std::u16string LiteralExtractToken(std::u16string& s, std::u16string_view delimiters) {
    const std::u16string d(delimiters.empty() ? kDefaultTokenDelimiters : delimiters);
    s = Trim(s);
    if (s.empty()) {
        return {};
    }
    if (s[0] == u'"' || s[0] == u'\'') {
        const char16_t quote = s[0];
        s.erase(0, 1);
        const std::size_t p = s.find(quote);
        std::u16string token;
        if (p == std::u16string::npos) {
            token = s;
            s.clear();
        } else if (p == 0 && quote == u'"') {
            token = u"\"\"";
            s.erase(0, 2);
        } else if (p == 0) {
            s.erase(0, 1);
        } else {
            token = u"\"" + s.substr(0, p) + u"\"";
            s.erase(0, p + 2);
        }
        return token;
    }
    std::size_t p = std::u16string::npos;
    for (const char16_t delimiter : d) {
        p = s.find(delimiter);
        if (p != std::u16string::npos) {
            break;
        }
    }
    std::u16string token;
    if (p == std::u16string::npos) {
        token = s;
        s.clear();
    } else {
        token = s.substr(0, p);
        s.erase(0, p + 1);
    }
    return token;
}

// Replacement from the start again and again. Some rules make the text grow very fast or take
// very many steps: the result is nothing when the text grows past max_length or more than
// max_steps replacements are made.
inline std::optional<std::u16string>
LiteralReplaceAll(std::u16string s, std::u16string_view old_text, std::u16string_view new_text,
                  std::size_t max_length = 2000, std::size_t max_steps = 100000) {
    if (old_text.empty() || new_text.find(old_text) != std::u16string_view::npos) {
        return s;
    }
    std::size_t steps = 0;
    for (std::size_t p = s.find(old_text); p != std::u16string::npos; p = s.find(old_text)) {
        s.replace(p, old_text.size(), new_text);
        if (s.size() > max_length || ++steps > max_steps) {
            return std::nullopt;
        }
    }
    return s;
}

// A leading run step by step: trim, erase every thousands separator (0 stands for none), then
// keep characters from the front while `keep` accepts them.
template <typename Keep> std::u16string LiteralLeadingRun(std::u16string_view s, Keep keep) {
    std::u16string text = Trim(s);
    if (ThousandSeparatorChar() != 0) {
        std::erase(text, ThousandSeparatorChar());
    }
    std::size_t end = 0;
    while (end < text.size() && keep(text[end])) {
        ++end;
    }
    return text.substr(0, end);
}

// DigitRunText: the run of "$", "+", "-", digits and the letters "A" to "F" and "a" to "f".
inline std::u16string LiteralDigitRunText(std::u16string_view s) {
    return LiteralLeadingRun(s, [](char16_t c) {
        return std::u16string_view(u"$+-0123456789ABCDEFabcdef").find(c) !=
               std::u16string_view::npos;
    });
}

// NumericPrefix: the run of "+", "-", digits and the decimal separator.
inline std::u16string LiteralNumericPrefix(std::u16string_view s) {
    return LiteralLeadingRun(s, [](char16_t c) {
        return std::u16string_view(u"+-0123456789").find(c) != std::u16string_view::npos ||
               c == DecimalSeparatorChar();
    });
}

// StrToIntOrZero: the digit run parsed whole as an optional sign and decimal digits or "$" and
// hexadecimal digits, within the signed 32-bit range; 0 on any failure.
inline std::int32_t LiteralStrToIntOrZero(std::u16string_view s) {
    const std::u16string run16 = LiteralDigitRunText(s);
    const std::string run(run16.begin(), run16.end()); // the run is ASCII
    std::string_view digits = run;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    int base = 10;
    if (!digits.empty() && digits[0] == '$') {
        base = 16;
        digits.remove_prefix(1);
    }
    // from_chars would take a sign of its own; only digits may follow here.
    if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits[0]))) {
        return 0;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return 0;
    }
    const std::int64_t limit = std::int64_t{1} << 31;
    if (magnitude > static_cast<std::uint64_t>(limit)) {
        return 0;
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return value >= limit ? 0 : static_cast<std::int32_t>(value);
}

} // namespace rze
