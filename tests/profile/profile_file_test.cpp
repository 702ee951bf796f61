/*
 * These tests cover a settings file of bracketed sections and key=value lines through the read
 * functions (string, integer, and one ProfileReading serving several lookups) and the write
 * functions, some of which take a FailingFileOps to make one file step fail. A fixture gives each
 * test a fresh temporary folder and the path of Settings.ini in it. Parameter tables fix the
 * integer syntax, the lookup rules and the exact bytes a write leaves. Other tests cover UTF-16
 * files in both byte orders, refused or failing writes that must leave the old bytes and no extra
 * file, and files at the size limit read and rewritten under a memory cap.
 */
#include "common/failing_file_ops.h"
#include "common/memory_limit.h"
#include "common/temp_folder.h"
#include "platform/file_errors.h"
#include "profile/profile_file.h"
#include "profile/profile_integer.h"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace rze {
namespace {

using testing::FailingFileOps;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A default unlike any stored value, so getting it back shows the key was not found, as opposed to
// found with an empty value.
constexpr char16_t kDefault[] = u"(default)";

class ProfileFileTest : public ::testing::Test {
protected:
    // Declared first so the folder exists before file_ and path_ are built from it; reordering the
    // members would use it before construction.
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "Settings.ini";
    // The UTF-16 form that the profile functions take.
    std::u16string path_ = file_.u16string();
};

// ---- Integers ----

struct IntegerCase {
    const char* text;
    // When empty, the reader must fall back to the default passed, 535, which no row of the table
    // parses to.
    std::optional<std::int32_t> value; // nothing: the default
};

// Lets gtest show the stored text in failure and parameter output instead of the struct's raw
// bytes.
void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ProfileIntegerTest : public ProfileFileTest,
                           public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(ProfileIntegerTest, ReadsTheStoredTextWithTheIntegerRules) {
    const IntegerCase& c = GetParam();
    WriteBytes(file_, std::string("[FORM]\r\nWidth=") + c.text + "\r\n");
    EXPECT_EQ(ReadProfileInteger(path_, u"FORM", u"Width", 535), c.value.value_or(535))
        << "text: [" << c.text << "]";
}

// The rows fix these rules. A hex value may be marked by 0x, 0X, $, or a lone x or X. A sign comes
// before that prefix ("$-5" fails). Hex keeps the low 32 bits, so $FFFFFFFF is -1 and "-$FFFFFFFF"
// negates that to 1, but nine significant hex digits fail. Decimal out of range fails, yet
// -2147483648 fits. Text without a prefix must be all decimal digits. Outer blanks and quotes are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileIntegerTest,
    ::testing::Values(
        IntegerCase{"768", 768}, IntegerCase{"0x300", 768}, IntegerCase{"0X300", 768},
        IntegerCase{"$300", 768}, IntegerCase{"X300", 768}, IntegerCase{"x1f", 31},
        IntegerCase{"$aBc", 2748}, IntegerCase{"-5", -5}, IntegerCase{"+5", 5},
        IntegerCase{"007", 7}, IntegerCase{"-0", 0}, IntegerCase{"2147483647", INT32_MAX},
        IntegerCase{"2147483648", std::nullopt}, IntegerCase{"-2147483648", INT32_MIN},
        IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999999999999", std::nullopt},
        IntegerCase{"FFFFFFFF", std::nullopt}, IntegerCase{"$FFFFFFFF", -1},
        IntegerCase{"$80000000", INT32_MIN}, IntegerCase{"$000000010", 16},
        IntegerCase{"$100000000", std::nullopt}, IntegerCase{"-$10", -16}, IntegerCase{"+0x10", 16},
        IntegerCase{"-$FFFFFFFF", 1}, IntegerCase{"$", std::nullopt},
        IntegerCase{"0x", std::nullopt}, IntegerCase{"$-5", std::nullopt},
        IntegerCase{"--5", std::nullopt}, IntegerCase{"- 5", std::nullopt},
        IntegerCase{"-", std::nullopt}, IntegerCase{"5 5", std::nullopt},
        IntegerCase{"1.0", std::nullopt}, IntegerCase{"abc", std::nullopt},
        IntegerCase{"12px", std::nullopt}, IntegerCase{"", std::nullopt}, IntegerCase{" 42 ", 42},
        IntegerCase{"\t-42\t", -42}, IntegerCase{"\"768\"", 768}));

