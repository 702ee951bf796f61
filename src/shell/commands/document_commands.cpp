#include "shell/commands/document_commands.h"

#include "shell/document/plan_document.h"

namespace rze {

DocumentCommands::DocumentCommands(CommandLinks links, PlanDocument& document,
                                   std::function<void()> close_window,
                                   std::function<void()> new_window)
    : links_(std::move(links)), document_(document), close_window_(std::move(close_window)),
      new_window_(std::move(new_window)) {}

MenuItems DocumentCommands::OpenRows() {
    MenuItems rows{CommandRow(links_, "Open1", tr("&Open..."), {Qt::CTRL | Qt::Key_O},
                              [this] { document_.Open(); })};
    if (new_window_) {
        rows.push_back(CommandRow(links_, "NewWindow1", tr("New &Window"), {Qt::CTRL | Qt::Key_N},
                                  [this] { new_window_(); }));
    }
    return rows;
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
