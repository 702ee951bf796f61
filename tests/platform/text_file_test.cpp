/*
 * Tests TextFileReader and TextFileWriter on real files in a temporary folder. The reading cases
 * cover how bytes split into lines under each LineEnds mode, including CR LF split across
 * kTextFileBlockSize boundaries, Ctrl-Z, byte order marks and lines cut at a limit. Text passes
 * through the Windows-1252 code page both ways. The writer replaces a file only on Commit, keeps
 * its permissions and symbolic links, and leaves nothing behind when it fails. Errors surface as
 * InOutError numbers, including failures injected with FailingFileOps. Most cases round-trip
 * through ReadAllLines and WriteLines.
 */
#include "base/errors.h"
#include "common/failing_file_ops.h"
#include "common/temp_folder.h"
#include "platform/text_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <vector>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileOps;
using testing::ReadBytes;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

// Far beyond any line the tests write.
constexpr std::size_t kNoLimit = std::size_t{1} << 40;

// Collects every line until kEnd. With kNoLimit no line is ever cut, so each result is a whole
// line.
std::vector<std::u16string> ReadAllLines(const fs::path& path,
                                         LineEnds ends = LineEnds::kLfOrCrLf) {
    TextFileReader reader(U16(path), ends);
    std::vector<std::u16string> lines;
    std::u16string line;
    while (reader.ReadLine(line, kNoLimit, false) != LineRead::kEnd) {
        lines.push_back(line);
    }
    return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::u16string>& lines,
                const FileOps& ops = SystemFileOps()) {
    // The writer replaces the file only at Commit; without it the old file stays, as
    // WithoutCommitTheOldFileStays shows.
    TextFileWriter writer(U16(path), ops);
    for (const auto& line : lines) {
        writer.WriteLine(line);
    }
    writer.Commit();
}

// The file layer's number of the error that the call raises, or 0.
template <typename Call> int ErrorNumberOf(Call call) {
    // Only InOutError is caught, so any other exception still fails the test. A result of 0 means
    // the call succeeded.
    try {
        call();
    } catch (const InOutError& error) {
        return error.number();
    }
    return 0;
}

// ---- Reading lines ----

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::u16string> lines;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLines, SplitsAsTheFileFormatSays) {
    TempFolder folder;
    WriteBytes(folder / "f.txt", GetParam().bytes);
    EXPECT_EQ(ReadAllLines(folder / "f.txt"), GetParam().lines);
}

// In kLfOrCrLf mode a CR not followed by LF is dropped, so "a\rb\r\nc\r" gives "ab" and "c".
// Ctrl-Z ends the file and nothing after it is read. The three mark bytes are skipped only at the
// very start; a partial mark is read as characters through the code page.
INSTANTIATE_TEST_SUITE_P(
    TextFile, ReadLines,
    ::testing::Values(
        LineCase{"Empty", "", {}}, LineCase{"CrLf", "a\r\nb\r\n", {u"a", u"b"}},
        LineCase{"LfOnly", "a\nb\n", {u"a", u"b"}},
        LineCase{"LastLineWithoutEnd", "a\r\nb", {u"a", u"b"}},
        LineCase{"EmptyLinesKept", "\r\n\n\r\nx", {u"", u"", u"", u"x"}},
        LineCase{"LoneCrDropped", "a\rb\r\nc\r", {u"ab", u"c"}},
        LineCase{"CrCrLf", "a\r\r\nb", {u"a", u"b"}},
        LineCase{"CtrlZEndsTheFile", "a\r\nb\x1A\r\nc\r\n", {u"a", u"b"}},
        LineCase{"CtrlZAfterLineEnd",
                 "a\r\n\x1A"
                 "b",
                 {u"a"}},
        LineCase{"CtrlZFirst",
                 "\x1A"
                 "a\r\n",
                 {}},
        LineCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFL1\r\n", {u"L1"}},
        LineCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", {}},
        // Only at the very start is it a mark; elsewhere its bytes are characters.
        LineCase{"ByteOrderMarkLater", "a\n\xEF\xBB\xBF", {u"a", u"\u00EF\u00BB\u00BF"}},
        LineCase{"PartialMark", "\xEF\xBB", {u"\u00EF\u00BB"}},
        LineCase{"NulIsACharacter", std::string("a\0b", 3), {std::u16string(u"a\0b", 3)}}),
    [](const auto& info) { return info.param.name; });

