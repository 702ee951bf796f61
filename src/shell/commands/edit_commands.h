#pragma once

#include "exchange/clipboard_import.h"
#include "exchange/status_sink.h"
#include "shell/commands/main_menu.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

// The commands that change the table as a whole or by rows: the Edit menu from Pack to Redo,
// and Import from clipboard. Each change is one undo step.
namespace rze {

class CellStore;
class ClipboardSource;
class TableHistory;

class EditCommands {
public:
    // The rows the import filled with a value the text may not have meant, with their notes.
    using RowNotes = std::vector<ImportSummary::RowNote>;

    // `run` runs a command of the menu with its errors reported; `show_top` makes the table
    // show row 1 after the command; `log` takes a line for the Log; `mark_read_as` marks the
    // rows that the import filled with a value the text may not have meant, replacing the
    // import's earlier marks. Everything named must outlive this object.
    EditCommands(CellStore& cells, TableHistory& history, ClipboardSource& clipboard,
                 StatusSink& status, std::function<void(const std::function<void()>&)> run,
                 std::function<void()> show_top,
                 std::function<void(const std::u16string&)> log = {},
                 std::function<void(const RowNotes&)> mark_read_as = {});

    // The Edit menu's rows, Pack to Redo, and the File menu's Import from clipboard.
    MenuItems EditRows();
    MenuItemDefinition ImportRow();

    void ClearAll();
    void InsertLine();
    void USAStandard();
    // Move the current row and say where it went, or why it stayed.
    void MoveUp();
    void MoveDown();
    void DeleteLine();
    // Says how many channels the table holds after it, and names each row it dropped with its
    // text and why, in the status line and the Log.
    void Pack();
    // Replaces the table with the numbers of the clipboard's text; a clipboard that cannot be
    // read, or a token that is not a number, leaves the table. A number split at a comma between
    // digits is named in the status line and the Log, and the rows it gave are marked.
    void Import();
    void Undo();
    void Redo();

private:
    MenuItemDefinition Row(const char* name, const QString& caption, QList<QKeySequence> keys,
                           void (EditCommands::*command)(), bool separator_before = false);
    // Runs an edit of the table as one undo step.
    void Change(const QString& name, const std::function<void()>& change);
    // Moves the current row by `step` (-1 up, +1 down) and says what happened.
    void Move(const QString& name, int step);

    CellStore& cells_;
    TableHistory& history_;
    ClipboardSource& clipboard_;
    StatusSink& status_;
    std::function<void(const std::function<void()>&)> run_;
    std::function<void()> show_top_;
    std::function<void(const std::u16string&)> log_;
    std::function<void(const RowNotes&)> mark_read_as_;
};

} // namespace rze
