#pragma once

#include "menu_key_pass_through.h"

#include <QKeySequence>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;

// The cell editor of the channel table. What the user types belongs to the cell at once: every
// edit is written to the model, so a command run while the editor is open sees the text, and
// a command that writes the cell shows its text in the editor at once. Return and Escape do
// not close the editor, and the menu's shortcuts pass by it.
namespace rze {

class FrequencyCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit FrequencyCellDelegate(QObject* parent = nullptr);

    // Keys the editor must leave to the window's menu even where a line edit uses them itself
    // (Ctrl+Ins copies, Ctrl+Del deletes a word).
    void SetPassThroughKeys(QList<QKeySequence> keys);

    // The editor now open, or null.
    QLineEdit* OpenEditor() const;
    // The cell it edits; invalid when none is open.
    QModelIndex OpenEditorIndex() const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    // A cell with a row warning takes the warning colours derived from the view's palette.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Mutable: every editor created gets it installed.
    mutable MenuKeyPassThrough pass_through_;
    // Mutable: createEditor is const in Qt's interface but the delegate tracks its editor.
    mutable QPointer<QLineEdit> open_editor_;
    mutable QPersistentModelIndex open_editor_index_;
};

} // namespace rze
