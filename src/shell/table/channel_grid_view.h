#pragma once

#include <QTableView>

class QAbstractButton;
class QAction;
class QLineEdit;

// The channel table on screen: row 0 and column 0 of the model as fixed headers that do not
// scroll, column 1 of rows 1 to 27 as the cells, and beside them the receiver's channel names,
// which the cursor never enters; 20 pixels per row, 64, 117 and 56 pixels per column. Grid lines
// run between all cells, header cells included, and nothing is drawn past the last row and column.
// While the table has the keyboard focus the editor stands open in the current cell, so typing goes
// straight into it.
namespace rze {

class ChannelGridModel;
class FrequencyCellDelegate;

class ChannelGridView final : public QTableView {
    Q_OBJECT

public:
    static constexpr int kLabelWidth = 64;
    static constexpr int kFrequencyWidth = 117;
    // Wide enough for its header, "Saved as", and a name ("H9"); where the plan's file holds
    // the frequency under another name, the column is widened to show both ("M8 → M1").
    static constexpr int kChannelNameWidth = 56;
    static constexpr int kRowHeight = 20;

    ChannelGridView(ChannelGridModel& model, QWidget* parent = nullptr);

    ChannelGridModel& Model() const { return model_; }

    // The channel row of the cursor, 1 to 27.
    int CurrentRow() const;
    // Moves the cursor to the row and scrolls it into view.
    void SetCurrentRow(int row);

    // See FrequencyCellDelegate::SetPassThroughKeys and SetEditorActions.
    void SetPassThroughKeys(const QList<QKeySequence>& keys);
    void SetEditorActions(const QList<QAction*>& actions);

    // While held, moving the cursor does not scroll: a command that moves it through the table
    // to do its work would scroll rows out of view that the user never left.
    void HoldScrolling(bool hold);
    // After a command: with `show_top` the table shows row 1 when it can show the cursor's row
    // with it; then it scrolls just enough to show the cursor's row.
    void ScrollAfterCommand(bool show_top);

    // Selects the open editor's text: typing then replaces it. Every command ends with it.
    void SelectEditorText();

    // The open cell editor and its row; null and 0 when none is open.
    QLineEdit* OpenEditor() const;
    int OpenEditorRow() const;

    // The colour of the lines between the cells; the headers draw theirs in it too.
    QColor GridLineColour() const;

signals:
    // Escape was pressed in the cell editor.
    void CellEditCancelled();

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void OpenEditorInCurrentCell();
    void FitSavedAsColumn();
    void PaintCorner(QAbstractButton& corner);

    ChannelGridModel& model_;
    FrequencyCellDelegate* delegate_;
    QAbstractButton* corner_ = nullptr;
};

} // namespace rze
