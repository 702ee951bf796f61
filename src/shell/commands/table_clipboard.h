#pragma once

#include "shell/commands/command_links.h"

#include <QCoreApplication>
#include <QString>

// Ctrl+V and Ctrl+C of the table: a paste puts the lines or tab-separated cells of the
// clipboard's text into the rows from the current row down, or a single value into the current
// cell as typed text; a copy takes the current cell's text.
namespace rze {

class ChannelGridView;
class ClipboardSource;

class TableClipboard {
    Q_DECLARE_TR_FUNCTIONS(TableClipboard)

public:
    // Everything named must outlive this object.
    TableClipboard(CommandLinks links, ClipboardSource& clipboard, ChannelGridView& grid);

    // Copy and Paste on the table's own keys, also while a cell is being edited; in the Log the
    // keys keep their usual meaning.
    Commands TableRows();

    void Paste();
    void Copy();

private:
    CommandLinks links_;
    ClipboardSource& clipboard_;
    ChannelGridView& grid_;
};

} // namespace rze