// Only ASCII digits count, both for decimal values and after a hex prefix.
TEST(ProfileIntegerParse, TakesNoFullWidthDigits) {
    EXPECT_EQ(ParseProfileInteger(u"\uFF17\uFF16\uFF18"), std::nullopt);
    EXPECT_EQ(ParseProfileInteger(u"0x\uFF11"), std::nullopt);
}

TEST_F(ProfileFileTest, MissingIntegerKeyGivesTheDefault) {
    WriteBytes(file_, "[FORM]\r\nHeight=0\r\n");
    EXPECT_EQ(ReadProfileInteger(path_, u"FORM", u"Width", -7), -7);
    // A stored 0 is returned as itself, not taken as missing.
    EXPECT_EQ(ReadProfileInteger(path_, u"FORM", u"Height", -7), 0);
}

// ---- Reading ----

struct ReadCase {
    // Also used as the test's name by the generator below, so it must be letters, digits and
    // underscores only.
    const char* name;
    std::string content;
    std::u16string section;
    std::u16string key;
    std::u16string expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileReadTest : public ProfileFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, FindsTheValue) {
    const ReadCase& c = GetParam();
    WriteBytes(file_, c.content);
    EXPECT_EQ(ReadProfileString(path_, c.section, c.key, kDefault), c.expected);
}

