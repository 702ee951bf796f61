// The Windows services against the running system (under Wine in the cross build): known
// folders, volumes, the program's own version resource and the user's number format.
#include "platform/number_format.h"
#include "platform/own_version_resource.h"
#include "platform/windows/windows_special_folders.h"
#include "platform/windows/windows_volume_query.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace rze {
namespace {

namespace fs = std::filesystem;

fs::path ToPath(const std::u16string& text) {
    return fs::path(std::wstring(text.begin(), text.end()));
}

TEST(WindowsSpecialFoldersTest, BothFoldersAreExistingFullPaths) {
    const WindowsSpecialFolders folders;
    const std::optional<std::u16string> app_data = folders.Find(SpecialFolder::kLocalAppData);
    const std::optional<std::u16string> documents = folders.Find(SpecialFolder::kDocuments);
    ASSERT_TRUE(app_data.has_value());
    ASSERT_TRUE(documents.has_value());
    EXPECT_NE(*app_data, *documents);
    for (const std::u16string& folder : {*app_data, *documents}) {
        EXPECT_TRUE(ToPath(folder).is_absolute());
        EXPECT_TRUE(fs::is_directory(ToPath(folder)));
        // The shell gives the folder without a trailing separator; the callers add one.
        EXPECT_NE(folder.back(), u'\\');
    }
}

// A drive letter that names no drive on this system, if there is one.
std::optional<char16_t> UnusedDriveLetter() {
    const DWORD drives = ::GetLogicalDrives();
    for (int i = 25; i >= 3; --i) {
        if ((drives & (1u << i)) == 0) {
            return static_cast<char16_t>(u'A' + i);
        }
    }
    return std::nullopt;
}

TEST(WindowsVolumeQueryTest, SystemDriveIsReadAndItsLabelCutAtItsNul) {
    const WindowsVolumeQuery volumes;
    const std::optional<std::u16string> label = volumes.Label(u"C:\\");
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->find(u'\0'), std::u16string::npos);
}

TEST(WindowsVolumeQueryTest, RootsThatNameNoReadableVolumeAreNotReady) {
    const WindowsVolumeQuery volumes;
    EXPECT_FALSE(volumes.Label(u" :\\").has_value()); // the root of a path without a drive
    EXPECT_FALSE(volumes.Label(u"").has_value());
    EXPECT_FALSE(volumes.Label(std::u16string(u"C:\\\0", 4)).has_value());
    if (const std::optional<char16_t> letter = UnusedDriveLetter()) {
        EXPECT_FALSE(volumes.Label(std::u16string{*letter, u':', u'\\'}).has_value());
    }
}

TEST(OwnVersionResourceTest, ProgramFileCarriesTheVersionStrings) {
    constexpr std::u16string_view names[] = {u"CompanyName",  u"FileDescription", u"FileVersion",
                                             u"InternalName", u"ProductName",     u"ProductVersion",
                                             u"Comments"};
    const OwnVersionResource resource = ReadOwnVersionResource(names);
    EXPECT_GT(resource.size, 0u);
    // Only the entries the resource has, in the order asked.
    std::u16string found;
    for (const auto& [name, value] : resource.strings) {
        found += name + u"=" + value + u";";
    }
    EXPECT_EQ(found, u"CompanyName=Vessik;FileDescription=Riri_ZazozErozide;"
                     u"FileVersion=2023.5.16.1002;ProductName=Riri_ZazozErozide;"
                     u"ProductVersion=1.0.0.0;");
}

// The separators the system itself writes when it formats 1234.5 for the user: "1,234.50",
// "1.234,50", "1234.50" without grouping.
TEST(UserNumberSeparatorsTest, AreTheOnesTheSystemFormatsNumbersWith) {
    wchar_t formatted[64] = {};
    ASSERT_GT(::GetNumberFormatEx(LOCALE_NAME_USER_DEFAULT, 0, L"1234.5", nullptr, formatted, 64),
              0);
    const std::wstring_view text(formatted);
    ASSERT_EQ(text.substr(0, 1), L"1");
    const std::size_t four = text.find(L'4');
    ASSERT_LT(four + 1, text.size());
    const NumberSeparators separators = SystemNumberSeparators();
    EXPECT_EQ(separators.decimal, static_cast<char16_t>(text[four + 1]));
    EXPECT_EQ(separators.thousands, text[1] == L'2' ? 0 : static_cast<char16_t>(text[1]));
}

} // namespace
} // namespace rze
