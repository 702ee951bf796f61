// The names of the channels a file sets, and what a read of its lines records.
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "exchange/channel_names.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

// What the reader saw, channel by channel, under the names the lines give.
TEST(ChannelNames, TheRecorderKeepsTheChannelsTheLinesSet) {
    ChannelRecorder recorder;
    const LineOutcome outcomes[] = {
        ClassifyLine(u"L1:461.0250,A"),
        ClassifyLine(u"M1:462.0000,A"),
        ClassifyLine(u"H9:463.0000,A"),
        ClassifyLine(u"M3:461.0000,U"),
    };
    for (std::size_t i = 0; i < std::size(outcomes); ++i) {
        recorder.LineRead(static_cast<std::int64_t>(i + 1), outcomes[i]);
    }
    EXPECT_EQ(recorder.lines(), 4);
    EXPECT_EQ(recorder.Channels(),
              (std::vector<FileChannel>{
                  {u"L1", u"461.0250"}, {u"M1", u"462.0000"}, {u"H9", u"463.0000"}}));

    // Each channel set once; the unused channel's line sets nothing.
    EXPECT_EQ(recorder.Reading().times_set[0], 1);
    EXPECT_EQ(recorder.Reading().times_set[11], 0);
    EXPECT_EQ(recorder.Reading().Passed(PassedOver::kRunTogether).count, 0);
    EXPECT_EQ(recorder.Reading().Passed(PassedOver::kNotActive).count, 0);
}

// A name and its row are one rule both ways; texts that are no channel's name give no row.
TEST(ChannelNames, NamesAndRowsReadBothWays) {
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        EXPECT_EQ(ChannelRow(ChannelName(row)), row) << row;
    }
    EXPECT_EQ(ChannelName(1), u"L1");
    EXPECT_EQ(ChannelName(10), u"M1");
    EXPECT_EQ(ChannelName(27), u"H9");
    for (const std::u16string_view text : {u"", u"L", u"L0", u"L10", u"l1", u"X1", u"H:"}) {
        EXPECT_EQ(ChannelRow(text), 0) << ToUtf8(std::u16string(text));
    }
    // The recorder keeps each line's own value under its channel, a later line winning.
    ChannelRecorder recorder;
    recorder.LineRead(1, ClassifyLine(u"M2:462.02504,A"));
    recorder.LineRead(2, ClassifyLine(u"H9:463.0000,A"));
    recorder.LineRead(3, ClassifyLine(u"H9:464.0000,A"));
    ReceiverChannels expected;
    expected[10] = 462.02504L;
    expected[26] = 464.0L;
    EXPECT_EQ(recorder.Values(), expected);
}

} // namespace
} // namespace rze
