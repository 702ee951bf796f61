/*
 * Offers the Language... row; choosing it asks for a language, starting from the setting read from
 * the settings file and listing the program's catalogues, and the answer is written back and
 * reported in the status line.
 */
#include "shell/commands/language_commands.h"

#include "base/phrase.h"
#include "platform/qt/program_catalogues.h"
#include "profile/language_setting.h"
#include "shell/commands/command_runner.h"
#include "shell/dialogs/language_choice.h"

#include <QCoreApplication>

namespace rze {

LanguageCommands::LanguageCommands(CommandLinks links, const std::u16string& settings_path)
    : links_(std::move(links)), settings_path_(settings_path) {}

Commands LanguageCommands::MenuRows() {
    return {{"Language1", tr("&Language..."), {}, [this] {
                 ChooseLanguage();
             }}};
}

void LanguageCommands::ChooseLanguage() {
    AskLanguage(links_.parent, ReadLanguageSetting(settings_path_), ProgramCatalogues::Languages(),
                [this](const std::string& setting) {
                    // The write runs through the runner, as a menu command does, after the dialog
                    // has given its answer.
                    links_.runner.Run([this, setting] { Keep(setting); });
                });
}

void LanguageCommands::Keep(const std::string& setting) {
    WriteLanguageSetting(settings_path_, setting);
    links_.status(tr("The editor speaks the language chosen from its next start."));
}

} // namespace rze
