/*
 * Parses settings integers. ParseProfileInteger strips one sign, then tries a hexadecimal prefix
 * before falling back to decimal. DigitsValue builds the value in 64 bits and stops as soon as it
 * passes the limit for its form, so no run of digits can overflow.
 */
#include "profile_integer.h"

namespace rze {

namespace {

constexpr std::uint64_t kMaxHex = 0xFFFFFFFFu;
constexpr std::uint64_t kMaxPositiveDecimal = 2147483647u;

int DigitValue(char16_t c, int base) {
    int value = -1;
    if (c >= u'0' && c <= u'9') {
        value = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
        value = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
        value = c - u'A' + 10;
    }
    // A letter beyond the base, such as 'a' in decimal, gives -1 like any other character.
    return value < base ? value : -1;
}

// The value of a non-empty run of digits, or nothing once it passes `limit`.
std::optional<std::uint64_t> DigitsValue(std::u16string_view digits, int base,
                                         std::uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char16_t c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // This is checked after every digit: the previous value is at most 0xFFFFFFFF, so
        // value*16+15 stays far inside 64 bits.
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

// The digits after a hexadecimal prefix, or nothing when the text has no such prefix.
std::optional<std::u16string_view> HexDigits(std::u16string_view text) {
    // A lone "$" or "x" leaves empty digits, which DigitsValue refuses.
    if (text.starts_with(u'$') || text.starts_with(u'x') || text.starts_with(u'X')) {
        return text.substr(1);
    }
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        return text.substr(2);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> ParseProfileInteger(std::u16string_view text) {
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) {
        text.remove_prefix(1);
    }
    if (const auto hex = HexDigits(text)) {
        const auto value = DigitsValue(*hex, 16, kMaxHex);
        if (!value) {
            return std::nullopt;
        }
        // Two's complement in 32 bits, negated the same way when a "-" stands in front.
        std::uint32_t bits = static_cast<std::uint32_t>(*value);
        if (negative) {
            // For example "-$10": bits 16 become 0xFFFFFFF0, read as -16; "-$80000000" stays
            // 0x80000000, the lowest int32.
            bits = 0u - bits;
        }
        return static_cast<std::int32_t>(bits);
    }
    // Negative decimals may reach 2147483648 so that "-2147483648" parses, while the positive
    // limit refuses "2147483648".
    const auto value = DigitsValue(text, 10, kMaxPositiveDecimal + (negative ? 1 : 0));
    if (!value) {
        return std::nullopt;
    }
    const std::int64_t signed_value =
        negative ? -static_cast<std::int64_t>(*value) : static_cast<std::int64_t>(*value);
    return static_cast<std::int32_t>(signed_value);
}

} // namespace rze