// Lists written by any program: a lone CR ends a line as LF and CR LF do.
class ReadLinesEndingAnywhere : public ::testing::TestWithParam<LineCase> {};

// Here "a\r\r\nb" gives an empty middle line, because the first CR already ends "a".
TEST_P(ReadLinesEndingAnywhere, SplitsAtEveryLineEnd) {
    TempFolder folder;
    WriteBytes(folder / "f.txt", GetParam().bytes);
    EXPECT_EQ(ReadAllLines(folder / "f.txt", LineEnds::kAny), GetParam().lines);
}

// In "a\r\x1A\nb" the CR ends "a", and the Ctrl-Z then ends the file before the LF.
INSTANTIATE_TEST_SUITE_P(TextFile, ReadLinesEndingAnywhere,
                         ::testing::Values(LineCase{"CrOnly", "a\rb\rc", {u"a", u"b", u"c"}},
                                           LineCase{"CrLfIsOneEnd", "a\r\nb\r\n", {u"a", u"b"}},
                                           LineCase{
                                               "Mixed", "a\rb\nc\r\nd\r", {u"a", u"b", u"c", u"d"}},
                                           LineCase{"CrCrLf", "a\r\r\nb", {u"a", u"", u"b"}},
                                           LineCase{"LfCr", "a\n\rb", {u"a", u"", u"b"}},
                                           LineCase{"CtrlZAfterCr", "a\r\x1A\nb", {u"a"}}),
                         [](const auto& info) { return info.param.name; });

TEST(TextFileReader, CrEndingABlockAndLfStartingTheNextAreOneLineEnd) {
    TempFolder folder;
    // The CR is the last byte of the first block and the LF the first byte of the next. Treating
    // them apart in kAny mode would add an empty line, giving three lines.
    const std::string first(kTextFileBlockSize - 1, 'x');
    WriteBytes(folder / "f.txt", first + "\r\nb");
    const auto lines = ReadAllLines(folder / "f.txt", LineEnds::kAny);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], u"b");
}

// A CR without an LF is dropped from the line and told, so that a reader can say its lines ran
// together; a CR LF, also one split across two blocks, or a CR at the very end is no such CR.
TEST(TextFileReader, TellsALineThatHeldACarriageReturnAlone) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<bool> lone; // for each line read
    };
    const std::string block(kTextFileBlockSize - 1, 'x');
    // In "a\rb\rc\r\nd\n" the first line is "abc", which held two lone CRs, so it is flagged; "d"
    // is not. A CR just before the end or before a Ctrl-Z is not counted as lone.
    const Case cases[] = {
        {"CrLf", "a\r\nb\r\n", {false, false}},
        {"CrAlone", "a\rb\rc\r\nd\n", {true, false}},
        {"CrAtTheEnd", "a\r\nb\r", {false, false}},
        {"CrBeforeCtrlZ", "a\r\x1A", {false}},
        {"CrLfAcrossBlocks", block + "\r\nb", {false, false}},
        {"CrAloneAcrossBlocks", block + "\rb\n", {true}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder / "f.txt", c.bytes);
        TextFileReader reader(U16(folder / "f.txt"));
        std::vector<bool> lone;
        std::u16string line;
        while (reader.ReadLine(line, kNoLimit, true) != LineRead::kEnd) {
            // The flag belongs to the line just read, so it is read after each ReadLine.
            lone.push_back(reader.LineHeldLoneCarriageReturn());
        }
        EXPECT_EQ(lone, c.lone);
    }
}

