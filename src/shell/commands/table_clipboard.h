#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

// Ctrl+V and Ctrl+C of the table: a paste puts the lines or tab-separated cells of the
// clipboard's text into the rows from the current row down, or a single value into the current
// cell as typed text; a copy takes the current cell's text.
namespace rze {

class CellStore;
class ChannelGridView;
class ClipboardSource;
class TableHistory;

class TableClipboard {
    Q_DECLARE_TR_FUNCTIONS(TableClipboard)

public:
    // Everything named must outlive this object.
    TableClipboard(CellStore& cells, ChannelGridView& grid, TableHistory& history,
                   ClipboardSource& clipboard, std::function<void(const QString&)> status);

    void Paste();
    void Copy();

private:
    CellStore& cells_;
    ChannelGridView& grid_;
    TableHistory& history_;
    ClipboardSource& clipboard_;
    std::function<void(const QString&)> status_;
};

} // namespace rze
