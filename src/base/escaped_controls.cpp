/*
 * Escapes control characters one UTF-16 unit at a time, with named escapes for line feed, tab and
 * carriage return and fixed-width hexadecimal ones for the rest. The UTF-8 overload converts in,
 * escapes and converts back.
 */
#include "escaped_controls.h"

#include "unicode.h"

namespace rze {

namespace {

void AppendHex(std::u16string& out, unsigned value, int digits) {
    constexpr char16_t kDigits[] = u"0123456789abcdef";
    // Writes exactly `digits` hex digits, most significant first: 0x1b with 2 digits gives "1b".
    // Bits above that width are dropped.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kDigits[(value >> shift) & 0xF];
    }
}

} // namespace

std::u16string WithControlsEscaped(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (c == u'\n') {
            out += u"\\n";
        } else if (c == u'\t') {
            out += u"\\t";
        } else if (c == u'\r') {
            out += u"\\r";
        } else if (c < 0x20 || c == 0x7F) {
            out += u"\\x";
            AppendHex(out, c, 2);
        } else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
            out += u"\\u";
            AppendHex(out, c, 4);
        } else {
            out += c;
        }
    }
    return out;
}

std::string WithControlsEscaped(std::string_view utf8) {
    return ToUtf8(WithControlsEscaped(FromUtf8(utf8)));
}

} // namespace rze
