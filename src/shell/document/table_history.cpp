/*
 * Records each table change as a TableStep that holds whole snapshots from before and after it, so
 * undo and redo only restore a snapshot through Apply. Run takes a snapshot, runs the change with
 * changing_ set, and then Record pushes a step whose work is already done. committed_ is the table
 * as the last step left it, and any difference from the live cells counts as pending typing.
 * FinishTyping turns that typing into a step before any command, undo or redo runs. stored_ keeps
 * the saved texts for each file name, so the modified state comes from comparing contents.
 */
#include "shell/document/table_history.h"

#include <QScopedValueRollback>
#include <QUndoCommand>
#include <optional>
#include <utility>

namespace rze {

// One change of the table, done before it is pushed: the first redo, which QUndoStack::push
// runs, finds the table already as the step left it.
class TableStep final : public QUndoCommand {
public:
    TableStep(TableHistory& history, const QString& name, TableSnapshot before, TableSnapshot after,
              std::optional<std::u16string> file_name_before,
              std::optional<std::u16string> file_name_after)
        : QUndoCommand(name), history_(history), before_(std::move(before)),
          after_(std::move(after)), file_name_before_(std::move(file_name_before)),
          file_name_after_(std::move(file_name_after)) {}

    void undo() override { history_.Apply(before_, FileName(file_name_before_)); }

    void redo() override {
        // The first redo comes from QUndoStack::push in Record or FinishTyping, when the table
        // already holds after_. done_ turns that one call into a no-op, and every later redo
        // applies after_.
        if (done_) {
            done_ = false;
            return;
        }
        history_.Apply(after_, FileName(file_name_after_));
    }

private:
    static const std::u16string* FileName(const std::optional<std::u16string>& name) {
        return name ? &*name : nullptr;
    }

