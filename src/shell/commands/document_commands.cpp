#include "shell/commands/document_commands.h"

#include "shell/document/plan_document.h"

#include <QWidget>

namespace rze {

DocumentCommands::DocumentCommands(CommandLinks links, PlanDocument& document)
    : links_(std::move(links)), document_(document) {}

Commands DocumentCommands::OpenRows() {
    return {{"Open1", tr("&Open..."), {Qt::CTRL | Qt::Key_O}, [this] {
                 document_.Open();
             }}};
}

Commands DocumentCommands::SaveRows() {
    return {{"Save1", tr("&Save"), {Qt::CTRL | Qt::Key_S}, [this] {
                 document_.Save();
             }}};
}

Commands DocumentCommands::ExitRows() {
    return {{"Exit1", tr("E&xit"), {Qt::ALT | Qt::Key_X}, [this] { Exit(); }, true}};
}

void DocumentCommands::Exit() {
    // Closing runs the window's close, which first settles any unsaved changes.
    links_.parent.close();
}

} // namespace rze
