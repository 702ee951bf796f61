#pragma once

#include <array>
#include <string>
#include <string_view>

// Windows-1252, the 8-bit code page of frequency list files.
namespace rze {

// The character of each byte. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the control character of the same code, as on Windows.
extern const std::array<char16_t, 256> kCodePage1252;

// Appends the text in Windows-1252; each character the code page lacks (a surrogate pair
// counting as one character) becomes "?".
void AppendCodePage1252(std::string& out, std::u16string_view text);

} // namespace rze
