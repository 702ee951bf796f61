#include "shell/table/channel_grid_view.h"

#include "channel_plan/channel_table.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/frequency_cell_delegate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <algorithm>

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

// The grid lines of the cells, drawn on a header cell or the corner: along its right and
// bottom edges, as each cell has them.
void DrawCellLines(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.save();
    painter.setPen(colour);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.restore();
}

// A header of the table: its sections with the grid lines of the cells, and past the last
// section the table's own empty background instead of an empty header.
class GridHeader final : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, const ChannelGridView& table)
        : QHeaderView(orientation), table_(table) {
        viewport()->setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Qt draws an empty header section over the rest of the header's length past the
        // last section; a paint event that ends at the last section leaves that out.
        const int end = length() - offset();
        QRect sections = event->rect();
        if (orientation() == Qt::Horizontal) {
            sections.setRight(std::min(sections.right(), end - 1));
        } else {
            sections.setBottom(std::min(sections.bottom(), end - 1));
        }
        if (sections.isEmpty()) {
            return;
        }
        QPaintEvent restricted(sections);
        QHeaderView::paintEvent(&restricted);
    }

    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override {
        // The style leaves the painter clipped to nothing when it was not clipped before.
        painter->save();
        QHeaderView::paintSection(painter, rect, logical_index);
        painter->restore();
        DrawCellLines(*painter, rect, table_.GridLineColour());
    }

private:
    const ChannelGridView& table_;
};

} // namespace

ChannelGridView::ChannelGridView(ChannelGridModel& model, QWidget* parent)
    : QTableView(parent), model_(model), delegate_(new FrequencyCellDelegate(this)) {
    setHorizontalHeader(new GridHeader(Qt::Horizontal, *this));
    setVerticalHeader(new GridHeader(Qt::Vertical, *this));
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
    FitSavedAsColumn();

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
    if (hasAutoScroll()) {
        scrollTo(target);
    }
}

void ChannelGridView::HoldScrolling(bool hold) {
    setAutoScroll(!hold);
}

void ChannelGridView::ScrollAfterCommand(bool show_top) {
    if (show_top) {
        scrollToTop();
    }
    scrollTo(currentIndex());
}

void ChannelGridView::SetPassThroughKeys(const QList<QKeySequence>& keys) {
    delegate_->SetPassThroughKeys(keys);
}

void ChannelGridView::SetEditorActions(const QList<QAction*>& actions) {
    delegate_->SetEditorActions(actions);
}

void ChannelGridView::SelectEditorText() {
    if (QLineEdit* editor = OpenEditor()) {
        editor->selectAll();
    }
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

QColor ChannelGridView::GridLineColour() const {
    // As Qt's table finds the colour of its own grid lines.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
}

void ChannelGridView::OpenEditorInCurrentCell() {
    if (QLineEdit* editor = OpenEditor()) {
        // Still open from before the focus went elsewhere.
        editor->setFocus();
    } else if (currentIndex().isValid()) {
        edit(currentIndex());
    }
}

void ChannelGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The labels are cells of the table and take its font, not the one a desktop theme
        // gives to headers and buttons.
        horizontalHeader()->setFont(font());
        verticalHeader()->setFont(font());
        if (corner_ != nullptr) {
            corner_->setFont(font());
        }
        FitSavedAsColumn();
    }
}

void ChannelGridView::FitSavedAsColumn() {
    // The widest pair of names in this font, with the cell's margins, and the header, which
    // another language may say in a longer word. Again when the font changes: the window
    // gives the table its font after the table is made.
    const int renamed_width = fontMetrics().horizontalAdvance(QStringLiteral("M8 \u2192 M8")) +
                              2 * fontMetrics().averageCharWidth();
    const QFontMetrics header_metrics = horizontalHeader()->fontMetrics();
    const int header_width =
        header_metrics.horizontalAdvance(
            model_.headerData(ChannelGridModel::kReceiverChannelColumn, Qt::Horizontal)
                .toString()) +
        2 * header_metrics.averageCharWidth();
    setColumnWidth(ChannelGridModel::kReceiverChannelColumn,
                   std::max({kChannelNameWidth, renamed_width, header_width}));
}

void ChannelGridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Back in the table after another control had the focus: the editor opens again.
    OpenEditorInCurrentCell();
    // Qt tells screen readers that the table has the focus once this handler has returned,
    // after telling them of the editor: they would read the table while the keys go to the
    // editor. The editor's focus is told again after that.
    if (QAccessible::isActive()) {
        QTimer::singleShot(0, this, [this] {
            if (QLineEdit* editor = OpenEditor(); editor != nullptr && editor->hasFocus()) {
                QAccessibleEvent focus(editor, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        });
    }
}

bool ChannelGridView::focusNextPrevChild(bool next) {
    // The cell editor follows the table in the tab order, and the table hands the focus on to
    // its editor: Shift+Tab from the editor would land on the table and come back. Stepped over,
    // the table lets Tab and Shift+Tab leave it both ways.
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool moved = QTableView::focusNextPrevChild(next);
    setFocusPolicy(policy);
    return moved;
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
    // The style leaves the painter clipped to nothing when it was not clipped before.
    painter.save();
    corner.style()->drawControl(QStyle::CE_Header, &option, &painter, &corner);
    painter.restore();
    DrawCellLines(painter, option.rect, GridLineColour());
}

} // namespace rze