// The rows fix these lookup rules. Section and key names match ignoring case and surrounding
// blanks. Only the first matching section and the first matching key count, so a later "[form]" is
// never searched. A ';' after leading blanks makes a comment. One pair of matching quotes around a
// value is removed. LF, CRLF and a final line without an end are all accepted. A UTF-8 byte-order
// mark is skipped and the value is decoded from UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileReadTest,
    ::testing::Values(
        ReadCase{"LowerCaseNames", "[form]\r\nwidth=768\r\n", u"FORM", u"Width", u"768"},
        ReadCase{"MixedCaseAsked", "[FORM]\r\nWIDTH=768\r\n", u"form", u"wIdTh", u"768"},
        ReadCase{"BlanksAroundEverything",
                 "  [ OPTIONS ]  \r\n \t SettingsFN \t=  /a b/c.cfg \t\r\n", u"OPTIONS",
                 u"SettingsFN", u"/a b/c.cfg"},
        ReadCase{"PresentEmptyValue", "[OPTIONS]\r\nSettingsFN=\r\n", u"OPTIONS", u"SettingsFN",
                 u""},
        ReadCase{"PresentBlankValue", "[OPTIONS]\r\nSettingsFN=   \r\n", u"OPTIONS", u"SettingsFN",
                 u""},
        ReadCase{"MissingKey", "[OPTIONS]\r\nOther=1\r\n", u"OPTIONS", u"SettingsFN", kDefault},
        ReadCase{"MissingSection", "[FORM]\r\nSettingsFN=x\r\n", u"OPTIONS", u"SettingsFN",
                 kDefault},
        ReadCase{"EmptyFile", "", u"FORM", u"Width", kDefault},
        ReadCase{"KeyBeforeAnySection", "Width=1\r\n[FORM]\r\n", u"FORM", u"Width", kDefault},
        ReadCase{"KeyOfTheNextSection", "[FORM]\r\n[OPTIONS]\r\nWidth=1\r\n", u"FORM", u"Width",
                 kDefault},
        ReadCase{"CommentIsNoKey", "[FORM]\r\n;Width=1\r\n  ; Width=2\r\n", u"FORM", u"Width",
                 kDefault},
        ReadCase{"LineWithoutEqualsIsNoKey", "[FORM]\r\nWidth\r\n", u"FORM", u"Width", kDefault},
        ReadCase{"FirstKeyWins", "[FORM]\r\nWidth=1\r\nwidth=2\r\n", u"FORM", u"Width", u"1"},
        ReadCase{"FirstSectionWins", "[FORM]\r\nTop=1\r\n[form]\r\nWidth=2\r\n", u"FORM", u"Width",
                 kDefault},
        ReadCase{"EqualsInValue", "[OPTIONS]\r\nSettingsFN=a=b\r\n", u"OPTIONS", u"SettingsFN",
                 u"a=b"},
        ReadCase{"DoubleQuotesRemoved", "[O]\r\nK=\" a b \"\r\n", u"O", u"K", u" a b "},
        ReadCase{"SingleQuotesRemoved", "[O]\r\nK='x'\r\n", u"O", u"K", u"x"},
        ReadCase{"UnmatchedQuotesKept", "[O]\r\nK=\"x'\r\n", u"O", u"K", u"\"x'"},
        ReadCase{"LoneQuoteKept", "[O]\r\nK=\"\r\n", u"O", u"K", u"\""},
        ReadCase{"LfLineEnds", "[FORM]\nLeft=1\nWidth=2\n", u"FORM", u"Width", u"2"},
        ReadCase{"LastLineWithoutEnd", "[FORM]\r\nWidth=2", u"FORM", u"Width", u"2"},
        ReadCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[FORM]\r\nWidth=2\r\n", u"FORM", u"Width",
                 u"2"},
        ReadCase{"Utf8Value", "[OPTIONS]\r\nSettingsFN=/home/j\xC3\xBCrgen/\xE2\x82\xAC.cfg\r\n",
                 u"OPTIONS", u"SettingsFN", u"/home/j\u00FCrgen/\u20AC.cfg"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A missing file, a folder at the path and an empty path all give the default instead of failing.
TEST_F(ProfileFileTest, MissingOrUnusableFileGivesTheDefault) {
    EXPECT_EQ(ReadProfileString(path_, u"FORM", u"Width", kDefault), kDefault);
    std::filesystem::create_directory(file_);
    EXPECT_EQ(ReadProfileString(path_, u"FORM", u"Width", kDefault), kDefault);
    EXPECT_EQ(ReadProfileString(u"", u"FORM", u"Width", kDefault), kDefault);
}

// A value keeps at most 2047 UTF-16 units. Trailing blanks and quotes are dropped before the cut,
// so the quoted 2047 c's (2049 units with quotes) come back whole.
TEST_F(ProfileFileTest, ValueIsCutAfter2047Characters) {
    const std::u16string exact(2047, u'a');
    WriteBytes(file_, "[O]\r\nExact=" + std::string(2047, 'a') +
                          "\r\nLong=" + std::string(3000, 'b') + "  \r\nQuoted=\"" +
                          std::string(2047, 'c') + "\"\r\n");
    EXPECT_EQ(ReadProfileString(path_, u"O", u"Exact", kDefault), exact);
    EXPECT_EQ(ReadProfileString(path_, u"O", u"Long", kDefault), std::u16string(2047, u'b'));
    EXPECT_EQ(ReadProfileString(path_, u"O", u"Quoted", kDefault), std::u16string(2047, u'c'));
}

TEST_F(ProfileFileTest, CutKeepsSurrogatePairsWhole) {
    // 2046 letters, then U+1F600 (a pair), then more: the pair would straddle the cut.
    WriteBytes(file_, "[O]\r\nK=" + std::string(2046, 'a') + "\xF0\x9F\x98\x80" + "zz\r\n");
    // Keeping the pair would make 2048 units, so it is dropped whole rather than split, leaving
    // 2046.
    EXPECT_EQ(ReadProfileString(path_, u"O", u"K", kDefault), std::u16string(2046, u'a'));
}

// ---- Writing ----

struct WriteCase {
    const char* name;
    std::string before;
    std::u16string section;
    std::u16string key;
    std::u16string value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileWriteTest : public ProfileFileTest, public ::testing::WithParamInterface<WriteCase> {};

// The whole file is compared byte for byte, then the value must read back unchanged.
TEST_P(ProfileWriteTest, ChangesOnlyTheKeyLine) {
    const WriteCase& c = GetParam();
    WriteBytes(file_, c.before);
    ASSERT_TRUE(WriteProfileString(path_, c.section, c.key, c.value));
    EXPECT_EQ(ReadBytes(file_), c.after);
    EXPECT_EQ(ReadProfileString(path_, c.section, c.key, kDefault), c.value);
}

// Other sections and keys, comments, odd spacing, LF-only lines and a byte-order mark, all of
// which must survive a write untouched.
const std::string kBusyFile = "\xEF\xBB\xBF; written by hand\r\n"
                              "[Other]\r\n"
                              "  Colour = blue \r\n"
                              "\r\n"
                              "[FORM]\n"
                              "left=  10\n"
                              ";Top=99\r\n"
                              "  Width=800\t\r\n"
                              "Junk line\r\n"
                              "\r\n"
                              "; about options\r\n"
                              "[OPTIONS]\r\n"
                              "SettingsFN=/x.cfg\r\n"
                              "Extra=1";

// The rows fix these write rules. A matched line is rewritten as key=value with CRLF, keeping the
// file's spelling of the key and header but dropping its blanks, so "  Width=800\t" becomes
// "Width=1024". A new key goes after the section's last line that is neither blank nor a comment
// ("Junk line" counts), or after the header if there is none. A missing section is appended at the
// end, after first ending an unended last line with CRLF. Values with outer blanks or outer quotes
// are wrapped in double quotes so they read back as given.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileWriteTest,
    ::testing::Values(
        WriteCase{"ReplacesInPlace", "[FORM]\r\nLeft=1\r\nTop=2\r\n", u"FORM", u"Left", u"5",
                  "[FORM]\r\nLeft=5\r\nTop=2\r\n"},
        WriteCase{"ReplacesInBusyFile", kBusyFile, u"FORM", u"Width", u"1024",
                  "\xEF\xBB\xBF; written by hand\r\n[Other]\r\n  Colour = blue \r\n\r\n[FORM]\n"
                  "left=  10\n;Top=99\r\nWidth=1024\r\nJunk line\r\n\r\n; about options\r\n"
                  "[OPTIONS]\r\nSettingsFN=/x.cfg\r\nExtra=1"},
        // The key keeps the file's spelling; only the value changes.
        WriteCase{"ReplacesLowerCaseKeyWithLfEnd", kBusyFile, u"FORM", u"Left", u"-8",
                  "\xEF\xBB\xBF; written by hand\r\n[Other]\r\n  Colour = blue \r\n\r\n[FORM]\n"
                  "left=-8\r\n;Top=99\r\n  Width=800\t\r\nJunk line\r\n\r\n; about options\r\n"
                  "[OPTIONS]\r\nSettingsFN=/x.cfg\r\nExtra=1"},
        WriteCase{"AddsKeyBeforeBlankLinesAndCommentsOfNextSection", kBusyFile, u"FORM", u"Top",
                  u"7",
                  "\xEF\xBB\xBF; written by hand\r\n[Other]\r\n  Colour = blue \r\n\r\n[FORM]\n"
                  "left=  10\n;Top=99\r\n  Width=800\t\r\nJunk line\r\nTop=7\r\n\r\n"
                  "; about options\r\n[OPTIONS]\r\nSettingsFN=/x.cfg\r\nExtra=1"},
        WriteCase{"AddsKeyToLastLineWithoutEnd", kBusyFile, u"OPTIONS", u"Last", u"z",
                  kBusyFile + "\r\nLast=z\r\n"},
        WriteCase{"ReplacesLastLineWithoutEnd", "[O]\r\nK=1", u"O", u"K", u"2", "[O]\r\nK=2\r\n"},
        WriteCase{"AddsKeyAfterHeaderOfEmptySection", "[FORM]\r\n\r\n[OPTIONS]\r\nX=1\r\n", u"FORM",
                  u"Left", u"3", "[FORM]\r\nLeft=3\r\n\r\n[OPTIONS]\r\nX=1\r\n"},
        WriteCase{"AddsMissingSectionAtTheEnd", "[FORM]\r\nLeft=1\r\n", u"OPTIONS", u"SettingsFN",
                  u"/a.cfg", "[FORM]\r\nLeft=1\r\n[OPTIONS]\r\nSettingsFN=/a.cfg\r\n"},
        WriteCase{"AddsSectionAfterTrailingBlankLines", "[FORM]\r\nLeft=1\r\n\r\n", u"OPTIONS",
                  u"K", u"v", "[FORM]\r\nLeft=1\r\n\r\n[OPTIONS]\r\nK=v\r\n"},
        WriteCase{"AddsSectionAfterLastLineWithoutEnd", "[FORM]\nLeft=1", u"OPTIONS", u"K", u"v",
                  "[FORM]\nLeft=1\r\n[OPTIONS]\r\nK=v\r\n"},
        WriteCase{"AddsSectionToByteOrderMarkOnly", "\xEF\xBB\xBF", u"FORM", u"Left", u"1",
                  "\xEF\xBB\xBF[FORM]\r\nLeft=1\r\n"},
        WriteCase{"CommentedKeyIsAdded", "[FORM]\r\n;Left=1\r\n", u"FORM", u"Left", u"2",
                  "[FORM]\r\nLeft=2\r\n;Left=1\r\n"},
        WriteCase{"OnlyFirstOfDuplicateSections", "[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=1\r\n", u"A", u"K",
                  u"2", "[A]\r\nk=2\r\n[B]\r\n[a]\r\nk=1\r\n"},
        WriteCase{"KeepsTheSpellingOfTheKey", "[FORM]\r\nleft=1\r\n", u"FORM", u"LEFT", u"3",
                  "[FORM]\r\nleft=3\r\n"},
        WriteCase{"KeepsTheSpellingOfAKeyWithBlanks", "[FORM]\r\n  wIdTh  =1\r\n", u"form",
                  u"Width", u"3", "[FORM]\r\nwIdTh=3\r\n"},
        WriteCase{"EmptyValue", "[O]\r\nK=1\r\n", u"O", u"K", u"", "[O]\r\nK=\r\n"},
        WriteCase{"ValueWithOuterBlanksIsQuoted", "", u"O", u"K", u" a ", "[O]\r\nK=\" a \"\r\n"},
        WriteCase{"QuotedValueIsQuotedAgain", "", u"O", u"K", u"'a'", "[O]\r\nK=\"'a'\"\r\n"},
        WriteCase{"InnerQuotesAndBlanksAsTheyAre", "", u"O", u"K", u"a \"b\" c",
                  "[O]\r\nK=a \"b\" c\r\n"},
        WriteCase{"Utf8Value", "", u"OPTIONS", u"SettingsFN", u"/j\u00FCrgen/\u20AC.cfg",
                  "[OPTIONS]\r\nSettingsFN=/j\xC3\xBCrgen/\xE2\x82\xAC.cfg\r\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

// A file in UTF-16 with its byte-order mark, as other programs write settings files.
std::string Utf16(std::u16string_view text, bool big_endian = false) {
    // Each code unit becomes two bytes in the chosen order after the matching mark, so a surrogate
    // pair is written as its two units.
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : text) {
        const char low = static_cast<char>(c & 0xFF);
        const char high = static_cast<char>(c >> 8);
        bytes += big_endian ? high : low;
        bytes += big_endian ? low : high;
    }
    return bytes;
}

class ProfileUtf16Test : public ProfileFileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProfileUtf16Test, FileIsReadAndStaysInItsByteOrder) {
    const bool big_endian = GetParam();
    WriteBytes(file_, Utf16(u"[FORM]\r\nleft=1\r\n[OPTIONS]\r\nSettingsFN=C:\\J\u00FCrgen\\"
                            u"\u20AC\U0001F600.cfg\r\n",
                            big_endian));
    // Key "Left" finds the stored "left", so UTF-16 files follow the same case rule as UTF-8 ones.
    const ProfileReading reading(path_);
    EXPECT_EQ(reading.Integer(u"FORM", u"Left", 0), 1);
    EXPECT_EQ(reading.String(u"OPTIONS", u"SettingsFN", u""),
              u"C:\\J\u00FCrgen\\\u20AC\U0001F600.cfg");

    ASSERT_TRUE(WriteProfileString(path_, u"FORM", u"LEFT", u"3"));
    ASSERT_TRUE(WriteProfileString(path_, u"FORM", u"Top", u"\u00E9"));
    // After two writes the file is still UTF-16 in the same byte order with its mark. The new key
    // lands after "left", before [OPTIONS].
    EXPECT_EQ(ReadBytes(file_),
              Utf16(u"[FORM]\r\nleft=3\r\nTop=\u00E9\r\n[OPTIONS]\r\nSettingsFN=C:\\J\u00FCrgen\\"
                    u"\u20AC\U0001F600.cfg\r\n",
                    big_endian));
    EXPECT_EQ(ReadProfileString(path_, u"FORM", u"Top", u""), u"\u00E9");
}

TEST_P(ProfileUtf16Test, FileWithTheMarkAloneGetsItsFirstSection) {
    const bool big_endian = GetParam();
    WriteBytes(file_, Utf16(u"", big_endian));
    ASSERT_TRUE(WriteProfileString(path_, u"FORM", u"Left", u"1"));
    // The section is written after the mark, in the mark's encoding, not as UTF-8.
    EXPECT_EQ(ReadBytes(file_), Utf16(u"[FORM]\r\nLeft=1\r\n", big_endian));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, ProfileUtf16Test, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "BigEndian" : "LittleEndian";
                         });

TEST_F(ProfileFileTest, WriteCreatesMissingFile) {
    ASSERT_TRUE(WriteProfileString(path_, u"FORM", u"Left", u"5"));
    EXPECT_EQ(ReadBytes(file_), "[FORM]\r\nLeft=5\r\n");
    // Only the settings file is left, so no temporary file stays behind.
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"Settings.ini"});
}

