#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The system's ANSI code page, the character set of frequency list files: on Windows the code
// page the system names as its ANSI one (GetACP), which may be a double-byte one; elsewhere
// Windows-1252.
namespace rze {

// Appends the characters of the bytes to `out`. Unless `complete`, a character whose bytes run
// past the end (the lead byte of a double-byte character, an unfinished UTF-8 sequence) is left
// undecoded, so that text read in blocks can be decoded block by block: the result is the number
// of bytes decoded, and the caller puts the rest in front of the bytes that follow. With
// `complete` every byte is decoded and the result is bytes.size(). Bytes that form no character
// become U+FFFD where the code page has no character for them.
std::size_t AppendFromAnsiCodePage(std::u16string& out, std::string_view bytes, bool complete);

// Appends the text in the ANSI code page to `out`. A character the code page lacks becomes "?",
// never a look-alike: a surrogate pair counts as one character, and a lone surrogate is one
// (where the ANSI code page is UTF-8, a lone surrogate is written as U+FFFD).
void AppendToAnsiCodePage(std::string& out, std::u16string_view text);

// Text that may come from a program of the legacy character sets (a value in a settings file):
// FromUtf8 when the bytes are well-formed UTF-8. Otherwise, on Windows, the bytes are read in
// the ANSI code page, in which the system's own profile functions write; elsewhere FromUtf8
// keeps each stray byte as the lone surrogate that stands for it, as a file name there may hold
// any bytes.
std::u16string FromUtf8OrAnsiCodePage(std::string_view bytes);

} // namespace rze
