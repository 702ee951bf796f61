#pragma once

#include "channel_plan/cell_store.h"
#include "shell/document/table_snapshot.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

// The undo history of the channel table and the record of what each frequency list file holds.
//
// Every change of the table is one step: a command run through Change, and the typing into one
// cell, which becomes a step when the cursor leaves the cell or a command runs (FinishTyping).
// A step keeps the table before and after (texts and cursor row), and a step that opened a file
// also the current file name before and after, which undo and redo hand to the window. A step is
// pushed only after its work is done, so that nothing that may fail runs inside QUndoStack.
//
// The table is changed while it differs from what was last opened or saved under the current
// file name. Contents are compared, so undoing back to that table makes it unchanged again.
namespace rze {

class TableStep;

class TableHistory final : public QObject {
    Q_OBJECT

public:
    // Steps kept at most; the oldest go first.
    static constexpr int kMostSteps = 1000;

    // Undo and redo of a step that opened a file give the window the name of the file that is
    // current again.
    using RestoreFileName = std::function<void(const std::u16string&)>;

    // `cells` must outlive the history.
    TableHistory(CellStore& cells, RestoreFileName restore_file_name, QObject* parent = nullptr);
    ~TableHistory() override;

    // Forgets every step: the table as it stands is where undo stops, and it counts as what
    // `file_name` holds.
    void StartHere(const std::u16string& file_name);
    // The table as it stands is what `file_name` holds now (it was just read or saved).
    void MarkStored(const std::u16string& file_name);
    // True while the table differs from what was last read from or saved to `file_name`.
    bool IsModified(const std::u16string& file_name) const;

    // Typing not yet made a step counts as a step to undo, and leaves nothing to redo.
    bool CanUndo() const;
    bool CanRedo() const;
    // Each gives the name of the step it took back or made again; empty when there was none.
    QString Undo();
    QString Redo();

    // Runs `change` as one step named `name`. The step is recorded also when `change` raises,
    // with what it changed before the error; then the error goes on. Typing before it becomes a
    // step of its own first. A change that leaves the table as it was adds no step.
    void Change(const QString& name, const std::function<void()>& change);
    // Change for a command that makes `file_after` the current file in place of `file_before`
    // (Open). It is always one step, also when the table stays as it was, so that undo gives
    // back the file that was current before.
    void ChangeFile(const QString& name, const std::u16string& file_before,
                    const std::u16string& file_after, const std::function<void()>& change);

    // The typing since the last step becomes one step, with the cursor on the typed cell.
    void FinishTyping();
    // The cursor has moved: the typing in the cell it left becomes one step.
    void CursorMoved();
    // Gives the current cell back the text it had when its editing began; itself one step.
    void RevertCurrentCell();

signals:
    // The steps, the table as the last step left it or the stored tables changed.
    void Changed();

private:
    friend class TableStep;

    bool TypingPending() const;
    // Puts the table (and the file name, when given) as a step had it.
    void Apply(const TableSnapshot& snapshot, const std::u16string* file_name);
    void Run(const QString& name, const std::function<void()>& change,
             const std::optional<std::pair<std::u16string, std::u16string>>& file_names);
    void Record(const QString& name, const TableSnapshot& before,
                const std::optional<std::pair<std::u16string, std::u16string>>& file_names);

    CellStore& cells_;
    RestoreFileName restore_file_name_;
    QUndoStack stack_;
    // The table as the last step left it, with the row the cursor went to since.
    TableSnapshot committed_;
    // Per file name, the table last read from or saved to that file.
    std::map<std::u16string, RowTexts> stored_;
    // While a step runs or is applied, cursor moves and cell writes are its own.
    bool changing_ = false;
};

} // namespace rze
