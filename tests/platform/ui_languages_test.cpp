/*
 * Checks the two steps that choose the interface language. GettextLanguages turns LANGUAGE,
 * LC_ALL, LC_MESSAGES and LANG into the list of wanted languages. ChooseLanguage then picks from
 * that list the first language the program has, where an empty result means English.
 */
#include "platform/ui_languages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

using Names = std::vector<std::string>;

// One environment, where a null pointer is an unset variable and wanted is the list
// GettextLanguages must return.
struct Environment {
    const char* language;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Names wanted;
};

TEST(DesktopLanguages, FollowGettextsOrder) {
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value counts as unset.
    // LANGUAGE entries lose their codeset and modifier and empty entries are dropped, so
    // de_AT.UTF-8@euro::en gives de_AT and en.
    const std::vector<Environment> cases = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE"}},
        {nullptr, "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", {"fr_FR"}},
        {nullptr, "", "es_ES.UTF-8", "de_DE.UTF-8", {"es_ES"}},
        {"pt_BR:fr", nullptr, nullptr, "de_DE.UTF-8", {"pt_BR", "fr"}},
        {"de_AT.UTF-8@euro::en", nullptr, nullptr, "de_DE", {"de_AT", "en"}},
        {"", nullptr, nullptr, "es_MX.UTF-8", {"es_MX"}},
        // The C locale speaks English, whatever LANGUAGE asks.
        {"de", "C", nullptr, "de_DE.UTF-8", {}},
        {"de", nullptr, nullptr, "POSIX", {}},
        {"de", nullptr, nullptr, "C.UTF-8", {}},
        {"de", nullptr, nullptr, nullptr, {}},
    };
    for (const Environment& c : cases) {
        EXPECT_EQ(GettextLanguages(c.language, c.lc_all, c.lc_messages, c.lang), c.wanted)
            << (c.language ? c.language : "-") << ' ' << (c.lang ? c.lang : "-");
    }
}

TEST(DesktopLanguages, ChooseTheFirstTheProgramHasOrEnglish) {
    const Names available = {"de", "es", "fr", "pt_BR"};
    // de_DE falls back to de and pt-BR is read as pt_BR, while an English wish ahead of any match
    // ends the search with English.
    const std::vector<std::pair<Names, std::string>> cases = {
        {{"de_DE"}, "de"},
        {{"de_AT.UTF-8@euro"}, "de"},
        {{"pt_BR"}, "pt_BR"},
        {{"pt-BR"}, "pt_BR"},       // as Windows names it
        {{"pt_PT", "es"}, "es"},    // gettext does not take one country's for another's
        {{"it_IT", "fr_CA"}, "fr"}, // the next wanted
        {{"en_GB", "de"}, ""},      // English first
        {{"en"}, ""},
        {{"it", "nl"}, ""},
        {{}, ""},
    };
    for (const auto& [wanted, chosen] : cases) {
        EXPECT_EQ(ChooseLanguage(wanted, available), chosen)
            << (wanted.empty() ? std::string("none") : wanted.front());
    }
}

} // namespace
} // namespace rze::testing
