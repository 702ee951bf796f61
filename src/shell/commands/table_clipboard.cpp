#include "shell/commands/table_clipboard.h"

#include "channel_plan/channel_table.h"
#include "exchange/pasted_cells.h"
#include "platform/qt/qt_text.h"
#include "shell/commands/clipboard_source.h"
#include "shell/document/table_history.h"
#include "shell/table/channel_grid_view.h"

#include <QLineEdit>

namespace rze {

TableClipboard::TableClipboard(CellStore& cells, ChannelGridView& grid, TableHistory& history,
                               ClipboardSource& clipboard,
                               std::function<void(const QString&)> status)
    : cells_(cells), grid_(grid), history_(history), clipboard_(clipboard),
      status_(std::move(status)) {}

void TableClipboard::Paste() {
    const int first_row = cells_.CurrentRow();
    const PastedCells pasted = CutPastedCells(
        clipboard_.Text(), static_cast<std::size_t>(kLastChannelRow - first_row + 1));
    if (pasted.IsSingleValue()) {
        if (pasted.values.empty()) {
            return;
        }
        if (QLineEdit* editor = grid_.OpenEditor()) {
            // As if typed: it replaces the selection and belongs to the cell's typing.
            editor->insert(ToQString(pasted.values.front()));
        } else {
            history_.Change(tr("Paste"), [this, first_row, &pasted] {
                SetRowText(cells_, first_row, pasted.values.front());
            });
        }
        return;
    }
    history_.Change(tr("Paste"), [this, first_row, &pasted] {
        int row = first_row;
        for (const std::u16string& value : pasted.values) {
            SetRowText(cells_, row++, value);
        }
    });
    status_(ToQString(PasteSummaryText(pasted, first_row)));
}

void TableClipboard::Copy() {
    clipboard_.SetText(RowText(cells_, cells_.CurrentRow()));
}

} // namespace rze
