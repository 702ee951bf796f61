/*
 * Table model over a fixed grid of text cells, in which row 0 and column 0 double as the view's
 * headers and only frequency cells can be edited. cells_ holds the text column first; marks_ maps
 * a row to a note shown in column 1 through kRowMarkRole and the tooltip. Warnings are not stored
 * but worked out from the cell text by RowWarningFor on each data request. Changing any frequency
 * cell drops every mark, and each change emits dataChanged and, for row 0 or column 0,
 * headerDataChanged.
 */
#include "channel_grid_model.h"

#include "channel_plan/channel_table.h"
#include "row_warning.h"

#include <utility>

namespace rze {

ChannelGridModel::ChannelGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Out-of-range positions make Cell return empty text and SetCell do nothing.
bool ChannelGridModel::IsInGrid(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

bool ChannelGridModel::IsFrequencyCell(int column, int row) {
    return column == kFrequencyColumn && row >= kFirstChannelRow && row <= kLastChannelRow;
}

std::u16string ChannelGridModel::Cell(int column, int row) const {
    return IsInGrid(column, row) ? cells_[column][row] : std::u16string();
}

void ChannelGridModel::SetCell(int column, int row, const std::u16string& text) {
    // Setting the same text emits nothing and keeps the marks.
    if (!IsInGrid(column, row) || cells_[column][row] == text) {
        return;
    }
    cells_[column][row] = text;
    if (IsFrequencyCell(column, row)) {
        ClearMarks(); // they describe the table as it stood
    }
    // Model indexes take the row first, while cells_ takes the column first.
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed);
    // Row 0 and column 0 are what the view's headers show.
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
    if (column == 0) {
        emit headerDataChanged(Qt::Vertical, row, row);
    }
}

void ChannelGridModel::MarkRows(const std::map<int, QString>& marks) {
    ClearMarks();
    for (const auto& [row, text] : marks) {
        // Only rows IsFrequencyCell accepts for column 1 are kept; others are dropped without a
        // signal.
        if (IsFrequencyCell(1, row)) {
            marks_[row] = text;
            emit dataChanged(index(row, 1), index(row, 1));
        }
    }
}

void ChannelGridModel::ClearMarks() {
    // marks_ is emptied before any signal, so a view reading data during dataChanged already sees
    // no mark.
    const std::map<int, QString> marked = std::exchange(marks_, {});
    for (const auto& [row, text] : marked) {
        emit dataChanged(index(row, 1), index(row, 1));
    }
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no item has children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : kRows;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const std::u16string& text = cells_[index.column()][index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdU16String(text);
    case kRowMarkRole:
        // A mark is reported only in column 1, even though it is keyed by row.
        if (const auto mark = marks_.find(index.row());
            mark != marks_.end() && index.column() == 1) {
            return mark->second;
        }
        return {};
    case Qt::ToolTipRole:
    case kRowWarningRole: {
        if (!IsFrequencyCell(index.column(), index.row())) {
            return {};
        }
        const auto mark = marks_.find(index.row());
        const RowWarning warning = RowWarningFor(text);
        // A marked row with a warning gets the mark, a line break, then the warning text.
        if (role == Qt::ToolTipRole && mark != marks_.end()) {
            return warning == RowWarning::kNone
                       ? mark->second
                       : mark->second + QLatin1Char('\n') + RowWarningText(warning);
        }
        if (warning == RowWarning::kNone) {
            return {};
        }
        if (role == Qt::ToolTipRole) {
            return RowWarningText(warning);
        }
        // The warning goes out as its integer value; kNone gives an empty variant, not 0.
        return static_cast<int>(warning);
    }
    default:
        return {};
    }
}

bool ChannelGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only edits to frequency cells are accepted; true is returned even when the text is
    // unchanged.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !IsFrequencyCell(index.column(), index.row())) {
        return false;
    }
    SetCell(index.column(), index.row(), value.toString().toStdU16String());
    return true;
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return Qt::NoItemFlags;
    }
    if (IsFrequencyCell(index.column(), index.row())) {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable |
               Qt::ItemNeverHasChildren;
    }
    // Labels: shown, never selected or edited.
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Horizontal section s shows cells_[s][0]; vertical section 3 shows cells_[0][3].
    const int column = orientation == Qt::Horizontal ? section : 0;
    const int row = orientation == Qt::Horizontal ? 0 : section;
    if (!IsInGrid(column, row)) {
        return {};
    }
    return QString::fromStdU16String(cells_[column][row]);
}

} // namespace rze
