/*
 * Checks the bank,channel,frequency_mhz plan format end to end. A frequency column's unit is
 * judged from its header name alone, and values are rewritten into MHz as text. PlanCsvParser
 * takes the text through Add and then Finish, and refusals throw PlanCsvError carrying the line at
 * fault, even midway through a long stream of input. Export, import and a frequency list file
 * round-trip byte for byte in both locales. Named and Parse reduce a parse to a map of channel
 * name to frequency text.
 */
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "common/locale_fixture.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_unit.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "exchange/status_sink.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::kReferencePreset;
using testing::ReadBytes;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

// The channels a parse gives, by name: {"M1", "461.0250"}.
std::map<std::string, std::string> Named(const ReceiverChannels& channels) {
    // Built the same way as ParseMemories in the memory-table tests: only set channels appear,
    // keyed by their one-based name.
    std::map<std::string, std::string> named;
    for (int i = 0; i < kChannelCount; ++i) {
        if (const auto& value = channels[static_cast<std::size_t>(i)]) {
            named[ToUtf8(ChannelName(i + 1))] = ToUtf8(ChannelFrequencyText(*value));
        }
    }
    return named;
}

// Supplies all the text in a single Add, so errors in these tests never depend on how the input is
// chunked.
ReceiverChannels Parse(std::u16string_view text) {
    PlanCsvParser parser;
    parser.Add(text);
    return parser.Finish();
}

TEST(FrequencyColumn, TakesTheUnitFromTheName) {
    struct Case {
        const char16_t* name;
        bool is_frequency;
        std::optional<FrequencyUnit> unit;
    };
    // The name alone decides the result. "bandwidth_khz" names a unit yet is no frequency column,
    // a name holding two units yields no unit, and "mhzx" matches nothing.
    const Case cases[] = {
        {u"frequency_mhz", true, FrequencyUnit::kMegahertz},
        {u"Frequency (kHz)", true, FrequencyUnit::kKilohertz},
        {u"freq [HZ]", true, FrequencyUnit::kHertz},
        {u"MHz", true, FrequencyUnit::kMegahertz},
        {u"Frequency", true, std::nullopt},         // no unit: not to be guessed
        {u"frequency kHz MHz", true, std::nullopt}, // two units
        {u"bandwidth_khz", false, FrequencyUnit::kKilohertz},
        {u"mhzx", false, std::nullopt},
        {u"", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        const FrequencyColumn column = ClassifyFrequencyColumn(c.name);
        EXPECT_EQ(column.is_frequency, c.is_frequency);
        EXPECT_EQ(column.unit, c.unit);
    }
}

TEST(FrequencyColumn, UnitsMoveIntoTheExponent) {
    struct Case {
        const char16_t* number;
        FrequencyUnit unit;
        const char16_t* megahertz;
    };
    // The unit is moved into the exponent as text and no arithmetic is done, so digits stay exact.
    // A kHz value gains E-3, or has 3 taken from an existing exponent: 4.625e5 becomes 4.625e2.
    // For Hz, 46E+9 becomes 46E3. Malformed or huge exponents come back unchanged.
    const Case cases[] = {
        {u"462.5", FrequencyUnit::kMegahertz, u"462.5"},
        {u"462500.04", FrequencyUnit::kKilohertz, u"462500.04E-3"},
        {u"462500040", FrequencyUnit::kHertz, u"462500040E-6"},
        {u"4.625e5", FrequencyUnit::kKilohertz, u"4.625e2"},
        {u"4625E-1", FrequencyUnit::kHertz, u"4625E-7"},
        {u"46E+9", FrequencyUnit::kHertz, u"46E3"},
        {u"4E", FrequencyUnit::kHertz, u"4E"},                 // not a number either way
        {u"4E99999999", FrequencyUnit::kHertz, u"4E99999999"}, // left for the reader to refuse
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(MegahertzText(c.number, c.unit)), ToUtf8(c.megahertz));
    }
}

