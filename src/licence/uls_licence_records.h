#pragma once

#include "licence.h"
#include "numbered_lines.h"

#include <string>
#include <string_view>

// The FCC's ULS records FR.dat and EM.dat: pipe-separated, of many call signs, of which the
// records of the one given are read.
namespace rze {

// Whether the line holds a "|".
bool IsUlsRecord(std::u16string_view first_line);

// Raises CallSignNeeded without a call sign (compared without regard to case), and
// LicenceReadError when no record of it holds a frequency.
void ReadUlsRecords(std::u16string first_line, NumberedLines& lines, std::u16string_view call_sign,
                    Licence& licence);

} // namespace rze
