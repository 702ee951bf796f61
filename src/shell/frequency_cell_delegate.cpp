#include "frequency_cell_delegate.h"

#include "channel_grid_model.h"
#include "palette_colours.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace rze {

FrequencyCellDelegate::FrequencyCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent), pass_through_(new MenuKeyPassThrough(this)) {}

void FrequencyCellDelegate::SetPassThroughKeys(QList<QKeySequence> keys) {
    pass_through_->SetKeys(std::move(keys));
}

void FrequencyCellDelegate::SetEditorActions(QList<QAction*> actions) {
    editor_actions_ = std::move(actions);
}

QWidget* FrequencyCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->installEventFilter(pass_through_);
    // The table's undo, copy and paste in place of the line edit's own.
    editor->setContextMenuPolicy(Qt::ActionsContextMenu);
    editor->addActions(editor_actions_);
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
    // A screen reader says the channel with the text typed in the cell.
    line_edit->setAccessibleDescription(index.data(Qt::AccessibleDescriptionRole).toString());
    const QString text = index.data(Qt::EditRole).toString();
    // The echo of the editor's own edit leaves its cursor and selection alone. A text put
    // there by a command is selected, so that typing replaces it instead of adding to it.
    if (line_edit->text() != text) {
        line_edit->setText(text);
        line_edit->selectAll();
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
    if (index.column() == ChannelGridModel::kReceiverChannelColumn) {
        // Not enabled only to keep the cursor out: its names read like any other text.
        if (option->widget == nullptr || option->widget->isEnabled()) {
            option->state |= QStyle::State_Enabled;
            option->palette.setCurrentColorGroup(QPalette::Normal);
        }
        return;
    }
    if (!index.data(ChannelGridModel::kRowWarningRole).isValid()) {
        return;
    }
    const WarningRowColours colours = WarningRowColoursFor(option->palette);
    option->backgroundBrush = colours.background;
    option->palette.setColor(QPalette::Text, colours.text);
}

bool FrequencyCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The text already stands in the cell; the editor stays open.
            return true;
        case Qt::Key_Escape:
            emit EditCancelled();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Tab and Shift+Tab take the focus out of the table, as from any other control,
            // instead of to the next cell. The line edit passes them to the table for that.
            if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
                return false;
            }
            break;
        default:
            break;
        }
        // An undo key that the table's undo did not take (nothing to undo) must not reach the
        // line edit's own undo.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace rze
