/*
 * Builds the File menu's rows and runs them. Open and Save pass straight to the plan document. New
 * Window and Exit call functions that the owner supplies, and Exit closes this window when no
 * function was given.
 */
#include "shell/commands/document_commands.h"

#include "shell/document/plan_document.h"

#include <QWidget>

namespace rze {

DocumentCommands::DocumentCommands(CommandLinks links, PlanDocument& document,
                                   std::function<void()> new_window, std::function<void()> exit)
    : links_(std::move(links)), document_(document), new_window_(std::move(new_window)),
      exit_(std::move(exit)) {}

Commands DocumentCommands::OpenRows() {
    Commands rows{{"Open1", tr("&Open..."), {Qt::CTRL | Qt::Key_O}, [this] {
                       document_.Open();
                   }}};
    // The New Window row is added only when the owner gave a way to open another window.
    if (new_window_) {
        rows.push_back({"NewWindow1", tr("New &Window"), {Qt::CTRL | Qt::Key_N}, [this] {
                            new_window_();
                        }});
    }
    return rows;
}

Commands DocumentCommands::SaveRows() {
    return {{"Save1", tr("&Save"), {Qt::CTRL | Qt::Key_S}, [this] {
                 document_.Save();
             }}};
}

Commands DocumentCommands::ExitRows() {
    // The final true puts a separator above Exit.
    return {{"Exit1", tr("E&xit"), {Qt::ALT | Qt::Key_X}, [this] { Exit(); }, true}};
}

void DocumentCommands::Exit() {
    // An exit function from the owner comes first; closing the parent window is used only when
    // there is none.
    if (exit_) {
        exit_();
        return;
    }
    // Closing runs the window's close, which first settles any unsaved changes.
    links_.parent.close();
}

} // namespace rze