    TableHistory& history_;
    TableSnapshot before_;
    TableSnapshot after_;
    std::optional<std::u16string> file_name_before_;
    std::optional<std::u16string> file_name_after_;
    bool done_ = true;
};

TableHistory::TableHistory(CellStore& cells, RestoreFileName restore_file_name, QObject* parent)
    : QObject(parent), cells_(cells), restore_file_name_(std::move(restore_file_name)) {
    stack_.setUndoLimit(kMostSteps);
    StartHere({});
}

TableHistory::~TableHistory() = default;

void TableHistory::StartHere(const std::u16string& file_name) {
    stack_.clear();
    committed_ = TableSnapshot::Take(cells_);
    // Tables stored for other file names are dropped, so IsModified is true for any other name
    // until MarkStored or StartHere names it.
    stored_.clear();
    stored_[file_name] = committed_.texts;
    emit Changed();
}

void TableHistory::MarkStored(const std::u16string& file_name) {
    stored_[file_name] = RowTextsOf(cells_);
    emit Changed();
}

bool TableHistory::IsModified(const std::u16string& file_name) const {
    const auto stored = stored_.find(file_name);
    // A name that was never read or saved counts as modified.
    return stored == stored_.end() || stored->second != RowTextsOf(cells_);
}

bool TableHistory::TypingPending() const {
    // While a step runs or is applied, its cell writes belong to that step and are not typing.
    return !changing_ && RowTextsOf(cells_) != committed_.texts;
}

bool TableHistory::CanUndo() const {
    return stack_.canUndo() || TypingPending();
}

bool TableHistory::CanRedo() const {
    // Pending typing becomes a step on the next Undo or Redo, and pushing that step discards the
    // redo entries, so redo is refused now.
    return stack_.canRedo() && !TypingPending();
}

// The stack moves its index only after the step has run: Changed follows then.
QString TableHistory::Undo() {
    // Pending typing becomes its own step first, so this undo takes back exactly that typing.
    FinishTyping();
    if (!stack_.canUndo()) {
        return {};
    }
    const QString name = stack_.undoText();
    stack_.undo();
    emit Changed();
    return name;
}

QString TableHistory::Redo() {
    FinishTyping();
    if (!stack_.canRedo()) {
        return {};
    }
    const QString name = stack_.redoText();
    stack_.redo();
    emit Changed();
    return name;
}

void TableHistory::Change(const QString& name, const std::function<void()>& change) {
    Run(name, change, std::nullopt);
}

void TableHistory::ChangeFile(const QString& name, const std::u16string& file_before,
                              const std::u16string& file_after,
                              const std::function<void()>& change) {
    Run(name, change, std::pair(file_before, file_after));
}

void TableHistory::Run(const QString& name, const std::function<void()>& change,
                       const std::optional<std::pair<std::u16string, std::u16string>>& file_names) {
    // A Change called from inside another change joins the outer step.
    if (changing_) {
        // Part of the step that runs already.
        change();
        return;
    }
    FinishTyping();
    const TableSnapshot before = TableSnapshot::Take(cells_);
    try {
        // The rollback resets changing_ before Record runs, and it does so also when change
        // throws.
        const QScopedValueRollback changing(changing_, true);
        change();
    } catch (...) {
        // A change that fails partway is still recorded, so undo can take back what it did.
        Record(name, before, file_names);
        throw;
    }
    Record(name, before, file_names);
}

void TableHistory::Record(
    const QString& name, const TableSnapshot& before,
    const std::optional<std::pair<std::u16string, std::u16string>>& file_names) {
    TableSnapshot after = TableSnapshot::Take(cells_);
    // A cursor move alone makes no step, but committed_ still takes the new row below.
    if (after.texts != before.texts || file_names) {
        std::optional<std::u16string> file_name_before;
        std::optional<std::u16string> file_name_after;
        if (file_names) {
            file_name_before = file_names->first;
            file_name_after = file_names->second;
        }
        stack_.push(new TableStep(*this, name, before, after, std::move(file_name_before),
                                  std::move(file_name_after)));
    }
    committed_ = std::move(after);
    emit Changed();
}

void TableHistory::FinishTyping() {
    if (!TypingPending()) {
        return;
    }
    // The committed row is kept because it is the typed row: CursorMoved finishes the typing
    // before it updates the row.
    TableSnapshot after{RowTextsOf(cells_), committed_.current_row};
    stack_.push(new TableStep(*this, tr("Typing", "the name of an undo step"), committed_, after,
                              std::nullopt, std::nullopt));
    committed_ = std::move(after);
    emit Changed();
}

void TableHistory::CursorMoved() {
    if (changing_) {
        return;
    }
    FinishTyping();
    // This is set after FinishTyping, so the typing step keeps the row that was typed in and not
    // the new one.
    committed_.current_row = cells_.CurrentRow();
}

void TableHistory::RevertCurrentCell() {
    const int row = cells_.CurrentRow();
    // The text as the last step left it: the typing since is what Escape takes back.
    const std::u16string text = committed_.texts[static_cast<std::size_t>(row - kFirstChannelRow)];
    if (RowText(cells_, row) == text) {
        return;
    }
    // Any typing in the cell first becomes its own step inside Change, so undoing Escape brings
    // the typing back. Change calls the lambda before it returns, while text still exists.
    Change(tr("Escape", "the name of an undo step"),
           [this, row, &text] { SetRowText(cells_, row, text); });
}

void TableHistory::Apply(const TableSnapshot& snapshot, const std::u16string* file_name) {
    {
        // With changing_ set, the cursor moves and writes made by Restore are ignored by
        // CursorMoved and TypingPending.
        const QScopedValueRollback changing(changing_, true);
        snapshot.Restore(cells_);
        if (file_name != nullptr && restore_file_name_) {
            restore_file_name_(*file_name);
        }
    }
    // The applied texts become the committed table, so they do not show up as pending typing.
    committed_ = snapshot;
    emit Changed();
}

} // namespace rze
