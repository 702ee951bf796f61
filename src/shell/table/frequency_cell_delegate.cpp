#include "shell/table/frequency_cell_delegate.h"

#include "channel_plan/channel_table.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/marked_cell_editor.h"
#include "shell/table/row_mark_colours.h"
#include "shell/table/row_mark_symbols.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace rze {

namespace {

RowMarkKinds MarksOf(const QModelIndex& index) {
    return RowMarkKinds::FromBits(index.data(ChannelGridModel::kRowMarkKindsRole).toInt());
}

// The cell of the view's cursor, whether or not the view has the focus.
bool IsCurrent(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view != nullptr && index.isValid() && view->currentIndex() == index;
}

void PaintFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
    constexpr int kWidth = FrequencyCellDelegate::kCurrentFrameWidth;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), kWidth), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - kWidth + 1, rect.width(), kWidth), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), kWidth, rect.height()), colour);
    painter.fillRect(QRect(rect.right() - kWidth + 1, rect.top(), kWidth, rect.height()), colour);
}

// A key pressed with Alt held that would type its character. It reaches the cell only when no
// access key or shortcut took it: a guess at a menu's key, which must not write into the plan.
// AltGr is not Alt here: Windows reports it as Ctrl+Alt, X11 as a key of its own level without
// Alt, and the characters it types go into the cell as any other.
bool TypesWithAltHeld(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) &&
           !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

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
    auto* editor = new MarkedCellEditor(parent);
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
    if (auto* marked = qobject_cast<MarkedCellEditor*>(editor)) {
        marked->SetMarks(MarksOf(index));
    }
    // A screen reader names the cell by its row's label and says the channel and the reasons
    // of the row's marks with the text typed in it. Qt announces every setting, even of the
    // same text: only changes are set.
    const QString name = index.siblingAtColumn(kLabelColumn).data().toString().trimmed();
    if (line_edit->accessibleName() != name) {
        line_edit->setAccessibleName(name);
    }
    const QString description = index.data(Qt::AccessibleDescriptionRole).toString();
    if (line_edit->accessibleDescription() != description) {
        line_edit->setAccessibleDescription(description);
    }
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
    // The view's palette, before the model's colours of a marked row go into the option.
    const QPalette scheme = option->palette;
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == ChannelGridModel::kReceiverChannelColumn) {
        // Not enabled only to keep the cursor out: its names read like any other text.
        if (option->widget == nullptr || option->widget->isEnabled()) {
            option->state |= QStyle::State_Enabled;
            option->palette.setCurrentColorGroup(QPalette::Normal);
        }
        return;
    }
    const RowMarkKinds marks = MarksOf(index);
    if (marks.Empty()) {
        return;
    }
    const RowColours colours = RowColoursFor(marks.Tinting(), scheme);
    option->backgroundBrush = colours.background;
    option->palette.setColor(QPalette::Text, colours.text);
}

void FrequencyCellDelegate::updateEditorGeometry(QWidget* editor,
                                                 const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    constexpr int kWidth = kCurrentFrameWidth;
    editor->setGeometry(
        editor->geometry().intersected(option.rect.adjusted(kWidth, kWidth, -kWidth, -kWidth)));
}

void FrequencyCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    PaintCell(*painter, option, index);
    if (IsCurrent(option, index)) {
        PaintFrame(*painter, option.rect, option.palette.color(QPalette::Highlight));
    }
}

void FrequencyCellDelegate::PaintCell(QPainter& painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const RowMarkKinds marks = MarksOf(index);
    if (marks.Empty()) {
        QStyledItemDelegate::paint(&painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The whole cell's background, then its text in the room left of the symbols.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, &painter, widget);
    QStyleOptionViewItem text = cell;
    text.rect.setRight(cell.rect.right() - RowMarkSymbolsWidth(marks, cell.rect.height()));
    style->drawControl(QStyle::CE_ItemViewItem, &text, &painter, widget);
    const bool selected = cell.state.testFlag(QStyle::State_Selected);
    PaintRowMarkSymbols(painter, cell.rect, marks,
                        cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text),
                        selected ? cell.palette.color(QPalette::Highlight)
                                 : cell.backgroundBrush.color());
}

bool FrequencyCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (TypesWithAltHeld(*key)) {
            return true;
        }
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
