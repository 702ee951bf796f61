/*
 * Keeps the editor's language in its own settings section and picks the language the editor
 * speaks. A stored value counts only when it looks like a language's name, and a failed write
 * raises the settings stores' error.
 */
#include "profile/language_setting.h"

#include "base/unicode.h"
#include "platform/ui_languages.h"
#include "profile/profile_file.h"

#include <algorithm>

namespace rze {
namespace {

// "de", "pt_BR": letters and one underscore, short; anything else is not a language's name.
bool IsLanguageName(std::u16string_view text) {
    constexpr std::size_t kLongest = 16;
    return !text.empty() && text.size() <= kLongest &&
           std::all_of(text.begin(), text.end(), [](char16_t c) {
               return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
           });
}

} // namespace

std::string ReadLanguageSetting(const std::u16string& path) {
    const std::u16string value = ProfileReading(path).String(kLanguageSection, kLanguageKey, u"");
    // A value that fails the check reads as empty, the same as a missing key.
    return IsLanguageName(value) ? ToUtf8(value) : std::string();
}

void WriteLanguageSetting(const std::u16string& path, std::string_view language,
                          const FileOps& ops) {
    if (!WriteProfileStrings(path, {{kLanguageSection, kLanguageKey, FromUtf8(language)}}, ops)) {
        RaiseUnableToWrite(path);
    }
}

std::string EditorLanguage(std::string_view setting, const std::vector<std::string>& desktop,
                           const std::vector<std::string>& available) {
    // English gives "" at once, without asking ChooseLanguage.
    if (setting == kEnglishSetting) {
        return {};
    }
    // A setting that ChooseLanguage cannot match in `available` falls back to the desktop's list,
    // as an empty setting does.
    if (!setting.empty()) {
        if (const std::string chosen = ChooseLanguage({std::string(setting)}, available);
            !chosen.empty()) {
            return chosen;
        }
    }
    return ChooseLanguage(desktop, available);
}

} // namespace rze
