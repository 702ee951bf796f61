// The names under which a saved file holds the frequencies of the file they came from, and the
// note that says which of them changed.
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

struct NoteCase {
    const char* name;
    std::vector<FileChannel> read;
    std::vector<FileChannel> written;
    std::u16string note;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << c.name;
}

class RenamedChannelsTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(RenamedChannelsTest, NamesEachRunOfMovedChannels) {
    EXPECT_EQ(RenamedChannelsNote(GetParam().read, GetParam().written), GetParam().note);
}

const NoteCase kNotes[] = {
    {"NothingMoved", {{u"M1", u"461.0250"}}, {{u"M1", u"461.0250"}}, u""},
    {"OneChannel", {{u"L1", u"461.0250"}}, {{u"M1", u"461.0250"}}, u"L1 is now written as M1"},
    {"ARunOfFive",
     {{u"L1", u"461.0250"},
      {u"L2", u"461.0750"},
      {u"L3", u"461.1000"},
      {u"L4", u"461.1500"},
      {u"L5", u"462.1250"}},
     {{u"M1", u"461.0250"},
      {u"M2", u"461.0750"},
      {u"M3", u"461.1000"},
      {u"M4", u"461.1500"},
      {u"M5", u"462.1250"}},
     u"L1-L5 are now written as M1-M5"},
    {"AGapInTheFileEndsTheRun",
     {{u"L1", u"461.0250"}, {u"L3", u"461.0750"}},
     {{u"M1", u"461.0250"}, {u"M2", u"461.0750"}},
     u"L1 is now written as M1; L3 is now written as M2"},
    {"NewAndDroppedFrequenciesAreNotNamed",
     {{u"L1", u"461.0250"}, {u"L2", u"470.0000"}},
     {{u"M1", u"455.0000"}, {u"M2", u"461.0250"}},
     u"L1 is now written as M2"},
    {"ATwiceHeldFrequencyMatchesInOrder",
     {{u"L1", u"461.0250"}, {u"L2", u"461.0250"}},
     {{u"M1", u"461.0250"}, {u"M2", u"461.0250"}},
     u"L1-L2 are now written as M1-M2"},
    {"FileWithoutChannels", {}, {{u"M1", u"461.0250"}}, u""},
};

INSTANTIATE_TEST_SUITE_P(Notes, RenamedChannelsTest, ::testing::ValuesIn(kNotes),
                         [](const auto& info) { return std::string(info.param.name); });

// What the reader saw and what the writer writes, through the file routines: a hand-written
// bank L comes back as bank M; a file the writer wrote keeps its names.
TEST(ChannelNames, TheReaderAndTheWriterAgreeOnTheWritersOwnFiles) {
    MemoryCellStore store;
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

    // As Open leaves it: rows 1 to 9 and 10 to 18 exchanged back, then packed.
    SetRowText(store, 1, u"462.0000");
    SetRowText(store, 2, u"461.0250");
    SetRowText(store, 27, u"463.0000");
    EXPECT_EQ(WrittenChannels(store),
              (std::vector<FileChannel>{
                  {u"M1", u"462.0000"}, {u"M2", u"461.0250"}, {u"H9", u"463.0000"}}));
    EXPECT_EQ(RenamedChannelsNote(recorder.Channels(), WrittenChannels(store)),
              u"L1 is now written as M2");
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
