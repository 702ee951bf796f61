#pragma once

#include "licence.h"
#include "numbered_lines.h"

#include <string>
#include <string_view>

// A CSV export of a register or a spreadsheet (comma, semicolon or tab; quoted fields as RFC
// 4180) with a header row naming the frequency column ("freq" in its name) and optionally the
// bandwidth ("bandwidth", "channel width"), the emission designator ("emission"), the
// licence number ("licence", "license"), the call sign ("call sign") and the licensee
// ("licensee", "holder"). A list naming several licences is read for the one `call_sign` names
// by its number, call sign or licensee (LicenceChoice); a row with a value beyond the header's
// columns is refused.
namespace rze {

// Any line: CSV is what a list is when no other format recognises it.
bool IsCsvHeader(std::u16string_view first_line);

void ReadCsvList(std::u16string first_line, NumberedLines& lines, std::u16string_view call_sign,
                 Licence& licence);

} // namespace rze
