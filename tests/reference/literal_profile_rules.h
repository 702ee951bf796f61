#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the settings file accepts, written term by term as its functions promise, with no care
// for speed: the writer's test of the names and value and the integer form of the reader are
// checked against these by the fuzz target.
namespace rze {

// A code unit of 32 or less: the space and every control character.
inline bool LiteralIsBlank(char16_t c) {
    return c <= 32;
}

// A surrogate half that is not part of a high-then-low pair.
inline bool LiteralHasLoneSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
        const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
        const bool next_low = i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        const bool previous_high = i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF;
        if ((high && !next_low) || (low && !previous_high)) {
            return true;
        }
    }
    return false;
}

inline bool LiteralHasLineEnd(std::u16string_view text) {
    return text.find(u'\r') != std::u16string_view::npos ||
           text.find(u'\n') != std::u16string_view::npos;
}

// A section or key name: not empty, no blank at either end, no lone surrogate, no line end.
inline bool LiteralIsWritableName(std::u16string_view name) {
    return !name.empty() && !LiteralIsBlank(name.front()) && !LiteralIsBlank(name.back()) &&
           !LiteralHasLoneSurrogate(name) && !LiteralHasLineEnd(name);
}

// Whether the writer takes the entry: both names writable, the key without "=" and starting
// with neither "[" nor ";", and no line end in the value (anything else in it is written).
inline bool LiteralIsWritableProfileEntry(std::u16string_view section, std::u16string_view key,
                                          std::u16string_view value) {
    if (!LiteralIsWritableName(section) || !LiteralIsWritableName(key)) {
        return false;
    }
    if (key.find(u'=') != std::u16string_view::npos || key.front() == u'[' || key.front() == u';') {
        return false;
    }
    return !LiteralHasLineEnd(value);
}

// The value of a digit of the base, or nothing for any other character.
inline std::optional<std::uint64_t> LiteralDigit(char16_t c, std::uint64_t base) {
    std::uint64_t digit = 0;
    if (c >= u'0' && c <= u'9') {
        digit = static_cast<std::uint64_t>(c - u'0');
    } else if (base == 16 && c >= u'a' && c <= u'f') {
        digit = static_cast<std::uint64_t>(c - u'a' + 10);
    } else if (base == 16 && c >= u'A' && c <= u'F') {
        digit = static_cast<std::uint64_t>(c - u'A' + 10);
    } else {
        return std::nullopt;
    }
    return digit;
}

// An integer in the settings file: an optional sign, then either decimal digits whose signed
// value lies from -2147483648 to 2147483647, or "$", "x", "X", "0x" or "0X" and hexadecimal
// digits whose value is at most FFFFFFFF, read as a 32-bit two's complement number and negated
// by a "-" in front. The whole text takes part; nothing else is an integer.
inline std::optional<std::int32_t> LiteralProfileInteger(std::u16string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        text.remove_prefix(1);
    }
    std::uint64_t base = 10;
    if (text.starts_with(u"0x") || text.starts_with(u"0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with(u"$") || text.starts_with(u"x") || text.starts_with(u"X")) {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Any value past 2^32 is refused, so stopping there keeps the sum from overflowing.
    const std::uint64_t beyond = std::uint64_t{1} << 32;
    std::uint64_t magnitude = 0;
    for (const char16_t c : text) {
        const std::optional<std::uint64_t> digit = LiteralDigit(c, base);
        if (!digit) {
            return std::nullopt;
        }
        magnitude = magnitude * base + *digit;
        if (magnitude >= beyond) {
            return std::nullopt;
        }
    }
    if (base == 16) {
        const std::uint64_t bits = negative ? (beyond - magnitude) % beyond : magnitude;
        const std::int64_t value = bits >= (beyond >> 1) ? static_cast<std::int64_t>(bits) -
                                                               static_cast<std::int64_t>(beyond)
                                                         : static_cast<std::int64_t>(bits);
        return static_cast<std::int32_t>(value);
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < -2147483648LL || value > 2147483647LL) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace rze
