#pragma once

#include "shell/commands/command_links.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>

class QAction;

// The commands that change the table as a whole or by rows: the Edit menu from Pack to Redo,
// and Import from clipboard. Each change is one undo step. Undo and Redo are enabled as the
// history allows.
namespace rze {

class ChannelGridView;
class ClipboardSource;
struct ImportSummary;

class EditCommands {
    Q_DECLARE_TR_FUNCTIONS(EditCommands)

public:
    // The import marks the rows of `grid` that it filled with a value the text may not have
    // meant. Everything named must outlive this object.
    EditCommands(CommandLinks links, ClipboardSource& clipboard, ChannelGridView& grid);

    // The Edit menu's rows, Pack to Redo, and the File menu's Import from clipboard.
    Commands EditRows();
    Commands ImportRows();

    // Enables Undo and Redo as the history allows; the window calls it after every change.
    void ShowUndoState();
    // The items of Undo and Redo, for the cell editor's menu; null before EditRows made them.
    QAction* UndoItem() const { return undo_; }
    QAction* RedoItem() const { return redo_; }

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
    Command Row(const char* name, const QString& caption, QList<QKeySequence> keys,
                void (EditCommands::*command)(), bool separator_before = false);
    // Marks the rows that the import filled with a value the text may not have meant, with its
    // notes, replacing the import's earlier marks.
    void MarkReadAs(const ImportSummary& summary);
    // Runs an edit of the table as one undo step.
    void Change(const QString& name, const std::function<void()>& change);
    // Moves the current row by `step` (-1 up, +1 down) and says what happened.
    void Move(const QString& name, int step);

    CommandLinks links_;
    CellStore& cells_;
    TableHistory& history_;
    ClipboardSource& clipboard_;
    ChannelGridView& grid_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

} // namespace rze
