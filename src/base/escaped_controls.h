#pragma once

#include <string>
#include <string_view>

namespace rze {

// The text as a message shows it on one line: line breaks, tabs and every other control
// character written as an escape ("\n", "\t", "\r", "\x1b", "\x7f"), the C1 controls and the
// Unicode line and paragraph separators as "\u0085", "\u2028" and "\u2029". Everything else,
// the backslash and escaped bytes (IsEscapedByte) included, stays as it is, so that a Windows
// path reads as usual.
std::u16string WithControlsEscaped(std::u16string_view text);

// WithControlsEscaped for UTF-8 text (a name as the system gave it); bytes that are not UTF-8
// stay as they are.
std::string WithControlsEscaped(std::string_view utf8);

} // namespace rze
