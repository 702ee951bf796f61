#include "channel_grid_view.h"

#include "channel_grid_model.h"
#include "channel_plan/channel_table.h"
#include "frequency_cell_delegate.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>

namespace rze {

namespace {

void FixSections(QHeaderView& header, int size) {
    header.setSectionsMovable(false);
    header.setSectionsClickable(false);
    header.setHighlightSections(false);
    header.setMinimumSectionSize(1);
    header.setDefaultSectionSize(size);
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

ChannelGridView::ChannelGridView(ChannelGridModel& model, QWidget* parent)
    : QTableView(parent), model_(model), delegate_(new FrequencyCellDelegate(this)) {
    setModel(&model_);
    setItemDelegate(delegate_);
    connect(delegate_, &FrequencyCellDelegate::EditCancelled, this,
            &ChannelGridView::CellEditCancelled);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The editor opens wherever the cursor goes; no key or click is needed.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AllEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    FixSections(*horizontalHeader(), kFrequencyWidth);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setStretchLastSection(false);
    FixSections(*verticalHeader(), kRowHeight);
    verticalHeader()->setFixedWidth(kLabelWidth);

    // Row 0 and column 0 are shown by the headers and the corner.
    setRowHidden(0, true);
    setColumnHidden(kLabelColumn, true);
    setColumnWidth(kFrequencyColumn, kFrequencyWidth);

    // The corner shows cell (0, 0), the header of the label column.
    corner_ = findChild<QAbstractButton*>();
    if (corner_ != nullptr) {
        corner_->installEventFilter(this);
    }
    connect(&model_, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int) {
                if (orientation == Qt::Horizontal && first == 0 && corner_ != nullptr) {
                    corner_->update();
                }
            });

    setCurrentIndex(model_.index(kFirstChannelRow, kFrequencyColumn));
}

int ChannelGridView::CurrentRow() const {
    const int row = currentIndex().row();
    return row >= kFirstChannelRow && row <= kLastChannelRow ? row : kFirstChannelRow;
}

void ChannelGridView::SetCurrentRow(int row) {
    const QModelIndex target = model_.index(row, kFrequencyColumn);
    if (!target.isValid()) {
        return;
    }
    setCurrentIndex(target);
    scrollTo(target);
}

void ChannelGridView::SetPassThroughKeys(const QList<QKeySequence>& keys) {
    delegate_->SetPassThroughKeys(keys);
}

void ChannelGridView::SetEditorActions(const QList<QAction*>& actions) {
    delegate_->SetEditorActions(actions);
}

QLineEdit* ChannelGridView::OpenEditor() const {
    const int row = OpenEditorRow();
    return row != 0 ? qobject_cast<QLineEdit*>(indexWidget(model_.index(row, kFrequencyColumn)))
                    : nullptr;
}

// The view knows its open editors by their cells; one closed lingers until Qt deletes it, but
// is no longer the cell's.
int ChannelGridView::OpenEditorRow() const {
    if (state() != QAbstractItemView::EditingState) {
        return 0;
    }
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        if (indexWidget(model_.index(row, kFrequencyColumn)) != nullptr) {
            return row;
        }
    }
    return 0;
}

void ChannelGridView::OpenEditorInCurrentCell() {
    if (QLineEdit* editor = OpenEditor()) {
        // Still open from before the focus went elsewhere.
        editor->setFocus();
    } else if (currentIndex().isValid()) {
        edit(currentIndex());
    }
}

void ChannelGridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Back in the table after another control had the focus: the editor opens again.
    OpenEditorInCurrentCell();
}

bool ChannelGridView::eventFilter(QObject* object, QEvent* event) {
    if (object == corner_ && event->type() == QEvent::Paint) {
        PaintCorner(*corner_);
        return true;
    }
    return QTableView::eventFilter(object, event);
}

void ChannelGridView::PaintCorner(QAbstractButton& corner) {
    QStyleOptionHeader option;
    option.initFrom(&corner);
    // The corner button is disabled (it would select the whole table); its label is not.
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.rect = corner.rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.text = model_.headerData(kLabelColumn, Qt::Horizontal).toString();
    QPainter painter(&corner);
    corner.style()->drawControl(QStyle::CE_Header, &option, &painter, &corner);
}

} // namespace rze
