/*
 * Builds the Help menu's Manual and About rows: About opens a window-modal dialog that deletes
 * itself when closed, while Manual makes its window once, as a child of the links' parent, and on
 * each later call shows, raises and activates that same window and gives its browser the keys.
 */
#include "shell/commands/help_commands.h"

#include "platform/qt/qt_text.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/manual_window.h"

#include <QTextBrowser>

namespace rze {

HelpCommands::HelpCommands(CommandLinks links, const std::u16string& settings_path)
    : links_(std::move(links)), settings_path_(settings_path) {}

Commands HelpCommands::ManualRows() {
    return {{"Manual1", tr("&Manual"), {QKeySequence(Qt::Key_F1)}, [this] {
                 Manual();
             }}};
}

Commands HelpCommands::AboutRows() {
    return {{"About1", tr("&About Riri Zazoz Erozide..."), {}, [this] { About(); }, true}};
}

ManualWindow* HelpCommands::ManualShown() const {
    return manual_;
}

void HelpCommands::About() {
    // Window-modal without a loop of its own: the command ends here and the dialog goes when
    // closed.
    auto* dialog = new AboutDialog(RunningProgramFacts(ToQString(settings_path_)), &links_.parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void HelpCommands::Manual() {
    // manual_ is a QPointer, so it reads null again once the window is destroyed, and F1 then
    // makes a new one.
    if (manual_ == nullptr) {
        manual_ = new ManualWindow(&links_.parent);
    }
    manual_->show();
    manual_->raise();
    manual_->activateWindow();
    manual_->Browser().setFocus();
}

} // namespace rze
