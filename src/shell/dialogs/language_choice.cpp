/*
 * Builds the list of languages the editor can speak and asks the user to choose one.
 * LanguageEntries puts the desktop's entry and English ahead of each available language, named in
 * its own words by OwnName. AskLanguage shows those names in a window-modal input dialog that
 * deletes itself when it closes, and passes the chosen entry's setting to the callback after
 * AskLanguage has already returned.
 */
#include "shell/dialogs/language_choice.h"

#include "profile/language_setting.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLocale>
#include <QStringList>

namespace rze {

// The texts of the choice of language.
class LanguageChoice {
    Q_DECLARE_TR_FUNCTIONS(LanguageChoice)
};
namespace {

// "Deutsch", "português (Brasil)": the name a speaker of the language finds.
QString OwnName(const std::string& language) {
    const QLocale locale(QString::fromStdString(language));
    QString name = locale.nativeLanguageName();
    // A setting with an underscore carries a territory, as "pt_BR", so the territory's own name
    // follows in brackets; a bare "de" gives the language name alone.
    if (language.find('_') != std::string::npos) {
        name += QStringLiteral(" (") + locale.nativeTerritoryName() + u')';
    }
    return name;
}

} // namespace

std::vector<LanguageEntry> LanguageEntries(const std::vector<std::string>& available) {
    std::vector<LanguageEntry> entries = {
        {"", LanguageChoice::tr("The desktop's language")},
        {std::string(kEnglishSetting), QStringLiteral("English")},
    };
    for (const std::string& language : available) {
        entries.push_back({language, OwnName(language)});
    }
    return entries;
}

void AskLanguage(QWidget& parent, const std::string& current,
                 const std::vector<std::string>& available,
                 std::function<void(const std::string&)> chosen) {
    const std::vector<LanguageEntry> entries = LanguageEntries(available);
    QStringList names;
    int current_row = 0;
    for (const LanguageEntry& entry : entries) {
        if (entry.setting == current) {
            // The size of `names` before the append is the row this entry will take; if no setting
            // matches `current`, row 0, the desktop's entry, stays selected.
            current_row = names.size();
        }
        names << entry.name;
    }
    auto* dialog = new QInputDialog(&parent);
    dialog->setObjectName(QStringLiteral("LanguageDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(LanguageChoice::tr("Language"));
    dialog->setLabelText(LanguageChoice::tr("The language of the editor, from its next start:"));
    dialog->setComboBoxItems(names);
    dialog->setComboBoxEditable(false);
    dialog->setTextValue(names.at(current_row));
    QObject::connect(dialog, &QInputDialog::textValueSelected, dialog,
                     [names, entries, chosen = std::move(chosen)](const QString& name) {
                         // The lambda keeps copies of names and entries because the dialog
                         // outlives this call, and finds the row again from the text chosen. A
                         // text not in the list gives -1, which the cast turns into a value no
                         // smaller than the size, so the bound check refuses it.
                         const auto row = static_cast<std::size_t>(names.indexOf(name));
                         if (row < entries.size()) {
                             chosen(entries[row].setting);
                         }
                     });
    dialog->open();
}

} // namespace rze
