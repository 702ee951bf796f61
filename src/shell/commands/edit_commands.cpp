#include "shell/commands/edit_commands.h"

#include "base/list_of.h"
#include "base/text_basics.h"
#include "channel_plan/channel_table.h"
#include "exchange/clipboard_import.h"
#include "exchange/frequency_file.h"
#include "exchange/save_account.h"
#include "platform/qt/qt_text.h"
#include "shell/commands/clipboard_source.h"
#include "shell/document/table_history.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"

#include <QAction>
#include <algorithm>

namespace rze {

EditCommands::EditCommands(CommandLinks links, ClipboardSource& clipboard, ChannelGridView& grid)
    : links_(std::move(links)), cells_(links_.cells), history_(links_.history),
      clipboard_(clipboard), status_(links_.status), grid_(grid) {}

MenuItemDefinition EditCommands::Row(const char* name, const QString& caption,
                                     QList<QKeySequence> keys, void (EditCommands::*command)(),
                                     bool separator_before) {
    return CommandRow(
        links_, name, caption, std::move(keys), [this, command] { (this->*command)(); },
        separator_before);
}

MenuItems EditCommands::EditRows() {
    using E = EditCommands;
    MenuItemDefinition undo =
        Row("Undo1", QStringLiteral("U&ndo"), {Qt::CTRL | Qt::Key_Z}, &E::Undo, true);
    undo.made = [this](QAction& item) {
        undo_ = &item;
    };
    MenuItemDefinition redo =
        Row("Redo1", QStringLiteral("&Redo"),
            {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, &E::Redo);
    redo.made = [this](QAction& item) {
        redo_ = &item;
        ShowUndoState();
    };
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
        undo,
        redo,
    };
}

MenuItems EditCommands::ImportRows() {
    return {Row("Import1", QStringLiteral("&Import from clipboard"), {Qt::ALT | Qt::Key_I},
                &EditCommands::Import)};
}

void EditCommands::ShowUndoState() {
    if (undo_ != nullptr) {
        undo_->setEnabled(history_.CanUndo());
        redo_->setEnabled(history_.CanRedo());
    }
}

void EditCommands::Change(const QString& name, const std::function<void()>& change) {
    history_.Change(name, change);
}

void EditCommands::ClearAll() {
    links_.show_top();
    Change(QStringLiteral("Clear All"), [this] { rze::ClearAll(cells_); });
}

void EditCommands::InsertLine() {
    Change(QStringLiteral("Insert Line"), [this] { rze::InsertLine(cells_); });
}

void EditCommands::USAStandard() {
    links_.show_top();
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
        status_.Stat(u"Row " + DecimalText(from) + u" is the " + (step < 0 ? u"first" : u"last") +
                     u" row: it cannot move " + direction);
        return;
    }
    Change(name, [this, step] {
        if (step < 0) {
            rze::MoveUp(cells_);
        } else {
            rze::MoveDown(cells_);
        }
    });
    status_.Stat(u"Moved row " + DecimalText(from) + u" " + direction + u" to row " +
                 DecimalText(cells_.CurrentRow()));
}

void EditCommands::DeleteLine() {
    Change(QStringLiteral("Delete Line"), [this] { rze::DeleteLine(cells_); });
}

void EditCommands::Pack() {
    links_.show_top();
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
    links_.log(said);
}

void EditCommands::Import() {
    const std::u16string text = clipboard_.Text();
    links_.show_top();
    ImportSummary summary;
    Change(QStringLiteral("Import"),
           [this, &text, &summary] { summary = ImportText(cells_, text); });
    MarkReadAs(summary);
    const std::u16string said = ImportSummaryText(summary);
    status_.Stat(said);
    // The line is too long for the status line to show whole.
    if (summary.comma_splits > 0) {
        links_.log(said);
    }
}

void EditCommands::MarkReadAs(const ImportSummary& summary) {
    // Tinted like a row whose text reads as another number, with the import's note as their
    // tooltip.
    ChannelGridModel::RowMarks marks;
    for (const ImportSummary::RowNote& note : summary.row_notes) {
        ChannelGridModel::AddRowMarkLine(marks, note.row, {}, QStringLiteral("\n"),
                                         ToQString(note.note));
    }
    grid_.Model().SetRowMarks(RowMarkKind::kWarning, marks);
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
