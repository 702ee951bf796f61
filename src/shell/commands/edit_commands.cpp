#include "shell/commands/edit_commands.h"

#include "base/list_of.h"
#include "base/text_basics.h"
#include "channel_plan/channel_table.h"
#include "exchange/clipboard_import.h"
#include "exchange/frequency_file.h"
#include "exchange/save_account.h"
#include "shell/commands/clipboard_source.h"
#include "shell/document/table_history.h"

#include <algorithm>

namespace rze {

EditCommands::EditCommands(CellStore& cells, TableHistory& history, ClipboardSource& clipboard,
                           StatusSink& status,
                           std::function<void(const std::function<void()>&)> run,
                           std::function<void()> show_top,
                           std::function<void(const std::u16string&)> log,
                           std::function<void(const RowNotes&)> mark_read_as)
    : cells_(cells), history_(history), clipboard_(clipboard), status_(status),
      run_(std::move(run)), show_top_(std::move(show_top)), log_(std::move(log)),
      mark_read_as_(std::move(mark_read_as)) {}

MenuItemDefinition EditCommands::Row(const char* name, const QString& caption,
                                     QList<QKeySequence> keys, void (EditCommands::*command)(),
                                     bool separator_before) {
    return {name, caption, std::move(keys),
            [this, command] { run_([this, command] { (this->*command)(); }); }, separator_before};
}

MenuItems EditCommands::EditRows() {
    using E = EditCommands;
    return {
        Row("PacK1", QStringLiteral("Pac&k"), {Qt::Key_F4}, &E::Pack),
        Row("MoveUp1", QStringLiteral("Move &Up"), {Qt::Key_F2}, &E::MoveUp),
        Row("MoveDown1", QStringLiteral("Move &Down"), {Qt::Key_F3}, &E::MoveDown),
        Row("ClearAll1", QStringLiteral("&Clear All"), {Qt::ALT | Qt::Key_C}, &E::ClearAll),
        Row("InsertLine1", QStringLiteral("&Insert Line"), {Qt::CTRL | Qt::Key_Insert},
            &E::InsertLine),
        Row("DeleteLine1", QStringLiteral("D&elete Line"), {Qt::CTRL | Qt::Key_Delete},
            &E::DeleteLine),
        // Move Up keeps the U it has always had; USA Standard, which replaces the whole table,
        // takes the S of its second word, free in this menu, and Alt+U remains its shortcut.
        Row("USAStandard1", QStringLiteral("USA &Standard"), {Qt::ALT | Qt::Key_U},
            &E::USAStandard),
        Row("Undo1", QStringLiteral("U&ndo"), {Qt::CTRL | Qt::Key_Z}, &E::Undo, true),
        Row("Redo1", QStringLiteral("&Redo"),
            {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, &E::Redo),
    };
}

MenuItemDefinition EditCommands::ImportRow() {
    return Row("Import1", QStringLiteral("&Import from clipboard"), {Qt::ALT | Qt::Key_I},
               &EditCommands::Import);
}

void EditCommands::Change(const QString& name, const std::function<void()>& change) {
    history_.Change(name, change);
}

void EditCommands::ClearAll() {
    show_top_();
    Change(QStringLiteral("Clear All"), [this] { rze::ClearAll(cells_); });
}

void EditCommands::InsertLine() {
    Change(QStringLiteral("Insert Line"), [this] { rze::InsertLine(cells_); });
}

void EditCommands::USAStandard() {
    show_top_();
    Change(QStringLiteral("USA Standard"), [this] { rze::USAStandard(cells_); });
}

void EditCommands::MoveUp() {
    Move(QStringLiteral("Move Up"), -1);
}

void EditCommands::MoveDown() {
    Move(QStringLiteral("Move Down"), 1);
}

void EditCommands::Move(const QString& name, int step) {
    const int from = cells_.CurrentRow();
    const std::u16string direction = step < 0 ? u"up" : u"down";
    const int edge = step < 0 ? kFirstChannelRow : kLastChannelRow;
    if (from == edge) {
        status_.Stat(u"Row " + IntToZeroPadded(from, 0) + u" is the " +
                     (step < 0 ? u"first" : u"last") + u" row: it cannot move " + direction);
        return;
    }
    Change(name, [this, step] {
        if (step < 0) {
            rze::MoveUp(cells_);
        } else {
            rze::MoveDown(cells_);
        }
    });
    status_.Stat(u"Moved row " + IntToZeroPadded(from, 0) + u" " + direction + u" to row " +
                 IntToZeroPadded(cells_.CurrentRow(), 0));
}

void EditCommands::DeleteLine() {
    Change(QStringLiteral("Delete Line"), [this] { rze::DeleteLine(cells_); });
}

void EditCommands::Pack() {
    show_top_();
    std::vector<std::u16string> dropped = RowsSaveLeavesOut(cells_);
    Change(QStringLiteral("Pack"), [this] { rze::Pack(cells_); });
    // Pack never looks at row 27 itself: a text it leaves there, the last row named, stays.
    const std::size_t kept = RowsSaveLeavesOut(cells_).size();
    dropped.resize(dropped.size() - std::min(kept, dropped.size()));
    std::u16string said = u"Packed " + CountOf(CountValidRows(cells_), u"channel", u"channels");
    if (dropped.empty()) {
        status_.Stat(said);
        return;
    }
    said += u"; left out " + ListOf(dropped);
    status_.Stat(said);
    if (log_) {
        log_(said);
    }
}

void EditCommands::Import() {
    const std::u16string text = clipboard_.Text();
    show_top_();
    ImportSummary summary;
    Change(QStringLiteral("Import"),
           [this, &text, &summary] { summary = ImportText(cells_, text); });
    if (mark_read_as_) {
        mark_read_as_(summary.row_notes);
    }
    const std::u16string said = ImportSummaryText(summary);
    status_.Stat(said);
    // The line is too long for the status line to show whole.
    if (summary.comma_splits > 0 && log_) {
        log_(said);
    }
}

void EditCommands::Undo() {
    const QString name = history_.Undo();
    if (!name.isEmpty()) {
        status_.Stat(u"Undone: " + name.toStdU16String());
    }
}

void EditCommands::Redo() {
    const QString name = history_.Redo();
    if (!name.isEmpty()) {
        status_.Stat(u"Redone: " + name.toStdU16String());
    }
}

} // namespace rze