// A cut line is given as soon as it passes the limit; the next read skips the rest of it.
TEST(TextFileReader, CutLineThenTheLinesAfterIt) {
    TempFolder folder;
    // Five blocks of x and a limit of 10: the first read gives ten x as kCut. The next read skips
    // to the CR LF. In kAny mode "next\rsame" then splits at the lone CR; in the other mode the CR
    // is dropped, giving "nextsame". The Ctrl-Z stops before " tail".
    const std::size_t length = 5 * kTextFileBlockSize;
    for (const LineEnds ends : {LineEnds::kLfOrCrLf, LineEnds::kAny}) {
        WriteBytes(folder / "f.txt", std::string(length, 'x') + "\r\nnext\rsame\n\x1A tail");
        TextFileReader reader(U16(folder / "f.txt"), ends);
        std::u16string line;
        EXPECT_EQ(reader.ReadLine(line, 10, false), LineRead::kCut);
        EXPECT_EQ(line, u"xxxxxxxxxx");
        std::vector<std::u16string> rest;
        while (reader.ReadLine(line, 10, false) != LineRead::kEnd) {
            rest.push_back(line);
        }
        EXPECT_EQ(rest, (ends == LineEnds::kAny ? std::vector<std::u16string>{u"next", u"same"}
                                                : std::vector<std::u16string>{u"nextsame"}));
    }
}

#ifdef __linux__
// The bytes this process has read so far, as the kernel counts them.
std::size_t BytesReadSoFar() {
    // rchar is the kernel's count of bytes this process has received from read calls. The result
    // is 0 if the file or the field is missing, which the test takes as having no count.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::size_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return 0;
}

// A reader that refuses a long line never reads the rest of it: the time to refuse a huge line
// is that of the limit, not of the line.
TEST(TextFileReader, CutLineIsGivenBeforeTheRestIsRead) {
    if (BytesReadSoFar() == 0) {
        GTEST_SKIP() << "/proc/self/io gives no count of bytes read";
    }
    TempFolder folder;
    // 64 MiB, so reading the whole line would far exceed the bound checked below.
    constexpr std::size_t kLength = 64 * 1024 * 1024;
    WriteBytes(folder / "long.txt", std::string(kLength, 'x'));
    for (const bool trim : {false, true}) {
        TextFileReader reader(U16(folder / "long.txt"));
        std::u16string line;
        const std::size_t before = BytesReadSoFar();
        EXPECT_EQ(reader.ReadLine(line, 65536, trim), LineRead::kCut);
        // With or without trimming, the reader must stop within four blocks of reading after the
        // limit is passed.
        EXPECT_LT(BytesReadSoFar() - before, 4 * kTextFileBlockSize) << "trim " << trim;
    }
}
#endif

TEST(TextFileReader, CrLfSplitAcrossReadBlocks) {
    TempFolder folder;
    const std::string first(kTextFileBlockSize - 1,
                            'x'); // CR ends the first block, LF starts the next
    WriteBytes(folder / "f.txt", first + "\r\nb");
    const auto lines = ReadAllLines(folder / "f.txt");
    ASSERT_EQ(lines.size(), 2u);
    // The first line keeps all its x and loses the CR that ended its block.
    EXPECT_EQ(lines[0], std::u16string(first.begin(), first.end()));
    EXPECT_EQ(lines[1], u"b");
}

TEST(TextFileReader, LineLongerThanManyBlocks) {
    TempFolder folder;
    // Forty blocks and seven bytes with no line end: one line grows across every block, and it is
    // given at the end of the file.
    const std::size_t length = 40 * kTextFileBlockSize + 7;
    WriteBytes(folder / "f.txt", std::string(length, '7'));
    const auto lines = ReadAllLines(folder / "f.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::u16string(length, u'7'));
}

// ---- Code page ----

TEST(TextFileCodePage, DecodesWindows1252) {
    TempFolder folder;
    WriteBytes(folder / "f.txt", "\x80\x81\x8D\x8F\x90\x9D\x92\x9F\xA0\xE9\xFF");
    // Each byte becomes one UTF-16 unit. The five bytes Windows-1252 leaves unassigned come back
    // as the control characters with the same numbers.
    EXPECT_EQ(ReadAllLines(folder / "f.txt"),
              std::vector<std::u16string>{u"\u20AC\u0081\u008D\u008F\u0090\u009D\u2019\u0178"
                                          u"\u00A0\u00E9\u00FF"});
}

TEST(TextFileCodePage, EveryByteSurvivesAReadAndAWrite) {
    TempFolder folder;
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        // LF, CR and 26 (Ctrl-Z) are left out because the reader treats them as ends. Every other
        // byte, NUL included, must come back as it was.
        if (b != '\n' && b != '\r' && b != 26) {
            bytes += static_cast<char>(b);
        }
    }
    WriteBytes(folder / "in.txt", bytes + "\r\n");
    WriteLines(folder / "out.txt", ReadAllLines(folder / "in.txt"));
    EXPECT_EQ(ReadBytes(folder / "out.txt"), bytes + "\r\n");
}

