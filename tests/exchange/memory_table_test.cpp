// A radio program's memory table ("Location,Name,Frequency,...") read as a plan: the memories in
// Location order fill the channels from L1 on, and each thing the read leaves out is named.
#include "base/unicode.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "exchange/channel_names.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace rze {
namespace {

constexpr char kUnitNote[] =
    "The column \"Frequency\" names no unit: read as MHz, as every value lies from 100 to 800 MHz";
// A single unread column gets this sentence. Several unread columns are joined into one plural
// note listing them all, as the semicolon case shows.
constexpr char kNameNotRead[] =
    "The column \"Name\" is not read: a channel holds a frequency alone";

// Flattens a parse into plain strings so that whole results compare with one EXPECT_EQ, including
// their order.
struct MemoryRead {
    // Only channels that received a value appear, so an empty map means the table set nothing.
    std::map<std::string, std::string> channels; // {"L1", "461.0250"}
    // Pairs of file line and note text, in the order the parser reports them.
    std::vector<std::pair<std::int64_t, std::string>> notes;
};

// Feeds the whole text in one Add and then calls Finish. Any PlanCsvError from either call
// propagates to the caller, which the refusal test relies on.
MemoryRead ParseMemories(std::u16string_view text) {
    PlanCsvParser parser;
    parser.Add(text);
    const ReceiverChannels channels = parser.Finish();
    MemoryRead read;
    // The channel index is zero-based while ChannelName takes a one-based number. Per the
    // assertions below, index 0 is L1 and index 26 is H9, the last of 27 channels.
    for (int i = 0; i < kChannelCount; ++i) {
        // An empty optional is skipped, so channels left unset by the table are absent from the
        // map rather than mapped to "".
        if (const auto& value = channels[static_cast<std::size_t>(i)]) {
            read.channels[ToUtf8(ChannelName(i + 1))] = ToUtf8(ChannelFrequencyText(*value));
        }
    }
    // Notes are read only after Finish, so they include those decided at the end, such as the
    // count of memories left out.
    for (const PlanCsvNote& note : parser.Notes()) {
        read.notes.emplace_back(note.line, ToUtf8(note.text));
    }
    return read;
}

// A memory table of the Locations given, one a row, in their order; each memory on 400 MHz plus
// its Location.
std::u16string Memories(const std::vector<int>& locations) {
    // The header names no unit, so every table built here draws kUnitNote. Each value stays in
    // range for small counts: location 3 gives the row "3,403".
    std::u16string text = u"Location,Frequency\n";
    for (const int location : locations) {
        text += FromUtf8(std::to_string(location) + ',' + std::to_string(400 + location) + '\n');
    }
    return text;
}

// Descending(3) yields {3, 2, 1}. Rows then run from the highest Location down, so the memories
// that are kept sit at the end of the file.
std::vector<int> Descending(int from) {
    std::vector<int> locations;
    for (int location = from; location >= 1; --location) {
        locations.push_back(location);
    }
    return locations;
}

TEST(MemoryTable, FillsTheChannelsInLocationOrderAndNamesWhatItLeavesOut) {
    struct Case {
        const char* what;
        std::u16string text;
        std::map<std::string, std::string> channels;
        std::vector<std::pair<std::int64_t, std::string>> notes;
    };
    const Case cases[] = {
        {"a column without a unit is MHz when every value is a channel's",
         u"Location,Name,Frequency\n1,Gate,461.025000\n2,Yard,462.55\n",
         {{"L1", "461.0250"}, {"L2", "462.5500"}},
         {{0, kUnitNote}, {0, kNameNotRead}}},
        {"Location order, not the rows' order; gaps close",
         u"Location,Frequency\n30,463\n0,461\n7,462\n",
         {{"L1", "461.0000"}, {"L2", "462.0000"}, {"L3", "463.0000"}},
         {{0, kUnitNote}}},
        {"an empty frequency and blank lines",
         u"Location,Name,Frequency\n\n1,Spare,\n 2 ,Gate, 461 \n\n",
         {{"L1", "461.0000"}},
         {{0, kUnitNote},
          {0, kNameNotRead},
          {3, "Memory 1 (\"Spare\") left out: it has no frequency"}}},
        {"a column that names its unit leaves out a value outside the range",
         u"Location,Frequency (MHz),Mode\n1,146.52,FM\n2,29.6,FM\n3,1296.1,FM\n",
         {{"L1", "146.5200"}},
         {{0, "The column \"Mode\" is not read: a channel holds a frequency alone"},
          {3, "Memory 2 left out: 29.6000 MHz is outside 100 to 800 MHz, a channel's range"},
          {4, "Memory 3 left out: 1296.1000 MHz is outside 100 to 800 MHz, a channel's range"}}},
        {"kHz", u"location,Freq (kHz)\n5,461025\n", {{"L1", "461.0250"}}, {}},
        {"semicolons and decimal commas",
         u"Location;Name;Frequency;Duplex;Offset\n1;A;461,025;;0,000000\n",
         {{"L1", "461.0250"}},
         {{0, kUnitNote},
          {0, "The columns \"Name\", \"Duplex\", \"Offset\" are not read: a channel holds a "
              "frequency alone"}}},
        {"no memory with a frequency",
         u"Location,Frequency\n1,\n",
         {},
         {{2, "Memory 1 left out: it has no frequency"}}},
    };
    // Each case is independent. SCOPED_TRACE labels any failure with the case's description.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryRead read = ParseMemories(c.text);
        EXPECT_EQ(read.channels, c.channels);
        EXPECT_EQ(read.notes, c.notes);
    }
}

