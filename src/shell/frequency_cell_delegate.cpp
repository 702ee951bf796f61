#include "frequency_cell_delegate.h"

#include "channel_grid_model.h"
#include "palette_colours.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace rze {

FrequencyCellDelegate::FrequencyCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void FrequencyCellDelegate::SetPassThroughKeys(QList<QKeySequence> keys) {
    pass_through_.SetKeys(std::move(keys));
}

QLineEdit* FrequencyCellDelegate::OpenEditor() const {
    return open_editor_.data();
}

QModelIndex FrequencyCellDelegate::OpenEditorIndex() const {
    return open_editor_ ? QModelIndex(open_editor_index_) : QModelIndex();
}

QWidget* FrequencyCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->installEventFilter(&pass_through_);
    // Typing changes the cell itself, not a copy that waits for Return.
    connect(editor, &QLineEdit::textEdited, this,
            [this, editor] { emit const_cast<FrequencyCellDelegate*>(this)->commitData(editor); });
    open_editor_ = editor;
    open_editor_index_ = index;
    return editor;
}

void FrequencyCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line_edit = qobject_cast<QLineEdit*>(editor);
    if (line_edit == nullptr) {
        return;
    }
    const QString text = index.data(Qt::EditRole).toString();
    // The echo of the editor's own edit leaves its cursor and selection alone.
    if (line_edit->text() != text) {
        line_edit->setText(text);
    }
}

void FrequencyCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
    if (const auto* line_edit = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line_edit->text(), Qt::EditRole);
    }
}

void FrequencyCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(ChannelGridModel::kRowWarningRole).isValid()) {
        return;
    }
    const WarningRowColours colours = WarningRowColoursFor(option->palette);
    option->backgroundBrush = colours.background;
    option->palette.setColor(QPalette::Text, colours.text);
}

bool FrequencyCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // The text already stands in the cell; the editor stays open.
            return true;
        default:
            break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace rze