TEST(TextFileCodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Case {
        std::u16string text;
        std::string bytes;
    };
    // U+0080 and U+009F become "?" because byte 0x80 is the euro sign and 0x9F holds another
    // letter. A surrogate pair gives a single "?", not two.
    const Case cases[] = {
        {u"\u0100", "?"},
        {u"a\u4E2Db", "a?b"},
        {u"\U0001F600", "?"}, // one character, two code units
        {u"a\xD800"
         u"b",
         "a?b"},                 // a lone surrogate
        {u"\u0080\u009F", "??"}, // C1 controls that the code page does not hold
        {u"\u20AC\u00E9", "\x80\xE9"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        WriteLines(folder / "out.txt", {c.text});
        EXPECT_EQ(ReadBytes(folder / "out.txt"), c.bytes + "\r\n");
    }
}

// ---- Writing ----

TEST(TextFileWriter, WritesLinesWithCrLfAcrossManyBlocks) {
    TempFolder folder;
    std::vector<std::u16string> lines;
    // 20000 lines of 1 to 50 characters, enough to span many blocks.
    for (int i = 0; i < 20000; ++i) {
        // Appended rather than "L" + a temporary, which GCC 12 misreads as overlapping when
        // optimising.
        std::u16string line(1, u'L');
        line.append(static_cast<std::size_t>(i % 50), u'x');
        lines.push_back(std::move(line));
    }
    WriteLines(folder / "out.txt", lines);
    EXPECT_EQ(ReadAllLines(folder / "out.txt"), lines);
    // The first two lines, "L" and "Lx", each end with CR LF.
    EXPECT_EQ(ReadBytes(folder / "out.txt").substr(0, 7), "L\r\nLx\r\n");
}

TEST(TextFileWriter, ReplacesAnExistingFile) {
    TempFolder folder;
    WriteBytes(folder / "out.txt", "old content that is longer\r\n");
    WriteLines(folder / "out.txt", {u"new"});
    EXPECT_EQ(ReadBytes(folder / "out.txt"), "new\r\n");
    // Only out.txt remains, so no temporary file was left after the replacement.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"out.txt"});
}

TEST(TextFileWriter, NewFileGetsDefaultPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no mode bits";
#else
    TempFolder folder;
    // The umask can be read only by setting it, so it is put back at once. With a umask of 022 the
    // expected mode is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    WriteLines(folder / "out.txt", {u"x"});
    struct stat st {};
    ASSERT_EQ(::stat((folder / "out.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
#endif
}

TEST(TextFileWriter, KeepsThePermissionsOfTheFileItReplaces) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no mode bits";
#endif
    TempFolder folder;
    // Each mode set on the old file must carry over to its replacement.
    for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        WriteBytes(folder / "out.txt", "old\r\n");
        fs::permissions(folder / "out.txt", mode);
        WriteLines(folder / "out.txt", {u"new"});
        EXPECT_EQ(fs::status(folder / "out.txt").permissions(), mode);
    }
}

TEST(TextFileWriter, SavingThroughASymbolicLinkReplacesItsTarget) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    TempFolder folder;
    fs::create_directory(folder / "real");
    WriteBytes(folder / "real" / "plan.cfg", "old\r\n");
    fs::create_symlink("real/plan.cfg", folder / "relative.cfg");
    // absolute.cfg leads to relative.cfg, which leads to real/plan.cfg; the relative link resolves
    // from its own folder. Saving through either link must rewrite the final target and leave both
    // links as links.
    fs::create_symlink(folder / "relative.cfg", folder / "absolute.cfg"); // a link to a link

    WriteLines(folder / "absolute.cfg", {u"first"});
    EXPECT_TRUE(fs::is_symlink(folder / "absolute.cfg"));
    EXPECT_TRUE(fs::is_symlink(folder / "relative.cfg"));
    EXPECT_EQ(ReadBytes(folder / "real" / "plan.cfg"), "first\r\n");

    WriteLines(folder / "relative.cfg", {u"second"});
    EXPECT_TRUE(fs::is_symlink(folder / "relative.cfg"));
    EXPECT_EQ(ReadBytes(folder / "real" / "plan.cfg"), "second\r\n");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"absolute.cfg", "real", "relative.cfg"}));
}

