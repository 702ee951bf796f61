#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "common/temp_folder.h"
#include "exchange/frequency_file.h"
#include "exchange/status_sink.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rze {
namespace {

using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

// Lines have no length limit: a file of one 50 MB line with no line end, a channel line at its
// front, is written once for the tests below.
class LongLine : public ::testing::Test {
protected:
    static constexpr std::string_view kFront = "L1:461.025,A";
    static constexpr std::size_t kTail = 50u * 1024 * 1024;

    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        std::string bytes(kFront);
        bytes.append(kTail, 'x');
        WriteBytes(*folder_ / "long.cfg", bytes);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::u16string Path() { return U16(*folder_ / "long.cfg"); }

    static std::unique_ptr<TempFolder> folder_;
};

std::unique_ptr<TempFolder> LongLine::folder_;

TEST_F(LongLine, IsReadWhole) {
    TextFileReader reader(Path());
    std::u16string line;
    ASSERT_TRUE(reader.ReadLine(line));
    ASSERT_EQ(line.size(), kFront.size() + kTail);
    EXPECT_EQ(line.substr(0, kFront.size()), u"L1:461.025,A");
    EXPECT_EQ(line.find_first_not_of(u'x', kFront.size()), std::u16string::npos);
    EXPECT_FALSE(reader.ReadLine(line));
}

// The frequency field ends at the comma and the flag field starts with "A": row 1 is set, and
// the rest of the flag field does not matter. With one valid row, the end of the read
// exchanges rows 1 to 9 with rows 10 to 18.
TEST_F(LongLine, SetsTheRowOfItsFront) {
    MemoryCellStore store;
    NullStatusSink status;
    ReadFreq(store, Path(), status);
    for (int row = 1; row <= kLastChannelRow; ++row) {
        EXPECT_EQ(RowText(store, row), row == 10 ? u"461.0250" : u"") << row;
    }
}

} // namespace
} // namespace rze
