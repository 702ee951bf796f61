#include "frequency_cell_delegate.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace rze {

FrequencyCellDelegate::FrequencyCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent), pass_through_(new MenuKeyPassThrough(this)) {}

void FrequencyCellDelegate::SetPassThroughKeys(QList<QKeySequence> keys) {
    pass_through_->SetKeys(std::move(keys));
}

QWidget* FrequencyCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->installEventFilter(pass_through_);
    // Typing changes the cell itself, not a copy that waits for Return.
    connect(editor, &QLineEdit::textEdited, this, &FrequencyCellDelegate::CommitEdit);
    return editor;
}

void FrequencyCellDelegate::CommitEdit() {
    if (auto* editor = qobject_cast<QWidget*>(sender())) {
        emit commitData(editor);
    }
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
