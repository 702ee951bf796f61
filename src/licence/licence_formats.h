#pragma once

#include "licence.h"
#include "licence_reader.h"
#include "numbered_lines.h"

#include <string>
#include <string_view>

// The formats of licence list, told apart by the list's first line with content. A new format
// is a file of its own with the two functions below, its name in LicenceFormat and one row in
// the table of licence_formats.cpp.
namespace rze {

struct LicenceFormatReader {
    LicenceFormat format;
    // Whether a list whose first line with content (neither blank nor a "#" comment) is
    // `first_line` is of this format.
    bool (*recognises)(std::u16string_view first_line);
    // Reads the list from `first_line` on into `licence`, raising LicenceReadError for what
    // cannot be read. `call_sign` is the one given, without blanks at its ends.
    void (*read)(std::u16string first_line, NumberedLines& lines, std::u16string_view call_sign,
                 Licence& licence);
};

// The first format of the table that recognises the line; the last one takes any line.
const LicenceFormatReader& LicenceFormatOf(std::u16string_view first_line);

} // namespace rze
