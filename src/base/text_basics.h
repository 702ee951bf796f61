#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The small text rules every layer shares. Positions count from 1; a blank is any character of
// code 32 or less.
namespace rze {

inline bool IsBlank(char16_t c) {
    return c <= u' ';
}

// S without blanks at both ends, as a view into S. Inline, as every token cut and leading run
// begins with it.
inline std::u16string_view TrimView(std::u16string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && IsBlank(s[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(s[end - 1])) {
        --end;
    }
    return s.substr(begin, end - begin);
}

// S without blanks at both ends.
std::u16string Trim(std::u16string_view s);

// C with A to Z made lower case; every other character as it is.
inline char16_t LowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// A and B are the same text, the letters A to Z taken in either case.
bool EqualIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

// TEXT holds LOWER (given in lower case), the letters A to Z of TEXT taken in either case.
bool ContainsIgnoringAsciiCase(std::u16string_view text, std::u16string_view lower);

// The i-th character of S (i >= 1), or a space past its end (and, defensively, for i < 1).
char16_t CharAtOrSpace(std::u16string_view s, int i);

// CharAtOrSpace(S, 1).
char16_t FirstChar(std::u16string_view s);

// S with "0" put in front until it is n characters long.
std::u16string PadZerosLeft(std::u16string s, int n);

// The decimal text of v: "-" before a negative number, no leading zeros, no separators.
std::u16string DecimalText(std::int64_t v);

// The decimal text of v padded with zeros in front (sign included) to n characters.
std::u16string IntToZeroPadded(std::int64_t v, int n);

} // namespace rze