TEST(TextFileWriter, DanglingLinkCreatesItsTarget) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    TempFolder folder;
    // The link's target does not exist yet. Saving creates target.cfg beside the link, and the
    // link stays a link.
    fs::create_symlink("target.cfg", folder / "link.cfg");
    WriteLines(folder / "link.cfg", {u"x"});
    EXPECT_TRUE(fs::is_symlink(folder / "link.cfg"));
    EXPECT_EQ(ReadBytes(folder / "target.cfg"), "x\r\n");
}

TEST(TextFileWriter, WithoutCommitTheOldFileStays) {
    TempFolder folder;
    WriteBytes(folder / "out.txt", "old\r\n");
    {
        TextFileWriter writer(U16(folder / "out.txt"));
        writer.WriteLine(u"new");
    }
    EXPECT_EQ(ReadBytes(folder / "out.txt"), "old\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"out.txt"});
}

// ---- Failures ----

// Windows tells a missing folder (ERROR_PATH_NOT_FOUND) from a missing file.
#ifdef _WIN32
constexpr int kMissingFolderNumber = 3;
#else
constexpr int kMissingFolderNumber = 2;
#endif

TEST(TextFileErrors, Reading) {
    TempFolder folder;
    WriteBytes(folder / "file", "x");
    fs::create_directory(folder / "dir");
    const std::string base = folder.path().string() + "/";
    const std::u16string long_name = U16(folder.path()) + u"/" + std::u16string(300, u'a');

    struct Case {
        const char* name;
        std::u16string path;
        int number;
    } const cases[] = {
        {"missing file", U16(folder / "missing.cfg"), 2},
        {"missing folder", U16(folder / "missing" / "f.cfg"), kMissingFolderNumber},
        {"empty name", u"", 2},
        {"file where a folder should be", U16(folder / "file" / "f.cfg"), 3},
        {"name longer than 259", long_name.substr(0, 260), 3},
        {"name with a NUL", U16(folder / "file") + std::u16string(1, u'\0') + u"x", 3},
        // A surrogate that stands for no byte names no file.
        {"name with a lone surrogate", U16(folder / "file") + std::u16string(1, u'\xD800'), 3},
        {"folder", U16(folder / "dir"), 5},
    };
    for (const auto& c : cases) {
        // Constructing the reader is enough to raise the error.
        EXPECT_EQ(ErrorNumberOf([&] { TextFileReader reader(c.path); }), c.number) << c.name;
    }
    // 259 characters pass the length check and reach the file system.
    const std::u16string just_short_enough =
        U16(folder.path()) + u"/" + std::u16string(259 - U16(folder.path()).size() - 1, u'b');
    ASSERT_EQ(just_short_enough.size(), 259u);
    EXPECT_EQ(ErrorNumberOf([&] { TextFileReader reader(just_short_enough); }), 2);
}

TEST(TextFileErrors, Writing) {
    TempFolder folder;
    WriteBytes(folder / "file", "x");
    WriteBytes(folder / "readonly.cfg", "old\r\n");
    // The file is set read-only; writing must fail and leave it unchanged, as checked after the
    // loop.
    fs::permissions(folder / "readonly.cfg", fs::perms(0444));
    fs::create_directory(folder / "dir");
    const std::u16string long_name = U16(folder.path()) + u"/" + std::u16string(300, u'a');

    struct Case {
        const char* name;
        std::u16string path;
        int number;
    } const cases[] = {
        {"missing folder", U16(folder / "missing" / "f.cfg"), kMissingFolderNumber},
        {"file where a folder should be", U16(folder / "file" / "f.cfg"), 3},
        {"name longer than 259", long_name.substr(0, 260), 3},
        {"read-only file", U16(folder / "readonly.cfg"), 5},
        {"folder", U16(folder / "dir"), 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorNumberOf([&] { WriteLines(c.path, {u"new"}); }), c.number) << c.name;
    }
    EXPECT_EQ(ReadBytes(folder / "readonly.cfg"), "old\r\n");
    // No failed write left a temporary file behind.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"dir", "file", "readonly.cfg"}));
}

// A name holding bytes that are not UTF-8 reaches the file of exactly those bytes.
TEST(TextFileNames, BytesThatAreNotUtf8) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names are UTF-16, never bytes";
#endif
    TempFolder folder;
    // The unit DCE9 stands for the single byte E9 in the name, as the listing of entries checks.
    const std::u16string name = U16(folder.path()) + u"/caf\xDCE9.cfg";
    TextFileWriter writer(name);
    writer.WriteLine(u"x");
    writer.Commit();
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"caf\xE9.cfg"});
    TextFileReader reader(name);
    std::u16string line;
    // Opening the same name reaches the file just written.
    EXPECT_EQ(reader.ReadLine(line, kNoLimit, false), LineRead::kWhole);
    EXPECT_EQ(line, u"x");
}

