/*
 * Builds the byte-to-character table of the code page at compile time and encodes UTF-16 text back
 * to bytes. The table starts as the identity map, and its slots 0x80 to 0x9F are then overwritten
 * from kHighControls. Encoding takes the identity path for characters below 0x80 and from 0xA0 to
 * 0xFF, and otherwise searches the same 32 entries, so both directions share one source for the
 * high range.
 */
#include "code_page_1252.h"

#include "base/unicode.h"

#include <cstddef>

namespace rze {

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> MakeTable() {
    std::array<char16_t, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        table[b] = static_cast<char16_t>(b);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        table[0x80 + i] = kHighControls[i];
    }
    return table;
}

char EncodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    // This is a linear search where the entry at index i maps back to byte 0x80 + i; a character
    // found nowhere becomes '?'.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

const std::array<char16_t, 256> kCodePage1252 = MakeTable();

void AppendCodePage1252(std::string& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A pair is consumed whole so that it yields a single '?', not one per unit; a lone
        // surrogate goes to EncodeOne instead.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
            out += '?';
        } else {
            out += EncodeOne(text[i]);
        }
    }
}

} // namespace rze