TEST_F(ProfileFileTest, WriteRefusesReadOnlyFile) {
    const std::string before = "[FORM]\r\nLeft=1\r\n";
    WriteBytes(file_, before);
    // On Windows the read-only attribute.
    std::filesystem::permissions(file_, std::filesystem::perms(0444));
    // A read-only file is refused, with its bytes and the folder unchanged. Making it writable
    // again at the end shows the refusal came from the permission.
    EXPECT_FALSE(WriteProfileString(path_, u"FORM", u"Left", u"2"));
    EXPECT_EQ(ReadBytes(file_), before);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"Settings.ini"});

    std::filesystem::permissions(file_, std::filesystem::perms(0644));
    EXPECT_TRUE(WriteProfileString(path_, u"FORM", u"Left", u"2"));
}

TEST_F(ProfileFileTest, WriteKeepsPermissionBits) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no mode bits";
#else
    WriteBytes(file_, "[FORM]\r\n");
    ::chmod(file_.c_str(), 0604);
    ASSERT_TRUE(WriteProfileString(path_, u"FORM", u"Left", u"2"));
    struct stat st {};
    ASSERT_EQ(::stat(file_.c_str(), &st), 0);
    // The rewritten file keeps mode 0604; masking with 07777 compares only the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0604u);
#endif
}

