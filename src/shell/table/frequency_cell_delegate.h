#pragma once

#include "shell/access/menu_key_pass_through.h"

#include <QKeySequence>
#include <QList>
#include <QStyledItemDelegate>

class QAction;
class QLineEdit;

// The cell editor of the channel table. What the user types belongs to the cell at once: every
// edit is written to the model, so a command run while the editor is open sees the text, and
// a command that writes the cell shows its text in the editor at once. Return and Escape do
// not close the editor (Escape asks for the cell's text to be taken back), and the menu's
// shortcuts pass by it. The table's undo is the only one: the editor keeps none of its own.
// A marked row shows the tint of its marks and a symbol for each kind, in the cell and in its
// editor (see row_mark_symbols.h). The current cell is framed in the highlight colour, and its
// editor stands inside the frame: a text cursor alone, in an empty cell or after typing, is
// easily missed.
namespace rze {

class FrequencyCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The width of the current cell's frame, in pixels.
    static constexpr int kCurrentFrameWidth = 2;

    explicit FrequencyCellDelegate(QObject* parent = nullptr);

    // Keys the editor must leave to the window's menu even where a line edit uses them itself
    // (Ctrl+Ins copies, Ctrl+Del deletes a word).
    void SetPassThroughKeys(QList<QKeySequence> keys);
    // The actions of every editor's context menu.
    void SetEditorActions(QList<QAction*> actions);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // The editor leaves the current cell's frame showing around it.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // The text of a marked cell keeps out of the room of its symbols; the current cell is
    // framed.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

signals:
    // Escape was pressed in an editor.
    void EditCancelled();

protected:
    // A marked cell takes the colours of its marks derived from the view's palette, so that
    // they follow a change of the desktop's scheme; the channel names, which are not enabled,
    // the colours of enabled cells.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void PaintCell(QPainter& painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
    // Hands the edited text of the editor that sent the edit to the model.
    void CommitEdit();

    // Installed on every editor; shared, so it lives as the delegate's child.
    MenuKeyPassThrough* pass_through_;
    QList<QAction*> editor_actions_;
};

} // namespace rze
