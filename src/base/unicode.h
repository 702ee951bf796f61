#pragma once

#include <string>
#include <string_view>

namespace rze {

// The two halves of a UTF-16 surrogate pair; either one alone is a lone surrogate.
constexpr bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Bytes that are not UTF-8 (a file name from an old 8-bit system, a settings file edited in
// another encoding) travel through the UTF-16 texts as lone low surrogates: the byte b (always
// 0x80 or above) stands as U+DC00 + b, and goes back to b on the way out. So a name read from
// the system reaches the same file when it is handed back, byte for byte.
constexpr char16_t kFirstEscapedByte = 0xDC80;
constexpr char16_t kLastEscapedByte = 0xDCFF;
constexpr bool IsEscapedByte(char16_t c) {
    return c >= kFirstEscapedByte && c <= kLastEscapedByte;
}

// UTF-16 to UTF-8. A lone surrogate that stands for a byte (IsEscapedByte) becomes that byte;
// any other lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// UTF-8 to UTF-16. Each byte that does not belong to a well-formed sequence becomes the lone
// surrogate that stands for it (IsEscapedByte), so ToUtf8 gives the bytes back unchanged.
std::u16string FromUtf8(std::string_view text);

// FromUtf8 for a text that arrives in pieces: the pieces decoded one after the other give what
// FromUtf8 gives for them put together.
class Utf8Decoder {
public:
    // Appends the piece, decoded, to `out`; a sequence cut at the piece's end waits for the
    // next piece.
    void Decode(std::string_view piece, std::u16string& out);
    // The text has ended: a cut sequence left over comes out as the bytes it holds.
    void Finish(std::u16string& out);

private:
    std::string pending_; // at most three bytes
};

// True when the text holds a lone surrogate that ToUtf8 cannot carry (one that does not stand
// for a byte): such a text has no exact UTF-8 form.
bool HasUnencodableSurrogate(std::u16string_view text);

// True when FromUtf8(ToUtf8(text)) gives the text back unchanged. Escaped bytes that together
// form a well-formed sequence come back as the character they spell, so not every text that
// ToUtf8 carries is found again unchanged.
bool SurvivesUtf8(std::u16string_view text);

} // namespace rze
