// Each format of licence list read from a small file written by hand; the frequencies and
// bandwidths expected were worked out by hand from the files. The same six frequencies stand in
// every fixture, written as each register writes them.
#include "base/errors.h"
#include "base/unicode.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "licence/licence_reader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rze {
namespace {

using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

struct Expected {
    Millihertz frequency;
    std::optional<Millihertz> bandwidth;
};

std::u16string DataFile(const char* name) {
    return U16(testing::TestData("licence") / name);
}

std::vector<Expected> EntriesOf(const Licence& licence) {
    std::vector<Expected> entries;
    for (const auto& [frequency, entry] : licence.entries()) {
        entries.push_back({frequency, entry.bandwidth});
    }
    return entries;
}

bool operator==(const Expected& a, const Expected& b) {
    return a.frequency == b.frequency && a.bandwidth == b.bandwidth;
}

void PrintTo(const Expected& e, std::ostream* os) {
    *os << e.frequency << " mHz / " << (e.bandwidth ? std::to_string(*e.bandwidth) : "none");
}

constexpr Millihertz k461025 = 461'025'000'000;
constexpr Millihertz k46103125 = 461'031'250'000;
constexpr Millihertz k462475 = 462'475'000'000;
constexpr Millihertz k46450005 = 464'500'050'000;
constexpr Millihertz k464550051 = 464'550'051'000;
constexpr Millihertz k46998125 = 469'981'250'000;
constexpr Millihertz k11k2 = 11'200'000;
constexpr Millihertz k12k5 = 12'500'000;
constexpr Millihertz k6k25 = 6'250'000;
constexpr Millihertz k25k = 25'000'000;

struct FormatCase {
    const char* file;
    const char16_t* call_sign;
    LicenceFormat format;
    std::vector<Expected> entries;
};

TEST(ReadLicence, EveryFormatFromItsFixture) {
    const std::optional<Millihertz> none;
    const FormatCase cases[] = {
        // MHz and Hz in one list, "461.025" beside a unit, comments at line ends.
        {"plain_list.txt",
         u"",
         LicenceFormat::kPlainList,
         {{k461025, none},
          {k46103125, none},
          {k462475, none},
          {k46450005, none},
          {k464550051, none},
          {k46998125, none}}},
        // Semicolons, decimal commas, designators, a quoted note holding the delimiter, doubled
        // quotes and a line end.
        {"spreadsheet.csv",
         u"",
         LicenceFormat::kCsv,
         {{k461025, k11k2},
          {k46103125, k6k25},
          {k462475, k11k2},
          {k46450005, k25k},
          {k464550051, k11k2},
          {k46998125, k11k2}}},
        // "Frequency (Hz)" and "Channel Width (Hz)", every field quoted.
        {"uk_register.csv",
         u"",
         LicenceFormat::kCsv,
         {{k461025, k12k5},
          {k46103125, k6k25},
          {k462475, k12k5},
          {k46450005, k25k},
          {k464550051, k12k5},
          {k46998125, k12k5}}},
        // FREQUENCY and BANDWIDTH in Hz; the designator serves where BANDWIDTH is empty, and
        // BANDWIDTH wins over it where both stand (16K0 against 25000).
        {"device_details.csv",
         u"",
         LicenceFormat::kCsv,
         {{k461025, k12k5},
          {k46103125, k6k25},
          {k462475, k12k5},
          {k46450005, k25k},
          {k464550051, k12k5},
          {k46998125, k12k5}}},
        // Another call sign's record at 461.05 is left out.
        {"FR.dat",
         u"wqzz123",
         LicenceFormat::kUlsRecords,
         {{k461025, none},
          {k46103125, none},
          {k462475, none},
          {k46450005, none},
          {k464550051, none},
          {k46998125, none}}},
        // Two emissions on 461.025 (11K2, 20K0): the wider one is kept.
        {"EM.dat",
         u" WQZZ123 ",
         LicenceFormat::kUlsRecords,
         {{k461025, 20'000'000},
          {k46103125, k6k25},
          {k462475, k11k2},
          {k46450005, k25k},
          {k464550051, k11k2},
          {k46998125, k11k2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Licence licence;
        EXPECT_EQ(ReadLicence(DataFile(c.file), c.call_sign, licence), c.format);
        EXPECT_EQ(EntriesOf(licence), c.entries);
    }
}

TEST(ReadLicence, OtherCallSignsAndOtherDelimiters) {
    TempFolder folder;
    {
        const auto path = folder / "tabs.tsv";
        WriteBytes(path, "Site\tFREQ kHz\tLicense\n\"A\tB\"\t461025\tX1\n\t461031.25\tX1\n");
        Licence licence;
        EXPECT_EQ(ReadLicence(U16(path), u"", licence), LicenceFormat::kCsv);
        EXPECT_EQ(EntriesOf(licence),
                  (std::vector<Expected>{{k461025, std::nullopt}, {k46103125, std::nullopt}}));
        EXPECT_EQ(licence.entries().begin()->second.licence_number, u"X1");
    }
    {
        // A single column: no delimiter at all; the Hz rule applies without a unit.
        const auto path = folder / "one.csv";
        WriteBytes(path, "frequency\r\n461025000\r\n\r\n462.475\r\n");
        Licence licence;
        EXPECT_EQ(ReadLicence(U16(path), u"", licence), LicenceFormat::kCsv);
        EXPECT_EQ(EntriesOf(licence),
                  (std::vector<Expected>{{k461025, std::nullopt}, {k462475, std::nullopt}}));
    }
}

// A spreadsheet saves a list with decimal commas parted by ";" or by tabs: both read alike,
// frequencies, bandwidths (in the header's unit), designators and licence numbers, a quoted
// field holding the other delimiter and a line end included.
TEST(ReadLicence, TabsReadAsSemicolonsDo) {
    const std::string semicolons =
        "Licence;Frequency (MHz, centre);Bandwidth (kHz);Emission;Note\r\n"
        "ABC-1;461,025;12,5;;\"base; site\tA\"\r\n"
        "ABC-1; 461,03125 ;;6K25F1D;\r\n"
        "ABC-1;462,475;;11K2F1D;\"a \"\"quoted\"\"\r\nnote\"\r\n"
        "ABC-1;464,550051;25;;\r\n";
    std::string tabs;
    bool quoted = false;
    for (const char c : semicolons) {
        quoted = c == '"' ? !quoted : quoted;
        tabs += c == ';' && !quoted ? '\t' : c;
    }
    const std::vector<Expected> expected = {
        {k461025, k12k5}, {k46103125, k6k25}, {k462475, k11k2}, {k464550051, k25k}};
    TempFolder folder;
    std::vector<std::vector<std::u16string>> designators_and_numbers;
    for (const auto& [name, content] :
         {std::pair{"semicolons.csv", semicolons}, std::pair{"tabs.txt", tabs}}) {
        SCOPED_TRACE(name);
        const auto path = folder / name;
        WriteBytes(path, content);
        Licence licence;
        EXPECT_EQ(ReadLicence(U16(path), u"", licence), LicenceFormat::kCsv);
        EXPECT_EQ(EntriesOf(licence), expected);
        std::vector<std::u16string> texts;
        for (const auto& [frequency, entry] : licence.entries()) {
            texts.push_back(entry.designator + u" " + entry.licence_number);
        }
        designators_and_numbers.push_back(texts);
    }
    EXPECT_EQ(
        designators_and_numbers[0],
        (std::vector<std::u16string>{u" ABC-1", u"6K25F1D ABC-1", u"11K2F1D ABC-1", u" ABC-1"}));
    EXPECT_EQ(designators_and_numbers[1], designators_and_numbers[0]);
}

struct ErrorCase {
    const char* content;
    const char16_t* call_sign;
    const char16_t* message; // after "FILE"
};

TEST(ReadLicence, UnreadableLinesNameFileAndLine) {
    const std::string long_line(70000, '4');
    const ErrorCase cases[] = {
        {"461.025\nabc\n", u"", u":2: 'abc' is not a frequency"},
        {"# nothing\n\n", u"", u": the list holds no frequency"},
        {"", u"", u": the list holds no frequency"},
        {"Name,Power\nx,1\n", u"", u":1: no column of the header names a frequency (\"freq\")"},
        {"Frequency\n461.025\n4x1\n", u"", u":3: '4x1' is not a frequency (Frequency)"},
        {"Frequency\n\n", u"", u": the list holds no frequency"},
        {"Frequency,Note\n461.025,a\n462.475,\"open\nstill open\n", u"",
         u":3: a quoted field is not closed"},
        {"Frequency,Note\n\"461.025\"x,a\n", u"", u":2: text follows the closing quote of field 1"},
        {"Frequency,Emission\n461.025,XK2F\n", u"", u":2: 'XK2F' is not an emission designator"},
        {"Frequency,Bandwidth\n461.025,wide\n", u"", u":2: 'wide' is not a bandwidth"},
        {"Note,Frequency\nabc\n", u"", u":2: the row has no field 2 (Frequency)"},
        {"FR|1|||WQZZ123|A|1|1|FB2||461.025|\n", u"",
         u": ULS records need the call sign of the licence"},
        {"FR|1|||WQZZ123|A|1|1|FB2||461.025|\n", u"WQZZ999",
         u": no frequency record of call sign WQZZ999"},
        {"FR|1|||WQZZ123|A|1|1|FB2||461.025|\nHD|1|||WQZZ123|\n", u"WQZZ123",
         u":2: record type 'HD' is neither FR nor EM"},
        {"FR|1|||WQZZ123|A|1|1|FB2\n", u"WQZZ123",
         u":1: the record has no field 11 (frequency_assigned)"},
        {"FR|1|||WQZZ123|A|1|1|FB2||46l.025|\n", u"WQZZ123",
         u":1: '46l.025' is not a frequency (frequency_assigned)"},
        {"EM|1|||WQZZ123|1|1|461.025|A|11KXF1D|\n", u"WQZZ123",
         u":1: '11KXF1D' is not an emission designator"},
    };
    TempFolder folder;
    const auto path = folder / "list";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        WriteBytes(path, c.content);
        Licence licence;
        try {
            (void)ReadLicence(U16(path), c.call_sign, licence);
            ADD_FAILURE() << "no error";
        } catch (const LicenceReadError& error) {
            EXPECT_EQ(error.message(), U16(path) + c.message);
        }
    }
    WriteBytes(path, "461.025\n" + long_line + "\n");
    Licence licence;
    try {
        (void)ReadLicence(U16(path), u"", licence);
        ADD_FAILURE() << "no error";
    } catch (const LicenceReadError& error) {
        EXPECT_EQ(error.message(), U16(path) + u":2: the line is longer than 65536 characters");
    }
}

// Lists from any program: a CR alone ends a line, with the line numbers counted alike.
TEST(ReadLicence, LinesEndedByCrAlone) {
    TempFolder folder;
    const auto path = folder / "mac.txt";
    WriteBytes(path, "461.025\r462.475 # site B\r\r");
    Licence licence;
    EXPECT_EQ(ReadLicence(U16(path), u"", licence), LicenceFormat::kPlainList);
    EXPECT_EQ(EntriesOf(licence),
              (std::vector<Expected>{{k461025, std::nullopt}, {k462475, std::nullopt}}));
    WriteBytes(path, "Frequency\r461.025\rabc\r");
    Licence bad;
    try {
        (void)ReadLicence(U16(path), u"", bad);
        ADD_FAILURE() << "no error";
    } catch (const LicenceReadError& error) {
        EXPECT_EQ(error.message(), U16(path) + u":3: 'abc' is not a frequency (Frequency)");
    }
}

// What is refused rather than changed: a value too high to be held exactly, and a frequency
// that a decimal comma split in a table separated by commas, whatever its columns. Control
// characters of the list's name and fields are escaped, so that each message is one line.
TEST(ReadLicence, RefusesWhatItWouldChangeAndEscapesWhatItNames) {
    const ErrorCase cases[] = {
        {"461025000000 MHz\n", u"",
         u":1: '461025000000 MHz' is too high for a frequency "
         u"(1000000000 MHz or more)"},
        {"Frequency (MHz)\n461025000000\n", u"",
         u":2: '461025000000' is too high for a frequency (1000000000 MHz or more) "
         u"(Frequency (MHz))"},
        {"Frequency,Bandwidth (MHz)\n461.025,999999999999\n", u"",
         u":2: '999999999999' is too high for a bandwidth (1000000000 MHz or more)"},
        {"FR|1|||WQZZ123|A|1|1|FB2||461025000000|\n", u"WQZZ123",
         u":1: '461025000000' is too high for a frequency (1000000000 MHz or more) "
         u"(frequency_assigned)"},
        {"Frequency,Note,Site\n461,025,A\n", u"",
         u":2: the frequency \"461\" and the next field \"025\" read as 461,025 split by the "
         u"separator: write 461.025 or quote the number"},
        {"461.025\n46\x1b[2J1\n", u"", u":2: '46\\x1b[2J1' is not a frequency"},
        {"\"Freq\nuency\"\nx\n", u"", u":3: 'x' is not a frequency (Freq\\nuency)"},
        // A decimal comma that parts a number is named as such, also where it pushes a field
        // beyond the header's columns; any other field there is refused for standing there.
        {"frequency_mhz,bandwidth_khz\n461.025,12.5\n462,5,12.5\n", u"",
         u":3: the frequency \"462\" and the next field \"5\" read as 462,5 split by the "
         u"separator: write 462.5 or quote the number"},
        {"frequency_mhz,bandwidth_khz\n461.025,12.5\n462.5,12.5,25\n", u"",
         u":3: the field '25' stands beyond the 2 columns of the header"},
        {"Frequency\n461.025\n462.5,7\n", u"",
         u":3: the field '7' stands beyond the 1 column of the header"},
    };
    TempFolder folder;
#ifdef _WIN32
    const auto path = folder / "list.csv"; // no name holds a control character there
    const std::u16string shown = U16(path);
#else
    const auto path = folder / "list\x1b[31m\n.csv";
    const std::u16string shown = U16(folder / "list\\x1b[31m\\n.csv");
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        WriteBytes(path, c.content);
        Licence licence;
        try {
            (void)ReadLicence(U16(path), c.call_sign, licence);
            ADD_FAILURE() << "no error";
        } catch (const LicenceReadError& error) {
            EXPECT_EQ(error.message(), shown + c.message);
        }
    }
}

// Empty fields after the last column, as spreadsheets write them, are no values.
TEST(ReadLicence, EmptyFieldsBeyondTheHeaderAreHarmless) {
    TempFolder folder;
    const auto path = folder / "sheet.csv";
    WriteBytes(path, "Frequency,Bandwidth (kHz)\n461.025,12.5,,\n462.475,25, ,\t\n");
    Licence licence;
    EXPECT_EQ(ReadLicence(U16(path), u"", licence), LicenceFormat::kCsv);
    EXPECT_EQ(EntriesOf(licence), (std::vector<Expected>{{k461025, k12k5}, {k462475, k25k}}));
}

// A register's export of several licences: read for the one chosen by its number, call sign or
// licensee, with the bandwidths of that licence alone; without a choice, or with one that names
// no licence or several, the licences are listed to choose from.
TEST(ReadLicence, AListOfSeveralLicencesIsReadForTheOneChosen) {
    constexpr Millihertz k461075 = 461'075'000'000;
    constexpr Millihertz k462125 = 462'125'000'000;
    const std::string register_csv = "licence_number,licensee,frequency_mhz,bandwidth_khz\n"
                                     "1000001,Us Survey Ltd,461.0250,12.5\n"
                                     "2000002,Other Co,461.0750,25\n"
                                     "2000002,Other Co,462.1250,25\n"
                                     "1000001,Us Survey Ltd,461.0750,12.5\n"
                                     ",,463.0000,25\n"; // nobody's known grant
    const std::string call_signs = "Call Sign,Holder,Frequency\n"
                                   "WQZZ123,Site A Surveys,461.025\n"
                                   "KA9XYZ,Site A Surveys,462.125\n";
    struct Case {
        const std::string* content;
        const char16_t* choice;
        std::vector<Expected> entries; // none: refused
        const char16_t* message;       // after "FILE"
        std::vector<std::u16string> listed;
    };
    const std::vector<std::u16string> both = {u"Us Survey Ltd, licence 1000001: 2 frequencies",
                                              u"Other Co, licence 2000002: 2 frequencies"};
    const Case cases[] = {
        // 461.0750 is the other licensee's at 25 kHz, ours at 12.5 kHz.
        {&register_csv, u"1000001", {{k461025, k12k5}, {k461075, k12k5}}, u"", {}},
        {&register_csv, u" us survey LTD ", {{k461025, k12k5}, {k461075, k12k5}}, u"", {}},
        {&register_csv, u"2000002", {{k461075, k25k}, {k462125, k25k}}, u"", {}},
        {&register_csv, u"", {}, u": the list holds 2 licences", both},
        {&register_csv,
         u"3000003",
         {},
         u": no licence of the list has the call sign, number or licensee 3000003",
         both},
        {&call_signs, u"ka9xyz", {{k462125, std::nullopt}}, u"", {}},
        {&call_signs,
         u"Site A Surveys",
         {},
         u": Site A Surveys names 2 licences of the list",
         {u"Site A Surveys, licence KA9XYZ: 1 frequency",
          u"Site A Surveys, licence WQZZ123: 1 frequency"}},
    };
    TempFolder folder;
    const auto path = folder / "register.csv";
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.choice));
        WriteBytes(path, *c.content);
        Licence licence;
        try {
            (void)ReadLicence(U16(path), c.choice, licence);
            EXPECT_EQ(EntriesOf(licence), c.entries);
            ASSERT_TRUE(licence.holder().has_value());
            EXPECT_TRUE(licence.holder()->Matches(c.choice));
        } catch (const LicenceChoiceNeeded& error) {
            EXPECT_TRUE(c.entries.empty());
            EXPECT_EQ(error.message(), U16(path) + c.message);
            std::vector<std::u16string> listed;
            for (const LicenceFound& found : error.found()) {
                listed.push_back(LicenceFoundText(found));
            }
            EXPECT_EQ(listed, c.listed);
        }
    }
    // A list that names no licence is one, whatever the call sign given for other lists.
    WriteBytes(path, "Frequency\n461.025\n");
    Licence unnamed;
    (void)ReadLicence(U16(path), u"WQZZ123", unnamed);
    EXPECT_EQ(EntriesOf(unnamed), (std::vector<Expected>{{k461025, std::nullopt}}));
    EXPECT_FALSE(unnamed.holder().has_value());
    // A list of one licence needs no choice, and names its holder.
    WriteBytes(path, "Licence;Frequency\nABC-1;461,025\n");
    Licence one;
    (void)ReadLicence(U16(path), u"", one);
    ASSERT_TRUE(one.holder().has_value());
    EXPECT_EQ(LicenceHolderText(*one.holder()), u"licence ABC-1");
}

TEST(ReadLicence, AMissingFileIsAFileError) {
    TempFolder folder;
    Licence licence;
    EXPECT_THROW((void)ReadLicence(U16(folder / "absent.csv"), u"", licence), InOutError);
}

} // namespace
} // namespace rze