TEST(PlanCsv, ReadsTablesAsSpreadsheetsWriteThem) {
    struct Case {
        const char* what;
        std::u16string text;
        std::map<std::string, std::string> channels;
    };
    // Columns are found by name in any order and case. Bank letters are matched without regard to
    // case ("m" gives M3). A decimal comma is accepted where ";" or a tab separates fields.
    // Frequencies print with at least four decimals, and more are kept. Digits after a frequency
    // that already has a point, or in a table where ";" separates, stay in their own column.
    const Case cases[] = {
        {"own form",
         u"bank,channel,frequency_mhz\r\nL,1,461.0250\r\nH,9,470\r\n",
         {{"L1", "461.0250"}, {"H9", "470.0000"}}},
        {"byte-order mark, LF, no last line end, blank lines",
         u"\uFEFFbank,channel,frequency_mhz\n\nm,3,462.5\n  \n",
         {{"M3", "462.5000"}}},
        {"columns in any order and case, among others, blanks around fields",
         u"Notes,Channel,FREQUENCY (kHz),Bank\nsite A, 2 , 461025 ,L\n",
         {{"L2", "461.0250"}}},
        {"Hz", u"bank,channel,Hz\nH,1,463012500\n", {{"H1", "463.0125"}}},
        {"kHz with decimals, exactly",
         u"bank,channel,freq_khz\nH,1,462500.04\n",
         {{"H1", "462.50004"}}},
        {"quoted fields with separators, quotes and line breaks",
         u"bank,channel,frequency_mhz,notes\n\"L\",\"1\",\"461.5\",\"a, \"\"b\"\"\nc\"\nL,2,462\n",
         {{"L1", "461.5000"}, {"L2", "462.0000"}}},
        {"semicolons and decimal commas",
         u"bank;channel;frequency_mhz\nL;1;461,025\nL;2;462.5\n",
         {{"L1", "461.0250"}, {"L2", "462.5000"}}},
        {"tabs", u"bank\tchannel\tfrequency_mhz\nL\t1\t461,025\n", {{"L1", "461.0250"}}},
        {"an empty frequency sets nothing",
         u"bank,channel,frequency_mhz\nL,1,\nL,2,461\n",
         {{"L2", "461.0000"}}},
        {"more decimals are kept",
         u"bank,channel,frequency_mhz\nM,1,461.02504\n",
         {{"M1", "461.02504"}}},
        {"header alone", u"bank,channel,frequency_mhz\r\n", {}},
        {"lines ended by CR alone",
         u"bank,channel,frequency_mhz\rL,1,461.025\rL,2,462\r",
         {{"L1", "461.0250"}, {"L2", "462.0000"}}},
        {"a CR alone inside a quoted field",
         u"bank,channel,frequency_mhz,notes\rL,1,461,\"a\rb\"\rL,2,462",
         {{"L1", "461.0000"}, {"L2", "462.0000"}}},
        {"three digits after a frequency with a point are a note",
         u"bank,channel,frequency_mhz,notes\nM,1,461.5,025\n",
         {{"M1", "461.5000"}}},
        {"three digits after a frequency where \";\" separates are a note",
         u"bank;channel;frequency_mhz;notes\nM;1;461;025\n",
         {{"M1", "461.0000"}}},
        {"empty fields beyond the header's",
         u"bank,channel,frequency_mhz\nL,1,461,,\n",
         {{"L1", "461.0000"}}},
        {"a note of digits after whole kilohertz",
         u"bank,channel,frequency_khz,notes\nM,1,461025,12\n",
         {{"M1", "461.0250"}}},
        {"a width in hertz after whole hertz",
         u"bank,channel,frequency_hz,width_hz\nM,1,461025000,12500\n",
         {{"M1", "461.0250"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Named(Parse(c.text)), c.channels);
    }
}

TEST(PlanCsv, RefusesWhatItCannotTakeWithItsLine) {
    struct Case {
        std::u16string text;
        std::int64_t line;
        const char* message;
    };
    const Case cases[] = {
        {u"", 1, "The file has no header row (bank,channel,frequency_mhz)"},
        {u"\n\n", 3, "The file has no header row (bank,channel,frequency_mhz)"},
        {u"\n \t", 2, "The file has no header row (bank,channel,frequency_mhz)"},
        {u"bank,channel,frequency_mhz\nL,1,\"461", 2, "A quoted field is not closed"},
        {u"bank,channel\nL,1\n", 1,
         "The header has no column \"frequency_mhz\" (bank,channel,frequency_mhz)"},
        {u"channel,frequency_mhz\n", 1,
         "The header has no column \"bank\" (bank,channel,frequency_mhz)"},
        {u"bank,channel,Frequency\n", 1,
         "The frequency column \"Frequency\" does not name its unit (Hz, kHz or MHz)"},
        {u"bank,channel,frequency_mhz,freq_khz\n", 1,
         "The columns \"frequency_mhz\" and \"freq_khz\" say the same"},
        {u"bank,channel,frequency_mhz\nL,1,461\nX,2,462\n", 3, "\"X\" is not a bank (L, M or H)"},
        {u"bank,channel,frequency_mhz\nL,10,461\n", 2, "\"10\" is not a channel number (1 to 9)"},
        {u"bank,channel,frequency_mhz\nL,0,461\n", 2, "\"0\" is not a channel number (1 to 9)"},
        {u"bank,channel,frequency_mhz\nL,1,461\n\nl,1,462\n", 4,
         "Channel L1 is given again (first on line 2)"},
        {u"bank,channel,frequency_mhz\nL,1,461,025\n", 2,
         "The row has more fields than the header (\"025\"; a decimal comma in a table separated "
         "by commas?)"},
        {u"bank,channel,frequency_mhz,notes\nM,1,461,025\n", 2,
         "The frequency \"461\" and the next field \"025\" read as 461,025 split by the "
         "separator: write 461.025 or quote the number"},
        {u"bank,channel,frequency_mhz,note\nM,1,462,5\n", 2,
         "The frequency \"462\" and the next field \"5\" read as 462,5 split by the "
         "separator: write 462.5 or quote the number"},
        {u"bank,channel,frequency_mhz,note\r\nL,1,461.5\r\nM,1,462,5625,\r\n", 3,
         "The frequency \"462\" and the next field \"5625\" read as 462,5625 split by the "
         "separator: write 462.5625 or quote the number"},
        {u"bank,channel,frequency_mhz\nM,1,462,5\n", 2,
         "The row has more fields than the header (\"5\"; a decimal comma in a table separated "
         "by commas?)"},
        {u"bank,channel,frequency_mhz,notes,site\nM,1, 461 , 025 ,\n", 2,
         "The frequency \"461\" and the next field \"025\" read as 461,025 split by the "
         "separator: write 461.025 or quote the number"},
        {u"bank,channel,frequency_mhz\rL,1,461\rX,2,462\r", 3, "\"X\" is not a bank (L, M or H)"},
        {u"bank,channel,frequency_mhz\nL\x1b\x7f,1,461\n", 2,
         "\"L\\x1b\\x7f\" is not a bank (L, M or H)"},
        {u"bank,channel,frequency_mhz\nL,1,abc\n", 2, "'abc' is not a valid floating point value"},
        {u"bank,channel,frequency_mhz\nL,1,900\n", 2,
         "Channel L1: 900.0000 MHz is outside 100 to 800 MHz, a channel's range"},
        {u"bank,channel,frequency_khz\nL,1,461.025\n", 2,
         "Channel L1: 0.4610 MHz is outside 100 to 800 MHz, a channel's range"},
        {u"bank,channel,frequency_mhz\nL,1,\"461\n", 2, "A quoted field is not closed"},
        {u"bank,channel,frequency_mhz\nL,1,\"461\"5\n", 2,
         "Text follows the closing quote of field 3"},
        {u"bank,channel,frequency_mhz\nL,\"1\n\"x,461\n", 2,
         "Text follows the closing quote of field 2"},
    };
    // Same pattern as the memory-table refusals: no exception fails the case, and the line and
    // message must both match.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        try {
            Parse(c.text);
            ADD_FAILURE() << "no error";
        } catch (const PlanCsvError& error) {
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(ToUtf8(error.message()), c.message);
        }
    }
}

