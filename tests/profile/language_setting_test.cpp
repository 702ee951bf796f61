// The language chosen in the editor, in the settings file's section LANGUAGE.
#include "base/errors.h"
#include "common/temp_folder.h"
#include "profile/language_setting.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(LanguageSetting, WrittenAfterTheOtherSectionsAndReadBack) {
    TempFolder folder;
    const auto path = folder.path() / "Settings.ini";
    WriteBytes(path, "[FORM]\r\nLeft=3\r\n");
    WriteLanguageSetting(path.u16string(), "pt_BR");
    EXPECT_EQ(ReadBytes(path), "[FORM]\r\nLeft=3\r\n[LANGUAGE]\r\nLanguage=pt_BR\r\n");
    EXPECT_EQ(ReadLanguageSetting(path.u16string()), "pt_BR");
    WriteLanguageSetting(path.u16string(), "");
    EXPECT_EQ(ReadLanguageSetting(path.u16string()), "");
}

// The choice reaches the user as the other settings' failures do, and the file stays as it was.
TEST(LanguageSetting, AFailedWriteSaysWhere) {
    TempFolder folder;
    WriteBytes(folder.path() / "Vessik", "not a folder");
    const std::u16string path = (folder.path() / "Vessik" / "Settings.ini").u16string();
    try {
        WriteLanguageSetting(path, "de");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u"Unable to write to " + path);
    }
    EXPECT_EQ(ReadBytes(folder.path() / "Vessik"), "not a folder");
}

TEST(LanguageSetting, WhatIsNotALanguagesNameIsTheDesktops) {
    TempFolder folder;
    const auto path = folder.path() / "Settings.ini";
    for (const char* value : {"../de", "de DE", "deutschdeutschdeutsch", "dé"}) {
        WriteBytes(path, std::string("[LANGUAGE]\r\nLanguage=") + value + "\r\n");
        EXPECT_EQ(ReadLanguageSetting(path.u16string()), "") << value;
    }
    EXPECT_EQ(ReadLanguageSetting((folder.path() / "missing.ini").u16string()), "");
}

TEST(LanguageSetting, TheEditorsLanguage) {
    const std::vector<std::string> available = {"de", "es", "fr", "pt_BR"};
    struct Case {
        const char* setting;
        std::vector<std::string> desktop;
        const char* language;
    };
    const std::vector<Case> cases = {
        {"", {"de_DE"}, "de"},   // the desktop's
        {"fr", {"de_DE"}, "fr"}, // the user's choice before the desktop's
        {"en", {"de_DE"}, ""},   // English chosen
        {"it", {"es_ES"}, "es"}, // a language the program lacks: the desktop's
        {"", {"it_IT"}, ""},     // English when the program has none of the desktop's
        {"pt_BR", {}, "pt_BR"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditorLanguage(c.setting, c.desktop, available), c.language) << c.setting;
    }
}

} // namespace
} // namespace rze