TEST_F(ProfileFileTest, WriteFailsWithoutItsFolder) {
    // No folder is created for the file.
    EXPECT_FALSE(
        WriteProfileString((folder_ / "missing" / "Settings.ini").u16string(), u"F", u"K", u"v"));
    // A regular file standing where the folder should be.
    WriteBytes(folder_ / "blocker", "x");
    EXPECT_FALSE(
        WriteProfileString((folder_ / "blocker" / "Settings.ini").u16string(), u"F", u"K", u"v"));
    EXPECT_EQ(ReadBytes(folder_ / "blocker"), "x");
    // The regular file in the folder's place is left as it was, and nothing else appears.
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"blocker"});
}

TEST_F(ProfileFileTest, WriteRefusesFolderAndUnusablePath) {
    std::filesystem::create_directory(file_);
    EXPECT_FALSE(WriteProfileString(path_, u"F", u"K", u"v"));
    EXPECT_FALSE(WriteProfileString(u"", u"F", u"K", u"v"));
}

// Each row would not read back as written. Names that are empty or have outer blanks are trimmed
// on read. A key with '=', brackets or a leading ';' would parse as something else. Line breaks in
// any field would split the line. A lone surrogate has no UTF-8 form.
TEST_F(ProfileFileTest, WriteRefusesWhatWouldNotReadBack) {
    const struct {
        std::u16string section, key, value;
    } cases[] = {
        {u"", u"K", u"v"},     {u"F", u"", u"v"},        {u" F", u"K", u"v"},
        {u"F", u"K ", u"v"},   {u"F", u"a=b", u"v"},     {u"F", u"[K]", u"v"},
        {u"F", u";K", u"v"},   {u"F\r\n", u"K", u"v"},   {u"F", u"K", u"line\nbreak"},
        {u"F", u"K", u"cr\r"}, {u"F\xD800", u"K", u"v"}, {u"F", u"\xDC00K", u"v"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(WriteProfileString(path_, c.section, c.key, c.value));
    }
    // No row gets as far as creating the file.
    EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(ProfileFileTest, WriteThroughLinkReplacesItsTarget) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    std::filesystem::create_directory(folder_ / "real");
    const auto target = folder_ / "real" / "Settings.ini";
    WriteBytes(target, "[FORM]\r\nLeft=1\r\n");
    std::filesystem::create_symlink("real/Settings.ini", file_);
    // Writing through a symbolic link rewrites the target and leaves the link a link. The link's
    // relative target resolves from the link's own folder.
    ASSERT_TRUE(WriteProfileString(path_, u"FORM", u"Left", u"2"));
    EXPECT_TRUE(std::filesystem::is_symlink(file_));
    EXPECT_EQ(ReadBytes(target), "[FORM]\r\nLeft=2\r\n");
}

class ProfileWriteFailureTest : public ProfileFileTest,
                                public ::testing::WithParamInterface<FailingFileOps::Step> {};

TEST_P(ProfileWriteFailureTest, LeavesOldFileAndNoTemporaryFile) {
    const std::string before =
        "[FORM]\r\nLeft=1\r\n[OPTIONS]\r\nSettingsFN=" + std::string(100000, 'p') + "\r\n";
    WriteBytes(file_, before);
    // The step named by the parameter fails with the disk-full error.
    const FailingFileOps ops(GetParam(), 1, kErrorDiskFull);
    EXPECT_FALSE(WriteProfileString(path_, u"FORM", u"Left", u"2", ops));
    EXPECT_EQ(ReadBytes(file_), before);
    // The old bytes are intact and the folder holds only Settings.ini, so any temporary file was
    // removed on failure.
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"Settings.ini"});
}

