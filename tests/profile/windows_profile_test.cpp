// Settings files that Windows' own profile functions wrote: they write in the ANSI code page,
// and a value that is not UTF-8 is read in it.
#include "common/temp_folder.h"
#include "profile/profile_file.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace rze {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

constexpr char16_t kPlan[] = u"C:\\Users\\Jos\u00E9\\plan.cfg";

std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

// The remembered plan survives a settings file that the system wrote, and our own write of
// another key beside it.
TEST(WindowsProfile, TheSystemsOwnSettingsFileKeepsItsPlan) {
    TempFolder folder;
    const std::u16string path = U16(folder / "Settings.ini");
    ASSERT_TRUE(::WritePrivateProfileStringW(L"OPTIONS", L"SettingsFN", Wide(kPlan).c_str(),
                                             Wide(path).c_str()));
    ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, Wide(path).c_str());
    EXPECT_EQ(ReadProfileString(path, u"OPTIONS", u"SettingsFN", u"(default)"), kPlan)
        << ReadBytes(folder / "Settings.ini");

    ASSERT_TRUE(WriteProfileStrings(path, {{u"FORM", u"Left", u"-5"}}));
    EXPECT_EQ(ReadProfileString(path, u"OPTIONS", u"SettingsFN", u"(default)"), kPlan);
    EXPECT_EQ(ReadProfileInteger(path, u"FORM", u"Left", 0), -5);
}

TEST(WindowsProfile, AValueThatIsNotUtf8IsReadInTheAnsiCodePage) {
    if (::GetACP() != 1252) {
        GTEST_SKIP() << "the cases are written in code page 1252";
    }
    struct Case {
        const char* bytes;
        const char16_t* value;
    } const cases[] = {
        {"Jos\xE9", u"Jos\u00E9"},
        {"Jos\xC3\xA9", u"Jos\u00E9"}, // UTF-8 stays UTF-8
        // One stray byte makes the whole value ANSI.
        {"\x80 Jos\xC3\xA9", u"\u20AC Jos\u00C3\u00A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        TempFolder folder;
        WriteBytes(folder / "Settings.ini",
                   std::string("[OPTIONS]\r\nSettingsFN=") + c.bytes + "\r\n");
        EXPECT_EQ(ReadProfileString(U16(folder / "Settings.ini"), u"OPTIONS", u"SettingsFN",
                                    u"(default)"),
                  c.value);
    }
}

} // namespace
} // namespace rze