TEST(TextFileErrors, MessagesFollowTheNumbers) {
    TempFolder folder;
    try {
        TextFileReader reader(U16(folder / "missing.cfg"));
        FAIL() << "no error";
    } catch (const InOutError& error) {
        // Each error number has a message; a missing file gives "File not found".
        EXPECT_EQ(error.message(), u"File not found");
    }
}

TEST(TextFileSafeSave, AFailureLeavesTheOldFileAndNoTemporaryFile) {
    using Step = FailingFileOps::Step;
    struct Case {
        const char* name;
        Step step;
        int nth;
        int error;
        int number;
    } const cases[] = {
#ifdef _WIN32
        // The system's own numbers there: ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL,
        // ERROR_FILE_TOO_LARGE, ERROR_NOT_SAME_DEVICE.
        {"first write fails, disk full", Step::kWrite, 1, 112, 101},
        {"middle write fails, disk full", Step::kWrite, 3, 39, 101},
        {"last write fails", Step::kWrite, 4, 223, 223},
        {"sync fails", Step::kSync, 1, 112, 101},
        {"rename fails", Step::kRename, 1, 17, 17},
#else
        {"first write fails, disk full", Step::kWrite, 1, ENOSPC, 101},
        {"middle write fails, quota", Step::kWrite, 3, EDQUOT, 101},
        {"last write fails", Step::kWrite, 4, EFBIG, EFBIG},
        {"sync fails", Step::kSync, 1, ENOSPC, 101},
        {"rename fails", Step::kRename, 1, EXDEV, EXDEV},
#endif
    };
    for (const auto& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "plan.cfg", "old\r\n");
        // Makes the nth call of the chosen step fail with the given error.
        FailingFileOps ops(c.step, c.nth, c.error);
        // 20 bytes written 5 at a time: four writes.
        ops.bytes_per_write = 5;
        // The disk-full and quota errors are all reported as 101, while others, such as EFBIG and
        // EXDEV, pass through unchanged.
        EXPECT_EQ(ErrorNumberOf([&] {
                      WriteLines(folder / "plan.cfg", {u"first line", u"second"}, ops);
                  }),
                  c.number)
            << c.name;
        EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "old\r\n") << c.name;
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"}) << c.name;
    }
}

TEST(TextFileSafeSave, ShortWritesStillWriteEverything) {
    TempFolder folder;
    // Each write takes only 5 bytes, and the writer must carry on from where the last one stopped.
    FailingFileOps ops(FailingFileOps::Step::kWrite, 0); // no write fails; they are counted
    ops.bytes_per_write = 5;
    WriteLines(folder / "plan.cfg", {u"first line", u"second"}, ops);
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "first line\r\nsecond\r\n");
    // 20 bytes at 5 per write take exactly four writes.
    EXPECT_EQ(ops.calls(), 4);
}

} // namespace
} // namespace rze
