#pragma once

#include "licence.h"
#include "numbered_lines.h"

#include <string>
#include <string_view>

// A plain list: one frequency per line, "#" starting a comment, blank lines skipped.
namespace rze {

// Whether the line, without its comment, is a frequency.
bool IsPlainListLine(std::u16string_view first_line);

void ReadPlainList(std::u16string first_line, NumberedLines& lines, std::u16string_view call_sign,
                   Licence& licence);

} // namespace rze
