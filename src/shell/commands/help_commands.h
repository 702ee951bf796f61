#pragma once

#include "shell/commands/command_links.h"

#include <QCoreApplication>
#include <QPointer>
#include <string>

// The Help menu: About, and the manual on F1 in a window of its own that stays open beside the
// editor; asking for it again brings the same window to the front.
namespace rze {

class ManualWindow;

class HelpCommands {
    Q_DECLARE_TR_FUNCTIONS(HelpCommands)

public:
    // `settings_path` is the window's settings file, named in About once the start-up found it.
    HelpCommands(CommandLinks links, const std::u16string& settings_path);

    // The manual first, About last: the rows of other parts stand between them.
    Commands ManualRows();
    Commands AboutRows();

    void About();
    void Manual();
    // The manual's window once F1 opened it.
    ManualWindow* ManualShown() const;

private:
    CommandLinks links_;
    const std::u16string& settings_path_;
    QPointer<ManualWindow> manual_;
};

} // namespace rze
