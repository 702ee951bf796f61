#pragma once

#include "shell/commands/command_links.h"

#include <QCoreApplication>
#include <string>

// The choice of the editor's language, kept in the settings file; it takes effect when the
// editor starts again, since every text of the window is made once.
namespace rze {

class LanguageCommands {
    Q_DECLARE_TR_FUNCTIONS(LanguageCommands)

public:
    // `settings_path` is the window's settings file, known once the start-up found it.
    LanguageCommands(CommandLinks links, const std::u16string& settings_path);

    Commands MenuRows();

    void ChooseLanguage();

private:
    void Keep(const std::string& setting);

    CommandLinks links_;
    const std::u16string& settings_path_;
};

} // namespace rze
