#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

// The list of languages the editor can speak, for the user to choose from: the desktop's first,
// then English, then each language the program has, named in its own words ("Deutsch").
namespace rze {

struct LanguageEntry {
    // The setting's value: "" the desktop's, "en" English, "de", "pt_BR", ...
    std::string setting;
    QString name;
};

std::vector<LanguageEntry> LanguageEntries(const std::vector<std::string>& available);

// Asks which language, the entry of `current` chosen first; calls `chosen` with the setting of
// the entry the user accepted. Window-modal over `parent`; returns at once.
void AskLanguage(QWidget& parent, const std::string& current,
                 const std::vector<std::string>& available,
                 std::function<void(const std::string&)> chosen);

} // namespace rze
