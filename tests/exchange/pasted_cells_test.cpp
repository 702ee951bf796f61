// How a pasted text is cut into the values of the table's rows.
#include "exchange/pasted_cells.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

struct PasteCase {
    std::u16string text;
    std::size_t room;
    std::vector<std::u16string> values;
    std::size_t left_out;
    bool single;
};

TEST(PastedCells, AreCutAtTabsAndLineEndsAndTrimmed) {
    const PasteCase cases[] = {
        {u"461.025", 5, {u"461.025"}, 0, true},
        {u" 461.025 MHz \r\n", 5, {u"461.025 MHz"}, 0, true},
        {u"", 5, {}, 0, true},
        {u"\r\n\t\n", 5, {}, 0, true},
        {u"461\r\n462\n463\r464", 5, {u"461", u"462", u"463", u"464"}, 0, false},
        {u"461\t462\t463\r\n", 5, {u"461", u"462", u"463"}, 0, false},
        // Empty cells between values keep their rows; those after the last value are no cells.
        {u"461\n\n463\n\n\n", 5, {u"461", u"", u"463"}, 0, false},
        {u"\t462", 5, {u"", u"462"}, 0, false},
        {u"461\n462\n\n463\n", 2, {u"461", u"462"}, 2, false},
        {u"461\n462", 1, {u"461"}, 1, false},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        const PastedCells cells = CutPastedCells(c.text, c.room);
        EXPECT_EQ(cells.values, c.values);
        EXPECT_EQ(cells.left_out, c.left_out);
        EXPECT_EQ(cells.IsSingleValue(), c.single);
    }
}

} // namespace
} // namespace rze
