/*
 * Turns the measured heights of the licence-check lines into a count of lines per page. All of
 * them go on page 1 when their sum fits its plain room; otherwise page 1 fills its smaller
 * continued room, and each further page fills its own room.
 */
#include "sheet_pages.h"

#include <numeric>

namespace rze {

namespace {

// How many lines from `first` on fit into `room`, taking at least `at_least` of those left.
std::size_t LinesThatFit(const std::vector<double>& heights, std::size_t first, double room,
                         std::size_t at_least) {
    std::size_t count = 0;
    double used = 0;
    // The at_least test comes first, so a page that must take a line takes it even when the line
    // alone overflows the room.
    while (first + count < heights.size() &&
           (count < at_least || used + heights[first + count] <= room)) {
        used += heights[first + count];
        ++count;
    }
    return count;
}

} // namespace

std::vector<std::size_t> ShareOutLines(const std::vector<double>& heights,
                                       const SheetRooms& rooms) {
    if (std::accumulate(heights.begin(), heights.end(), 0.0) <= rooms.first) {
        return {heights.size()};
    }
    // For heights 5, 5 and 5 with rooms 12, 8 and 7, the sum 15 exceeds 12, so page 1 takes one
    // line (10 > 8) and so does each later page: {1, 1, 1}.
    std::vector<std::size_t> pages{LinesThatFit(heights, 0, rooms.first_continued, 0)};
    for (std::size_t done = pages[0]; done < heights.size(); done += pages.back()) {
        pages.push_back(LinesThatFit(heights, done, rooms.later, 1));
    }
    return pages;
}

} // namespace rze
