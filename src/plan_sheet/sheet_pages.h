#pragma once

#include <cstddef>
#include <vector>

// How the lines of the licence check are shared out over the pages of a plan sheet. Page 1
// keeps the channels, the SHA-256 and the sign-off, so the lines get what room those leave.
namespace rze {

struct SheetRooms {
    double first = 0;           // on page 1 when every line fits there
    double first_continued = 0; // on page 1 when it also says where the lines continue
    double later = 0;           // on each further page, under its header
};

// The number of lines on each page, page 1 first (it may take none when its room is smaller
// than the first line). A further page always takes at least one line, so every line gets
// printed even if one were taller than a page.
std::vector<std::size_t> ShareOutLines(const std::vector<double>& heights, const SheetRooms& rooms);

} // namespace rze
