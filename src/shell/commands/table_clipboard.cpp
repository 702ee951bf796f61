/*
 * Carries out the table's Copy and Paste on the current row through links_.cells. A paste is cut
 * from the clipboard's text into at most the rows left below the current one; a single value goes
 * into an open cell editor, or else each paste is one history step.
 */
#include "shell/commands/table_clipboard.h"

#include "channel_plan/channel_table.h"
#include "exchange/pasted_cells.h"
#include "platform/qt/qt_text.h"
#include "shell/commands/clipboard_source.h"
#include "shell/document/table_history.h"
#include "shell/table/channel_grid_view.h"

#include <QLineEdit>

namespace rze {

TableClipboard::TableClipboard(CommandLinks links, ClipboardSource& clipboard,
                               ChannelGridView& grid)
    : links_(std::move(links)), clipboard_(clipboard), grid_(grid) {}

Commands TableClipboard::TableRows() {
    return {
        {"CopyCell",
         tr("&Copy"),
         {QKeySequence(Qt::CTRL | Qt::Key_C)},
         [this] { Copy(); },
         false,
         CommandPlace::kTable},
        {"PasteCells",
         tr("&Paste"),
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
         [this] { Paste(); },
         false,
         CommandPlace::kTable},
    };
}

void TableClipboard::Paste() {
    const int first_row = links_.cells.CurrentRow();
    // The rows from the current one to kLastChannelRow bound the paste: on row kLastChannelRow
    // itself only one value fits.
    const PastedCells pasted = CutPastedCells(
        clipboard_.Text(), static_cast<std::size_t>(kLastChannelRow - first_row + 1));
    if (pasted.IsSingleValue()) {
        // An empty single value changes nothing and makes no history step.
        if (pasted.values.empty()) {
            return;
        }
        // With an editor open the value becomes part of that cell's typing; otherwise it is an
        // undo step of its own.
        if (QLineEdit* editor = grid_.OpenEditor()) {
            // As if typed: it replaces the selection and belongs to the cell's typing.
            editor->insert(ToQString(pasted.values.front()));
        } else {
            links_.history.Change(tr("Paste"), [this, first_row, &pasted] {
                SetRowText(links_.cells, first_row, pasted.values.front());
            });
        }
        return;
    }
    // Several values fill consecutive rows downward from the current one, all in one undo step.
    links_.history.Change(tr("Paste"), [this, first_row, &pasted] {
        int row = first_row;
        for (const std::u16string& value : pasted.values) {
            SetRowText(links_.cells, row++, value);
        }
    });
    // The summary of the paste is reported only after the change.
    links_.status(ToQString(PasteSummaryText(pasted, first_row)));
}

void TableClipboard::Copy() {
    // Copy puts the current row's text on the clipboard.
    clipboard_.SetText(RowText(links_.cells, links_.cells.CurrentRow()));
}

} // namespace rze