// Every step a write goes through, each failed in turn; the permission step is left out on
// Windows.
constexpr FailingFileOps::Step kEachStep[] = {
    FailingFileOps::Step::kCreate,
#ifndef _WIN32 // no mode bits to set there
    FailingFileOps::Step::kPermissions,
#endif
    FailingFileOps::Step::kWrite,       FailingFileOps::Step::kSync,
    FailingFileOps::Step::kClose,       FailingFileOps::Step::kRename,
};

INSTANTIATE_TEST_SUITE_P(EachStep, ProfileWriteFailureTest, ::testing::ValuesIn(kEachStep));

TEST_F(ProfileFileTest, FailedFirstWriteCreatesNothing) {
    const FailingFileOps ops(FailingFileOps::Step::kWrite, 1, kErrorDiskFull);
    EXPECT_FALSE(WriteProfileString(path_, u"FORM", u"Left", u"2", ops));
    // With no file before, a failed write leaves the folder empty.
    EXPECT_TRUE(folder_.Entries().empty());
}

} // namespace
} // namespace rze

namespace rze {
namespace {

// Files of the largest size read or rewritten, laid out to hold the most lines: each is read
// and rewritten (all five keys, as the editor does at close) within 16 MB beyond what the
// program held; a write that would make it larger is refused, and a file of one byte more is
// neither read nor written.
struct LayoutCase {
    const char* name;
    // Its last unit pads whatever whole copies cannot fill.
    std::u16string_view filler; // repeated until the file is full
    // True for a UTF-16 file with its mark; false for plain ASCII bytes.
    bool utf16_big_endian;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileLayoutTest : public ProfileFileTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // The file's bytes: the filler, then the section that is read and written, `size` bytes in
    // all.
    static std::string Content(const LayoutCase& c, std::size_t size) {
        const std::u16string_view tail = u"[FORM]\r\nLeft=0\r\nTop=0\r\nWidth=768\r\nHeight=500"
                                         u"\r\n[OPTIONS]\r\nSettingsFN=/p.cfg\r\n";
        // Bytes per code unit, and bytes taken by the byte-order mark.
        const std::size_t unit = c.utf16_big_endian ? 2 : 1;
        const std::size_t mark = c.utf16_big_endian ? 2 : 0;
        // Filler units that fit before the tail. For example, a 101-byte UTF-16 file gives (101 -
        // 2) / 2 = 49 units in all, or 100 bytes, and one '\n' is appended below.
        const std::size_t units = (size - mark) / unit - tail.size();
        std::u16string text;
        text.reserve(units + tail.size());
        // Whole fillers while they fit; the remainder is padded with the filler's last unit. For
        // example, 10 units of "a=b\n" make two copies (8 units) and then two '\n'.
        while (text.size() + c.filler.size() <= units) {
            text += c.filler;
        }
        text.append(units - text.size(), c.filler.back());
        text += tail;
        std::string bytes = c.utf16_big_endian ? Utf16(text, true) : ToUtf8Bytes(text);
        bytes.append(size - bytes.size(), '\n'); // an odd size: one byte more
        return bytes;
    }