// The 27 lowest Locations fill the channels whatever order the rows come in; each other memory
// is named at its line, the first twenty of them, and the rest are counted.
TEST(MemoryTable, KeepsTheLowestLocationsBeyondTwentySevenMemories) {
    const MemoryRead thirty = ParseMemories(Memories(Descending(30)));
    ASSERT_EQ(thirty.channels.size(), 27u);
    EXPECT_EQ(thirty.channels.at("L1"), "401.0000");
    EXPECT_EQ(thirty.channels.at("H9"), "427.0000");
    const std::string reason =
        " left out: the 27 channels are filled by memories with lower Locations";
    const std::vector<std::pair<std::int64_t, std::string>> named{{0, kUnitNote},
                                                                  {2, "Memory 30" + reason},
                                                                  {3, "Memory 29" + reason},
                                                                  {4, "Memory 28" + reason}};
    EXPECT_EQ(thirty.notes, named);

    // With 50 memories, 23 are left out. The first twenty are named and the last three are
    // counted, so the notes are the unit note, the named ones and one count.
    const MemoryRead many = ParseMemories(Memories(Descending(50)));
    EXPECT_EQ(many.channels.at("H9"), "427.0000");
    ASSERT_EQ(many.notes.size(), 1u + kNamedMemoriesLeftOut + 1u);
    EXPECT_EQ(many.notes[1], (std::pair<std::int64_t, std::string>{2, "Memory 50" + reason}));
    EXPECT_EQ(many.notes.back(),
              (std::pair<std::int64_t, std::string>{0, "Left out 3 more memories"}));
}

TEST(MemoryTable, RefusesWhatItCannotTakeWithItsLine) {
    struct Case {
        std::u16string text;
        std::int64_t line;
        const char* message;
    };
    // When a unitless column holds a value outside the channel range, the read fails instead of
    // guessing. Even "461025", clearly kHz, is refused until the header names its unit. A repeated
    // Location is reported at its second line, counting the blank line. A split decimal is
    // diagnosed as such only when a spare column could have absorbed the digits; otherwise it is
    // simply an extra field.
    const Case cases[] = {
        {u"Location,Frequency\n1,461\n2,50.5\n", 3,
         "The frequency column \"Frequency\" names no unit, and 50.5000 MHz is outside 100 to 800 "
         "MHz, a channel's range: name its unit in the header (Hz, kHz or MHz)"},
        {u"Location,Frequency\n1,461025\n", 2,
         "The frequency column \"Frequency\" names no unit, and 461025.0000 MHz is outside 100 to "
         "800 MHz, a channel's range: name its unit in the header (Hz, kHz or MHz)"},
        {u"Location,Frequency\n1,461\n\n1,462\n", 4, "Location 1 is given again (first on line 2)"},
        {u"Location,Frequency\nA1,461\n", 2, "The Location \"A1\" is not a whole number"},
        {u"Location,Frequency\n-1,461\n", 2, "The Location \"-1\" is not a whole number"},
        {u"Location,Frequency\n,461\n", 2, "The Location \"\" is not a whole number"},
        {u"Location,Frequency\n1,abc\n", 2, "'abc' is not a valid floating point value"},
        {u"Location,Frequency\n1,461,025\n", 2,
         "The row has more fields than the header (\"025\"; a decimal comma in a table separated "
         "by commas?)"},
        {u"Location,Name,Frequency,Duplex\n1,Ch1,462,5625,,\n", 2,
         "The frequency \"462\" and the next field \"5625\" read as 462,5625 split by the "
         "separator: write 462.5625 or quote the number"},
        {u"Location,Name,Frequency\n1,Ch1,462,5625,,\n", 2,
         "The row has more fields than the header (\"5625\"; a decimal comma in a table "
         "separated by commas?)"},
        // With bank and channel, the table is the program's own, whose column names its unit.
        {u"Location,bank,channel,Frequency\n", 1,
         "The frequency column \"Frequency\" does not name its unit (Hz, kHz or MHz)"},
        {u"Location,Frequency,freq_mhz\n", 1,
         "The columns \"Frequency\" and \"freq_mhz\" say the same"},
    };
    // A case that throws nothing fails through ADD_FAILURE. Any exception other than PlanCsvError
    // escapes the loop and fails the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        try {
            ParseMemories(c.text);
            ADD_FAILURE() << "no error";
        } catch (const PlanCsvError& error) {
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(ToUtf8(error.message()), c.message);
        }
    }
}

// Reads the sample through the file API and writes the channels back out in the plan's own CSV
// form. Only the first and last of the three notes are checked; memory 4, with no frequency, takes
// no channel.
TEST(MemoryTable, ReadsTheSampleFile) {
    const PlanCsvReading reading =
        ReadPlanCsvWithNotes(testing::U16(testing::TestData("exchange/radio_memories.csv")));
    const std::vector<std::u16string> lines = PlanCsvLines(reading.channels);
    const std::vector<std::u16string> expected{u"bank,channel,frequency_mhz",
                                               u"L,1,461.0250",
                                               u"L,2,461.0500",
                                               u"L,3,464.5000",
                                               u"L,4,462.3750",
                                               u"L,5,451.8000"};
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(reading.notes.size(), 3u);
    EXPECT_EQ(reading.notes[0], (PlanCsvNote{0, FromUtf8(kUnitNote)}));
    EXPECT_EQ(reading.notes[2],
              (PlanCsvNote{6, u"Memory 4 (\"Spare\") left out: it has no frequency"}));
}

} // namespace
} // namespace rze
