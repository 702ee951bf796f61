/*
 * Builds the Edit menu's rows and Import from clipboard. Each table change goes through the
 * history as one named undo step. Every row binds a member function of this object. Undo and Redo
 * keep their actions when these are made, so ShowUndoState can enable them. Commands that replace
 * the whole table set the runner's flag so the table shows row 1 afterwards. Commands report their
 * outcome on the status line, and the longer reports also go to the Log.
 */
#include "shell/commands/edit_commands.h"

#include "base/errors.h"
#include "base/list_of.h"
#include "base/phrase.h"
#include "channel_plan/channel_table.h"
#include "exchange/clipboard_import.h"
#include "exchange/frequency_file.h"
#include "exchange/save_account.h"
#include "platform/qt/qt_text.h"
#include "shell/commands/clipboard_source.h"
#include "shell/commands/command_runner.h"
#include "shell/document/table_history.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"

#include <QAction>
#include <algorithm>

namespace rze {

EditCommands::EditCommands(CommandLinks links, ClipboardSource& clipboard, ChannelGridView& grid)
    : links_(std::move(links)), cells_(links_.cells), history_(links_.history),
      clipboard_(clipboard), grid_(grid) {}

// The lambda captures this and the member pointer, so this object must outlive every action made
// from these rows.
Command EditCommands::Row(const char* name, const QString& caption, QList<QKeySequence> keys,
                          void (EditCommands::*command)(), bool separator_before) {
    return {name, caption, std::move(keys), [this, command] { (this->*command)(); },
            separator_before};
}

Commands EditCommands::EditRows() {
    using E = EditCommands;
    Command undo = Row("Undo1", tr("U&ndo"), {Qt::CTRL | Qt::Key_Z}, &E::Undo, true);
    // The runner hands over the action once it has made it; Undo's action is kept so ShowUndoState
    // can enable or grey it.
    undo.made = [this](QAction& item) {
        undo_ = &item;
    };
    Command redo = Row("Redo1", tr("&Redo"),
                       {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, &E::Redo);
    // As soon as Redo's action exists, both items take their enabled state from the history, so
    // they do not wait for the first change.
    redo.made = [this](QAction& item) {
        redo_ = &item;
        ShowUndoState();
    };
    return {
        Row("PacK1", tr("Pac&k"), {Qt::Key_F4}, &E::Pack),
        Row("MoveUp1", tr("Move &Up"), {Qt::Key_F2}, &E::MoveUp),
        Row("MoveDown1", tr("Move &Down"), {Qt::Key_F3}, &E::MoveDown),
        Row("ClearAll1", tr("&Clear All"), {Qt::ALT | Qt::Key_C}, &E::ClearAll),
        Row("InsertLine1", tr("&Insert Line"), {Qt::CTRL | Qt::Key_Insert}, &E::InsertLine),
        Row("DeleteLine1", tr("D&elete Line"), {Qt::CTRL | Qt::Key_Delete}, &E::DeleteLine),
        // Move Up keeps the U it has always had; USA Standard, which replaces the whole table,
        // takes the S of its second word, free in this menu, and Alt+U remains its shortcut.
        Row("USAStandard1", tr("USA &Standard"), {Qt::ALT | Qt::Key_U}, &E::USAStandard),
        undo,
        redo,
    };
}

Commands EditCommands::ImportRows() {
    return {
        Row("Import1", tr("&Import from clipboard"), {Qt::ALT | Qt::Key_I}, &EditCommands::Import)};
}

void EditCommands::ShowUndoState() {
    // Does nothing until the Undo action has been made.
    if (undo_ != nullptr) {
        undo_->setEnabled(history_.CanUndo());
        redo_->setEnabled(history_.CanRedo());
    }
}

void EditCommands::Change(const QString& name, const std::function<void()>& change) {
    history_.Change(name, change);
}

void EditCommands::ClearAll() {
    // Run clears this flag before each command and reads it afterwards, so setting it here makes
    // the table show row 1 once the command ends.
    links_.runner.ShowTopAfterCommand();
    Change(tr("Clear All"), [this] { rze::ClearAll(cells_); });
    //: %1 is the number of channels of the table, 27.
    links_.status(tr("All %1 channels cleared").arg(QString::number(kLastChannelRow)));
}

void EditCommands::InsertLine() {
    Change(tr("Insert Line"), [this] { rze::InsertLine(cells_); });
}

void EditCommands::USAStandard() {
    links_.runner.ShowTopAfterCommand();
    Change(tr("USA Standard"), [this] { rze::USAStandard(cells_); });
    links_.status(tr("USA Standard channel plan loaded"));
}

void EditCommands::MoveUp() {
    Move(tr("Move Up"), -1);
}

void EditCommands::MoveDown() {
    Move(tr("Move Down"), 1);
}

void EditCommands::Move(const QString& name, int step) {
    // from is the row before the move. CurrentRow is read again after the change to name the row
    // it reached.
    const int from = cells_.CurrentRow();
    const int edge = step < 0 ? kFirstChannelRow : kLastChannelRow;
    // Up from row 1, or down from the last row, changes nothing and records no undo step; only the
    // status line says why. For example, step -1 with from 1 gives edge 1.
    if (from == edge) {
        const QString row = QString::number(from);
        links_.status(step < 0 ? tr("Row %1 is the first row: it cannot move up").arg(row)
                               : tr("Row %1 is the last row: it cannot move down").arg(row));
        return;
    }
    // step is captured by value, so the lambda does not depend on this call's frame.
    Change(name, [this, step] {
        if (step < 0) {
            rze::MoveUp(cells_);
        } else {
            rze::MoveDown(cells_);
        }
    });
    const QString to = QString::number(cells_.CurrentRow());
    links_.status((step < 0 ? tr("Moved row %1 up to row %2") : tr("Moved row %1 down to row %2"))
                      .arg(QString::number(from), to));
}

void EditCommands::DeleteLine() {
    Change(tr("Delete Line"), [this] { rze::DeleteLine(cells_); });
}

void EditCommands::Pack() {
    links_.runner.ShowTopAfterCommand();
    // The texts that Save would leave out, collected before packing, because packing removes them.
    std::vector<std::u16string> dropped = RowsSaveLeavesOut(cells_);
    Change(tr("Pack"), [this] { rze::Pack(cells_); });
    // Pack never looks at row 27 itself: a text it leaves there, the last row named, stays.
    const std::size_t kept = RowsSaveLeavesOut(cells_).size();
    // Removes as many names from the end as still remain after packing, so only the dropped ones
    // are named. For example, 4 before and 1 kept leaves 3 names. The min stops the subtraction
    // from going below zero.
    dropped.resize(dropped.size() - std::min(kept, dropped.size()));
    const std::int64_t packed = CountValidRows(cells_);
    // When nothing was dropped, a short count goes to the status line only, not to the Log.
    if (dropped.empty()) {
        links_.status(ToQString(
            Say(RZE_COUNTED("EditCommands", "Packed %n channels", "Packed %n channel"), packed)));
        return;
    }
    const QString said =
        ToQString(Say(RZE_COUNTED("EditCommands", "Packed %n channels; left out %1",
                                  "Packed %n channel; left out %1"),
                      packed, {ListOf(dropped)}));
    links_.status(said);
    links_.log(said);
}

void EditCommands::Import() {
    ImportSummary summary;
    try {
        // The clipboard is read before the flag is set or the history is touched, so a failed read
        // leaves both the table and the scrolling as they were.
        const std::u16string text = clipboard_.Text();
        links_.runner.ShowTopAfterCommand();
        // The summary filled inside the change is read below for the marks and the status text.
        Change(tr("Import"), [this, &text, &summary] { summary = ImportText(cells_, text); });
    } catch (const Error& error) {
        // The error box is gone once read; the Log keeps why the table stayed as it was.
        links_.log(
            tr("Nothing was imported from the clipboard: %1").arg(ToQString(error.message())));
        // Rethrown so that the runner's error report still shows the failure.
        throw;
    }
    MarkReadAs(summary);
    const QString said = ToQString(ImportSummaryText(summary));
    links_.status(said);
    // What it left out and its hints make a line too long for the status line to show whole.
    const bool noted = summary.out_of_range > 0 || summary.after_last_row > 0 ||
                       !summary.misreadings.empty() || summary.comma_splits > 0;
    if (noted) {
        links_.log(said);
    }
}

void EditCommands::MarkReadAs(const ImportSummary& summary) {
    // Tinted like a row whose text reads as another number, with the import's note as their
    // tooltip.
    ChannelGridModel::RowMarks marks;
    for (const ImportSummary::RowNote& note : summary.row_notes) {
        ChannelGridModel::AddRowMarkLine(marks, note.row, QStringLiteral("\n"),
                                         ToQString(note.note));
    }
    // Replaces the earlier warning marks as a whole, so an import without notes clears the marks
    // left by a previous one.
    grid_.Model().SetRowMarks(RowMarkKind::kWarning, marks);
}

void EditCommands::Undo() {
    const QString name = history_.Undo();
    // An empty name means nothing was undone, and the status stays empty as Run left it.
    if (!name.isEmpty()) {
        links_.status(tr("Undone: %1").arg(name));
    }
}

void EditCommands::Redo() {
    const QString name = history_.Redo();
    // The same rule as Undo applies: an empty name leaves the status untouched.
    if (!name.isEmpty()) {
        links_.status(tr("Redone: %1").arg(name));
    }
}

} // namespace rze
