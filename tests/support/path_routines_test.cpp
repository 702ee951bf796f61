/*
 * Runs the path-string helpers against explicit Windows and POSIX syntaxes, so both rule sets are
 * tested on any host. Each parameterised suite is a table of named cases: the trailing separator,
 * the split into folder and file name, the drive and volume root, and, finally, the conversion to
 * native separators. Windows accepts "\", "/" and, for the split, ":" as delimiters and always
 * writes "\". POSIX treats only "/" as special.
 */
#include "support/path_routines.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace rze {
namespace {

// syntax points to one of the library's constant syntaxes, which outlive every case.
struct SyntaxCase {
    const char* name;
    const PathSyntax* syntax;
    std::u16string path;
    std::u16string expected;
};

void PrintTo(const SyntaxCase& c, std::ostream* out) {
    *out << c.name;
}

class TrailingSeparatorTest : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(TrailingSeparatorTest, AppendsTheSeparatorUnlessOneEndsThePath) {
    const SyntaxCase& c = GetParam();
    EXPECT_EQ(WithTrailingBackslash(c.path, *c.syntax), c.expected);
}

// The separator is added only if the last character is a delimiter of that syntax. An empty path
// stays empty, and the POSIX root "/" is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrailingSeparatorTest,
    ::testing::Values(
        SyntaxCase{"WindowsEmpty", &kWindowsPathSyntax, u"", u""},
        SyntaxCase{"WindowsEndsInBackslash", &kWindowsPathSyntax, u"C:\\Data\\", u"C:\\Data\\"},
        // Windows takes "/" as a separator too, and writes "\".
        SyntaxCase{"WindowsEndsInSlash", &kWindowsPathSyntax, u"C:\\Data/", u"C:\\Data/"},
        SyntaxCase{"WindowsSlashesOnly", &kWindowsPathSyntax, u"C:/Data", u"C:/Data\\"},
        SyntaxCase{"WindowsPlain", &kWindowsPathSyntax, u"C:\\Data", u"C:\\Data\\"},
        SyntaxCase{"WindowsBeyond255", &kWindowsPathSyntax, u"C:\\\u0416", u"C:\\\u0416\\"},
        // 0x5C5C would be a backslash if only the low byte were looked at.
        SyntaxCase{"WindowsLowByteLikeBackslash", &kWindowsPathSyntax, u"C:\\\u5C5C",
                   u"C:\\\u5C5C\\"},
        SyntaxCase{"PosixEmpty", &kPosixPathSyntax, u"", u""},
        SyntaxCase{"PosixEndsInSlash", &kPosixPathSyntax, u"/home/u/", u"/home/u/"},
        SyntaxCase{"PosixEndsInBackslash", &kPosixPathSyntax, u"/home/u\\", u"/home/u\\/"},
        SyntaxCase{"PosixRoot", &kPosixPathSyntax, u"/", u"/"},
        SyntaxCase{"PosixPlain", &kPosixPathSyntax, u"/home/\u00E9t\u00E9",
                   u"/home/\u00E9t\u00E9/"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
    const char* name;
    const PathSyntax* syntax;
    std::u16string path;
    std::u16string folder;
    std::u16string file_name;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

class FolderPartTest : public ::testing::TestWithParam<SplitCase> {};

// In every case the folder part keeps its final delimiter, so folder plus file name gives back the
// original path.
TEST_P(FolderPartTest, SplitsAtTheLastDelimiter) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(ExtractFilePath(c.path, *c.syntax), c.folder);
    EXPECT_EQ(ExtractFileName(c.path, *c.syntax), c.file_name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderPartTest,
    ::testing::Values(
        SplitCase{"WindowsFull", &kWindowsPathSyntax, u"C:\\a\\b.cfg", u"C:\\a\\", u"b.cfg"},
        SplitCase{"WindowsDriveRelative", &kWindowsPathSyntax, u"C:b.cfg", u"C:", u"b.cfg"},
        SplitCase{"WindowsBareName", &kWindowsPathSyntax, u"b.cfg", u"", u"b.cfg"},
        SplitCase{"WindowsSlash", &kWindowsPathSyntax, u"a/b.cfg", u"a/", u"b.cfg"},
        SplitCase{"WindowsMixed", &kWindowsPathSyntax, u"C:/a\\b/c.cfg", u"C:/a\\b/", u"c.cfg"},
        SplitCase{"WindowsSlashAfterBackslash", &kWindowsPathSyntax, u"C:\\a/b.cfg", u"C:\\a/",
                  u"b.cfg"},
        SplitCase{"WindowsFolder", &kWindowsPathSyntax, u"C:\\a\\", u"C:\\a\\", u""},
        SplitCase{"WindowsShare", &kWindowsPathSyntax, u"\\\\srv\\sh\\f", u"\\\\srv\\sh\\", u"f"},
        SplitCase{"WindowsShareWithSlashes", &kWindowsPathSyntax, u"//srv/sh/f", u"//srv/sh/",
                  u"f"},
        SplitCase{"PosixFull", &kPosixPathSyntax, u"/a/b.cfg", u"/a/", u"b.cfg"},
        SplitCase{"PosixColonIsNoDelimiter", &kPosixPathSyntax, u"x:y", u"", u"x:y"},
        SplitCase{"PosixBackslashIsNoDelimiter", &kPosixPathSyntax, u"a\\b", u"", u"a\\b"},
        SplitCase{"PosixRelative", &kPosixPathSyntax, u"a/b/c", u"a/b/", u"c"},
        SplitCase{"PosixRootFile", &kPosixPathSyntax, u"/f", u"/", u"f"},
        SplitCase{"Empty", &kPosixPathSyntax, u"", u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

struct DriveCase {
    const char* name;
    const PathSyntax* syntax;
    std::u16string full_path;
    std::u16string drive;
    std::u16string root;
};

void PrintTo(const DriveCase& c, std::ostream* out) {
    *out << c.name;
}

class VolumeRootTest : public ::testing::TestWithParam<DriveCase> {};

// The root is the drive with "\" appended unless the drive already ends in a separator. On POSIX
// the drive is empty and the root is the path unchanged.
TEST_P(VolumeRootTest, NamesTheVolumeOfThePath) {
    const DriveCase& c = GetParam();
    EXPECT_EQ(ExtractFileDrive(c.full_path, *c.syntax), c.drive);
    EXPECT_EQ(VolumeRootOf(c.full_path, *c.syntax), c.root);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeRootTest,
    ::testing::Values(
        DriveCase{"Letter", &kWindowsPathSyntax, u"C:\\Users\\u\\f.cfg", u"C:", u"C:\\"},
        DriveCase{"LowerLetter", &kWindowsPathSyntax, u"d:\\f.cfg", u"d:", u"d:\\"},
        DriveCase{"BareLetter", &kWindowsPathSyntax, u"E:", u"E:", u"E:\\"},
        DriveCase{"Share", &kWindowsPathSyntax, u"\\\\srv\\share\\dir\\f.cfg", u"\\\\srv\\share",
                  u"\\\\srv\\share\\"},
        DriveCase{"ShareOnly", &kWindowsPathSyntax, u"\\\\srv\\share", u"\\\\srv\\share",
                  u"\\\\srv\\share\\"},
        DriveCase{"ServerWithSeparator", &kWindowsPathSyntax, u"\\\\srv\\", u"\\\\srv\\",
                  u"\\\\srv\\"},
        // "/" separates as "\" does; a share root is completed with "\".
        DriveCase{"LetterWithSlash", &kWindowsPathSyntax, u"C:/Users/f.cfg", u"C:", u"C:\\"},
        DriveCase{"ShareWithSlashes", &kWindowsPathSyntax, u"//srv/share/dir/f.cfg", u"//srv/share",
                  u"//srv/share\\"},
        DriveCase{"ShareMixed", &kWindowsPathSyntax, u"\\\\srv/share\\dir", u"\\\\srv/share",
                  u"\\\\srv/share\\"},
        DriveCase{"ShareSlashAfterShare", &kWindowsPathSyntax, u"\\\\srv\\share/dir",
                  u"\\\\srv\\share", u"\\\\srv\\share\\"},
        DriveCase{"ServerWithSlash", &kWindowsPathSyntax, u"//srv/", u"//srv/", u"//srv/"},
        DriveCase{"SlashRooted", &kWindowsPathSyntax, u"/dir/f.cfg", u"", u" :\\"},
        // No drive part: a space, a colon and a backslash, which names no volume.
        DriveCase{"NoDrive", &kWindowsPathSyntax, u"\\dir\\f.cfg", u"", u" :\\"},
        DriveCase{"Empty", &kWindowsPathSyntax, u"", u"", u" :\\"},
        DriveCase{"PosixPath", &kPosixPathSyntax, u"/media/usb/f.cfg", u"", u"/media/usb/f.cfg"},
        DriveCase{"PosixLooksLikeDrive", &kPosixPathSyntax, u"C:/f", u"", u"C:/f"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NativeSeparatorsTest, SlashesBecomeThePlatformsSeparator) {
    // Every "/" becomes "\" under Windows syntax, while POSIX syntax returns the text as it is.
    EXPECT_EQ(NativeSeparators(u"Vessik/RiriZazozErozide/Settings.ini", kWindowsPathSyntax),
              u"Vessik\\RiriZazozErozide\\Settings.ini");
    EXPECT_EQ(NativeSeparators(u"Vessik/RiriZazozErozide/Settings.ini", kPosixPathSyntax),
              u"Vessik/RiriZazozErozide/Settings.ini");
    EXPECT_EQ(NativeSeparators(u"", kWindowsPathSyntax), u"");
}

} // namespace
} // namespace rze