    static std::string ToUtf8Bytes(std::u16string_view text) {
        // Narrowing each unit to one byte is right only for ASCII.
        return std::string(text.begin(), text.end()); // the fillers are ASCII
    }
};

TEST_P(ProfileLayoutTest, LargestFileStaysWithinBoundedMemory) {
    const LayoutCase& c = GetParam();
    const std::string content = Content(c, kMaxProfileFileSize);
    ASSERT_EQ(content.size(), kMaxProfileFileSize);
    WriteBytes(file_, content);
    // Read and written as at a start and a close of the editor.
    const auto read_and_write = [&] {
        const ProfileReading reading(path_);
        return reading.Integer(u"FORM", u"Width", 0) == 768 &&
               reading.String(u"OPTIONS", u"SettingsFN", u"") == u"/p.cfg" &&
               WriteProfileStrings(path_, {{u"FORM", u"Left", u"9"},
                                           {u"FORM", u"Top", u"9"},
                                           {u"FORM", u"Width", u"800"},
                                           {u"FORM", u"Height", u"600"},
                                           {u"OPTIONS", u"SettingsFN", u"/q.cfg"}});
    };
    if (testing::kCanLimitMemory) {
        // Run under a 16 MiB cap, and the call is expected to report an empty string.
        EXPECT_EQ(testing::RunWithMemoryLimit(16u * 1024 * 1024, read_and_write), "");
    } else {
        ASSERT_TRUE(read_and_write());
    }
    const std::string written = ReadBytes(file_);
    // Each new value has the same length as the old one ("0"→"9", "768"→"800", "500"→"600",
    // "/p.cfg"→"/q.cfg"), so the size stays at the limit.
    EXPECT_EQ(written.size(), kMaxProfileFileSize);
    // For UTF-16 these two bytes are the mark, so the file kept its encoding.
    EXPECT_EQ(written.substr(0, 2), content.substr(0, 2)); // the same encoding
    EXPECT_EQ(ReadProfileInteger(path_, u"FORM", u"Width", 0), 800);
    EXPECT_EQ(ReadProfileString(path_, u"OPTIONS", u"SettingsFN", u""), u"/q.cfg");
    // Written, the file could not be read again.
    EXPECT_FALSE(WriteProfileString(path_, u"FORM", u"Width", u"8000"));
    EXPECT_EQ(ReadBytes(file_), written);

    const std::string too_large = Content(c, kMaxProfileFileSize + 1);
    ASSERT_EQ(too_large.size(), kMaxProfileFileSize + 1);
    WriteBytes(file_, too_large);
    // One byte over the limit is not read, so the default 0 comes back, and it is not written
    // either.
    EXPECT_EQ(ReadProfileInteger(path_, u"FORM", u"Width", 0), 0);
    EXPECT_FALSE(WriteProfileString(path_, u"FORM", u"Width", u"900"));
    EXPECT_EQ(ReadBytes(file_), too_large);
}

// Fillers that pack the most lines or entries into the bytes; the UTF-16 case spends two bytes per
// unit.
INSTANTIATE_TEST_SUITE_P(Layouts, ProfileLayoutTest,
                         ::testing::Values(LayoutCase{"EmptyLines", u"\n", false},
                                           LayoutCase{"EmptyCrLfLines", u"\r\n", false},
                                           LayoutCase{"LoneCRs", u"\r", false},
                                           LayoutCase{"EmptySectionNames", u"[]\n", false},
                                           LayoutCase{"ShortEntries", u"a=b\n", false},
                                           LayoutCase{"Comments", u";\n", false},
                                           LayoutCase{"Utf16BigEndianEmptyLines", u"\n", true}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace rze
