#include "shell/commands/document_commands.h"

#include "shell/document/plan_document.h"

namespace rze {

DocumentCommands::DocumentCommands(CommandLinks links, PlanDocument& document,
                                   std::function<void()> close_window)
    : links_(std::move(links)), document_(document), close_window_(std::move(close_window)) {}

MenuItems DocumentCommands::OpenRows() {
    return {CommandRow(links_, "Open1", tr("&Open..."), {Qt::CTRL | Qt::Key_O},
                       [this] { document_.Open(); })};
}

MenuItems DocumentCommands::SaveRows() {
    return {CommandRow(links_, "Save1", tr("&Save"), {Qt::CTRL | Qt::Key_S},
                       [this] { document_.Save(); })};
}

MenuItems DocumentCommands::ExitRows() {
    return {CommandRow(
        links_, "Exit1", tr("E&xit"), {Qt::ALT | Qt::Key_X}, [this] { close_window_(); }, true)};
}

} // namespace rze
