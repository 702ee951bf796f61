#pragma once

#include "channel_plan/cell_store.h"
#include "table_snapshot.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <map>
#include <string>

// The undo history of the channel table and the record of what each frequency list file holds.
//
// Every change of the table is one step: a command run through Change, and the typing into one
// cell, which becomes a step when the cursor leaves the cell or a command runs (FinishTyping).
// A step keeps the table before and after (texts and cursor row), and a step that opened a file
// also the current file name before and after. A step is pushed only after its work is done, so
// that nothing that may fail runs inside QUndoStack.
//
// The table is changed while it differs from what was last opened or saved under the current
// file name. Contents are compared, so undoing back to that table makes it unchanged again.
namespace rze {

class TableStep;

class TableHistory final : public QObject {
    Q_OBJECT

public:
    // What a step restores besides the table.
    enum class Scope {
        kTable,
        // Also the current file name, as Open changes it together with the table.
        kTableAndFileName,
    };

    // Steps kept at most; the oldest go first.
    static constexpr int kMostSteps = 1000;

    // `cells` and `file_name` (the current frequency list file) must outlive the history.
    TableHistory(CellStore& cells, std::u16string& file_name, QObject* parent = nullptr);
    ~TableHistory() override;

    // Forgets every step: the table as it stands is where undo stops, and it counts as what the
    // current file holds.
    void StartHere();
    // The table as it stands is what the current file holds now (it was just read or saved).
    void MarkStored();
    // True while the table differs from what was last read from or saved to the current file.
    bool IsModified() const;

    // Typing not yet made a step counts as a step to undo, and leaves nothing to redo.
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

    // Runs `change` as one step named `name`. The step is recorded also when `change` raises,
    // with what it changed before the error; then the error goes on. Typing before it becomes a
    // step of its own first. A change that leaves table and file name as they were adds no step.
    void Change(const QString& name, const std::function<void()>& change,
                Scope scope = Scope::kTable);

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
    void Record(const QString& name, const TableSnapshot& before,
                const std::u16string& file_name_before, Scope scope);

    CellStore& cells_;
    std::u16string& file_name_;
    QUndoStack stack_;
    // The table as the last step left it, with the row the cursor went to since.
    TableSnapshot committed_;
    // Per file name, the table last read from or saved to that file.
    std::map<std::u16string, RowTexts> stored_;
    // While a step runs or is applied, cursor moves and cell writes are its own.
    bool changing_ = false;
};

} // namespace rze