// A row of any length costs bounded memory: it ends the read at the length rule's limit.
TEST(PlanCsv, LongRowEndsTheRead) {
    PlanCsvParser parser;
    parser.Add(u"bank,channel,frequency_mhz\nL,1,461,");
    const std::u16string chunk(4096, u'x');
    try {
        for (int i = 0; i < 20; ++i) {
            parser.Add(chunk);
        }
        ADD_FAILURE() << "no error";
    } catch (const PlanCsvError& error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_EQ(ToUtf8(error.message()), "Line 2 is longer than 65536 characters");
    }
}

// The fixture from LocaleTest lets the instantiation below run this test under each locale.
class PlanCsvRoundTrip : public testing::LocaleTest {};

// Export and import give back the file's bytes in either locale: the CSV keeps "." while the
// table's texts take the locale's separator.
TEST_P(PlanCsvRoundTrip, GivesTheSameFile) {
    TempFolder dir;
    // 15 channels (banks written exchanged) and 19 (in order).
    MemoryCellStore nineteen;
    // Rows 1 to 9 become "461.X25" and rows 10 to 19 become "471.X25", where X is row % 10. Row 3
    // gives "461.325" and row 12 gives "471.225".
    for (int row = 1; row <= 19; ++row) {
        SetRowText(nineteen, row,
                   Localized(u"4" + std::u16string(row < 10 ? u"6" : u"7") + u"1." +
                             std::u16string(1, u'0' + row % 10) + u"25"));
    }
    NullStatusSink status;
    // Saving this table produces the second plan file, which exercises a full set of rows.
    SaveFrequencyList(nineteen, U16(dir / "nineteen.cfg"), status);
    // For each plan, the test reads its channels, exports them to CSV, imports that CSV into a
    // fresh table and saves again; the saved bytes must equal the source.
    for (const fs::path& plan : {kReferencePreset, dir / "nineteen.cfg"}) {
        SCOPED_TRACE(plan.string());
        WritePlanCsv(ReadReceiverChannels(U16(plan)), U16(dir / "plan.csv"));
        EXPECT_EQ(ReadBytes(dir / "plan.csv").find(','), 4U); // "bank," : "." stays the decimal
        MemoryCellStore table;
        LoadChannels(table, ReadPlanCsv(U16(dir / "plan.csv")));
        SaveFrequencyList(table, U16(dir / "again.cfg"), status);
        EXPECT_EQ(ReadBytes(dir / "again.cfg"), ReadBytes(plan));
    }
}
RZE_INSTANTIATE_FOR_BOTH_LOCALES(PlanCsvRoundTrip);

TEST(PlanCsv, ExportWritesTheHeaderAndEachChannelSet) {
    TempFolder dir;
    // Indices are zero-based with nine channels to a bank, so index 11 is M3 and index 18 is H1.
    ReceiverChannels channels;
    channels[11] = 462.5L;
    channels[18] = 463.02504L;
    // Only set channels are written, in index order, with CRLF line ends and at least four
    // decimals.
    WritePlanCsv(channels, U16(dir / "plan.csv"));
    EXPECT_EQ(ReadBytes(dir / "plan.csv"),
              "bank,channel,frequency_mhz\r\nM,3,462.5000\r\nH,1,463.02504\r\n");
}

// A file that cannot be opened raises InOutError rather than PlanCsvError.
TEST(PlanCsv, MissingFileIsAFileError) {
    TempFolder dir;
    EXPECT_THROW(ReadPlanCsv(U16(dir / "missing.csv")), InOutError);
}

} // namespace
} // namespace rze
