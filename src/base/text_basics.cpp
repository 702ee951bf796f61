/*
 * Small UTF-16 text helpers with 1-based positions, and decimal texts built without the locale:
 * DecimalText makes the digits, which PadZerosLeft and IntToZeroPadded pad. Comparisons fold only
 * A to Z.
 */
#include "text_basics.h"

#include <algorithm>

namespace rze {

std::u16string Trim(std::u16string_view s) {
    return std::u16string(TrimView(s));
}

char16_t CharAtOrSpace(std::u16string_view s, int i) {
    // Any out-of-range position gives a space, which IsBlank treats as a blank, so scanners may
    // look one past the end.
    if (i < 1 || static_cast<std::size_t>(i) > s.size()) {
        return u' ';
    }
    return s[static_cast<std::size_t>(i) - 1];
}

char16_t FirstChar(std::u16string_view s) {
    return CharAtOrSpace(s, 1);
}

std::u16string PadZerosLeft(std::u16string s, int n) {
    // Never cuts a text: when n <= 0 or the text already has n characters, it is returned
    // unchanged. ("7", 3) gives "007".
    if (n > 0 && s.size() < static_cast<std::size_t>(n)) {
        s.insert(0, static_cast<std::size_t>(n) - s.size(), u'0');
    }
    return s;
}

std::u16string DecimalText(std::int64_t v) {
    // Digits are collected from the last; the magnitude is taken unsigned so that the
    // smallest 64-bit value works too.
    std::u16string digits;
    std::uint64_t magnitude =
        v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    do {
        digits += static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (v < 0) {
        digits += u'-';
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::u16string IntToZeroPadded(std::int64_t v, int n) {
    return PadZerosLeft(DecimalText(v), n);
}

bool EqualIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    // Texts of different lengths differ at once; folding never changes a length.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Only TEXT is folded, so LOWER must already be lower case. An empty LOWER is found at start 0. A
// LOWER longer than TEXT never enters the loop and gives false.
bool ContainsIgnoringAsciiCase(std::u16string_view text, std::u16string_view lower) {
    for (std::size_t start = 0; start + lower.size() <= text.size(); ++start) {
        bool same = true;
        for (std::size_t i = 0; i < lower.size() && same; ++i) {
            same = LowerAscii(text[start + i]) == lower[i];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

} // namespace rze
