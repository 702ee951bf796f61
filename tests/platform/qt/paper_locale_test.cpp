/*
 * Checks that PaperLocale takes its territory from LC_ALL first, then LC_PAPER, then LANG, and not
 * from LANGUAGE, which sets the language of the texts. Each case sets the variables through an
 * Environment that puts them back when it goes out of scope.
 */
#include "platform/qt/paper_locale.h"

#include <QtGlobal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

#ifndef Q_OS_WIN
// The variables a case sets, put back as they were afterwards.
class Environment {
public:
    ~Environment() {
        for (const auto& [name, value] : kept_) {
            // A null kept value is taken as a variable that was absent, so it is unset again
            // rather than set to an empty value.
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
    }
    void Set(const char* name, const char* value) {
        // The old value is recorded before the change so that the destructor can put it back.
        kept_.emplace_back(name, qgetenv(name));
        // A nullptr in a case means the variable must be absent, not empty.
        if (value == nullptr) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

private:
    std::vector<std::pair<const char*, QByteArray>> kept_;
};

TEST(PaperLocale, FollowsTheLocaleNotTheLanguageOfTheTexts) {
    struct Case {
        const char* lc_all;
        const char* lc_paper;
        const char* lang;
        QLocale::Territory territory;
    };
    // In the first case LANG alone gives Germany although LANGUAGE says en_US. In the third,
    // LC_ALL's fr_CA with a modifier outranks both LC_PAPER and LANG. With none of the three set,
    // no territory is found.
    const std::vector<Case> cases = {
        {nullptr, nullptr, "de_DE.UTF-8", QLocale::Germany},
        {nullptr, "en_US.UTF-8", "de_DE.UTF-8", QLocale::UnitedStates},
        {"fr_CA.UTF-8@euro", "en_US.UTF-8", "de_DE.UTF-8", QLocale::Canada},
        {nullptr, nullptr, nullptr, QLocale::AnyTerritory},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so each case's variables are restored before the next case
        // sets its own.
        Environment environment;
        environment.Set("LANGUAGE", "en_US"); // the texts in English: the paper stays the locale's
        environment.Set("LC_ALL", c.lc_all);
        environment.Set("LC_PAPER", c.lc_paper);
        environment.Set("LANG", c.lang);
        EXPECT_EQ(PaperLocale().territory(), c.territory) << (c.lang ? c.lang : "-");
    }
}
#endif

} // namespace
} // namespace rze::testing
