/*
 * Implements a Qt table model over the channel plan's text cells: two stored columns, plus a third
 * column worked out from them that names the channel each row is saved as. Edits come in through
 * setData or SetCell. A frequency change clears the comparison's marks, carries the import's
 * warning mark along with its text, and recomputes the names through AccountOfSave, signalling
 * each cell whose text or spoken description changed. Marks are kept per kind in marks_, and
 * data() merges them with each row's own RowWarning into tooltips, kind bits and accessible
 * descriptions. During one change, MoveWarningMark uses moving_marks_ and set_in_change_, and
 * SettleMovedMarks must close the change. The headers read row 0 and column 0 of the cells.
 */
#include "shell/table/channel_grid_model.h"

#include "base/list_of.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/row_warning.h"
#include "exchange/save_account.h"
#include "platform/qt/qt_text.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace rze {

ChannelGridModel::ChannelGridModel(QObject* parent) : QAbstractTableModel(parent) {}

bool ChannelGridModel::IsInGrid(int column, int row) {
    // kStoredColumns is 2, so the derived channel column is never in the grid: Cell returns empty
    // text for it and SetCell ignores it.
    return column >= 0 && column < kStoredColumns && row >= 0 && row < kRows;
}

bool ChannelGridModel::IsChannelNameCell(int column, int row) {
    return column == kReceiverChannelColumn && row >= kFirstChannelRow && row <= kLastChannelRow;
}

bool ChannelGridModel::IsFrequencyCell(int column, int row) {
    return column == kFrequencyColumn && row >= kFirstChannelRow && row <= kLastChannelRow;
}

std::u16string ChannelGridModel::Cell(int column, int row) const {
    return IsInGrid(column, row) ? cells_[column][row] : std::u16string();
}

void ChannelGridModel::SetCell(int column, int row, const std::u16string& text) {
    // Setting the same text again is a no-op: no signal, no mark movement, and the comparison's
    // marks stay.
    if (!IsInGrid(column, row) || cells_[column][row] == text) {
        return;
    }
    // The old text is kept because MoveWarningMark matches marks by the text that left the row.
    const std::u16string left = std::exchange(cells_[column][row], text);
    std::vector<int> renamed;
    if (IsFrequencyCell(column, row)) {
        SetRowMarks(RowMarkKind::kDifference, {}); // they describe the table as it stood
        MoveWarningMark(row, left);
        // The rows whose name changed are collected here and signalled only after the edited cell,
        // so every signal sees a settled table.
        renamed = UpdateChannelNames();
    }
    const QModelIndex changed = index(row, column);
    // This signal carries no role list, so it also covers the edited row's mark roles, which
    // MoveWarningMark changes without signalling.
    emit dataChanged(changed, changed);
    for (const int renamed_row : renamed) {
        const QModelIndex shown = index(renamed_row, kReceiverChannelColumn);
        emit dataChanged(shown, shown, {Qt::DisplayRole});
        // The frequency cell's text stays; what a screen reader says with it changes.
        const QModelIndex frequency = index(renamed_row, kFrequencyColumn);
        emit dataChanged(frequency, frequency, {Qt::AccessibleDescriptionRole});
    }
    // Row 0 and column 0 are what the view's headers show.
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
    if (column == 0) {
        emit headerDataChanged(Qt::Vertical, row, row);
    }
}

void ChannelGridModel::SetPlanFile(const std::optional<FileReading>& file) {
    plan_file_ = file;
    // Only rows whose saved name or file name changed are signalled; their frequency cells are
    // signalled too, because FrequencyDescription speaks the channel name.
    for (const int row : UpdateChannelNames()) {
        const QModelIndex shown = index(row, kReceiverChannelColumn);
        emit dataChanged(shown, shown, {Qt::DisplayRole, Qt::ToolTipRole});
        const QModelIndex frequency = index(row, kFrequencyColumn);
        emit dataChanged(frequency, frequency, {Qt::AccessibleDescriptionRole});
    }
}

std::vector<int> ChannelGridModel::UpdateChannelNames() {
    // The account is taken from a fresh store holding only the channel rows' frequencies, checked
    // against the plan's file when one is set.
    MemoryCellStore table;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        table.SetCell(kFrequencyColumn, row, cells_[kFrequencyColumn][row]);
    }
    const SaveAccount account = AccountOfSave(table, plan_file_ ? &*plan_file_ : nullptr);
    std::vector<int> renamed;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        // Both account.rows and the name arrays start at the first channel row, so that row is
        // index 0.
        const auto at = static_cast<std::size_t>(row - kFirstChannelRow);
        const RowAccount& entry = account.rows[at];
        // A channel of 0 gives an empty name, which leaves the cell blank.
        const std::u16string name = entry.channel == 0 ? u"" : ChannelName(entry.channel);
        const std::u16string file_name = entry.Renamed() ? ChannelName(entry.file_channel) : u"";
        // A row counts as renamed when either name changed, so a row that only loses its file name
        // is still signalled.
        if (channel_names_[at] != name || file_channel_names_[at] != file_name) {
            channel_names_[at] = name;
            file_channel_names_[at] = file_name;
            renamed.push_back(row);
        }
    }
    return renamed;
}

QVariant ChannelGridModel::ChannelNameData(int row, int role) const {
    const auto at = static_cast<std::size_t>(row - kFirstChannelRow);
    const std::u16string& name = channel_names_[at];
    const std::u16string& file_name = file_channel_names_[at];
    if (role == Qt::DisplayRole) {
        // Where the file held the frequency under another name, both: it was L5, it is saved
        // as M3.
        return ToQString(file_name.empty() ? name : file_name + u" \u2192 " + name);
    }
    // A row without a saved name gets no tooltip or description; the display text above is then
    // empty as well.
    if ((role == Qt::AccessibleDescriptionRole || role == Qt::ToolTipRole) && !name.empty()) {
        return file_name.empty()
                   ? tr("Channel %1").arg(ToQString(name))
                   : tr("Channel %1 (%2 in the file)").arg(ToQString(name), ToQString(file_name));
    }
    return {};
}

QVariant ChannelGridModel::FrequencyDescription(int row) const {
    // Read with the frequency: the channel the receiver will know it as, then why the row is
    // marked, which the eye takes from its colours.
    QStringList lines;
    // ChannelNameData returns an invalid value for an empty name, so the channel line is added
    // only when the row has one.
    if (const QVariant channel = ChannelNameData(row, Qt::AccessibleDescriptionRole);
        channel.isValid()) {
        lines << channel.toString();
    }
    // The reasons are those of the tooltip, its warning first.
    if (const QString reasons = data(index(row, kFrequencyColumn), Qt::ToolTipRole).toString();
        !reasons.isEmpty()) {
        // Qt's accessibility has no state for an invalid entry, so the word says it.
        const bool invalid = DropsRow(RowWarningFor(cells_[kFrequencyColumn][row]));
        lines << (invalid ? tr("Invalid: %1").arg(reasons) : reasons);
    }
    // Returning an invalid value when there is nothing to say gives views no description at all
    // rather than an empty one.
    return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
}

void ChannelGridModel::AddRowMarkLine(RowMarks& marks, int row, const QString& separator,
                                      const QString& line) {
    // The row indexes the array unchecked, so it must lie in 0 to kRows - 1. For example, the
    // lines "A" then "B" with separator "; " give "A; B".
    auto& mark = marks[static_cast<std::size_t>(row)];
    if (!mark) {
        mark = RowMark{};
    } else {
        mark->tooltip += separator;
    }
    mark->tooltip += line;
}

void ChannelGridModel::SetRowMarks(RowMarkKind kind, const RowMarks& marks) {
    RowMarks& kept = marks_[static_cast<std::size_t>(kind)];
    for (int row = 0; row < kRows; ++row) {
        auto& mark = kept[static_cast<std::size_t>(row)];
        // Unchanged rows are skipped, so setting the same marks again emits nothing.
        if (mark == marks[static_cast<std::size_t>(row)]) {
            continue;
        }
        mark = marks[static_cast<std::size_t>(row)];
        // Only the frequency cell is signalled, since the mark roles are served on that cell
        // alone.
        const QModelIndex changed = index(row, kFrequencyColumn);
        emit dataChanged(
            changed, changed,
            {Qt::ToolTipRole, Qt::AccessibleDescriptionRole, kRowMarkRole, kRowMarkKindsRole});
    }
}

void ChannelGridModel::MoveWarningMark(int row, const std::u16string& left) {
    // The import's note is on the value it gave the row, not on the row: the cell's own signal
    // carries the change of its marks.
    RowMarks& marks = marks_[static_cast<std::size_t>(RowMarkKind::kWarning)];
    const auto& texts = cells_[kFrequencyColumn];
    // Flagging the row lets a later call for another row hand its departing mark to this row.
    set_in_change_[static_cast<std::size_t>(row)] = true;
    // Taking the mark out clears this row's warning mark; the mark now travels with the old text.
    if (std::optional<RowMark> mark = std::exchange(marks[static_cast<std::size_t>(row)], {})) {
        // A row set earlier in this change may have taken the text already: Pack copies a text
        // up before it empties the row it came from.
        int taker = 0;
        // A taker of 0 means none, because the search starts at kFirstChannelRow; the loop stops
        // at the first match.
        for (int other = kFirstChannelRow; other <= kLastChannelRow && taker == 0; ++other) {
            const auto at = static_cast<std::size_t>(other);
            // The taker must be another row, already set in this change, with no warning mark of
            // its own, and now holding the departed text.
            if (other != row && set_in_change_[at] && !marks[at] && texts[at] == left) {
                taker = other;
            }
        }
        if (taker != 0) {
            // The taker's own dataChanged has already gone out, so its mark change needs a signal
            // of its own.
            marks[static_cast<std::size_t>(taker)] = std::move(mark);
            const QModelIndex changed = index(taker, kFrequencyColumn);
            emit dataChanged(
                changed, changed,
                {Qt::ToolTipRole, Qt::AccessibleDescriptionRole, kRowMarkRole, kRowMarkKindsRole});
        } else {
            // Otherwise the mark is parked with its text until a later row receives that text or
            // SettleMovedMarks drops it.
            moving_marks_.emplace_back(left, std::move(*mark));
        }
    }
    // Example: if row 5's text "X" moves to row 3, setting row 5 first parks the mark and then row
    // 3 picks it up here; setting row 3 first makes it the taker above.
    const auto arriving =
        std::find_if(moving_marks_.begin(), moving_marks_.end(), [&](const auto& moving) {
            return moving.first == texts[static_cast<std::size_t>(row)];
        });
    if (arriving != moving_marks_.end()) {
        marks[static_cast<std::size_t>(row)] = std::move(arriving->second);
        // Erasing the entry hands each parked mark to one row only, the first to receive its text.
        moving_marks_.erase(arriving);
    }
}

void ChannelGridModel::SettleMovedMarks() {
    // Any mark still parked at this point loses its text for good and is dropped.
    moving_marks_.clear();
    set_in_change_.fill(false);
}

std::vector<std::u16string> ChannelGridModel::SplitRowNotes() const {
    // The rows of one text carry the same note.
    std::vector<std::pair<QString, std::vector<std::u16string>>> texts;
    const RowMarks& marks = marks_[static_cast<std::size_t>(RowMarkKind::kWarning)];
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const auto& mark = marks[static_cast<std::size_t>(row)];
        if (!mark) {
            continue;
        }
        auto text = std::find_if(texts.begin(), texts.end(),
                                 [&mark](const auto& seen) { return seen.first == mark->tooltip; });
        if (text == texts.end()) {
            text = texts.insert(texts.end(), {mark->tooltip, {}});
        }
        // Named as the table's row headers name them.
        text->second.push_back(std::u16string(TrimView(RowLabel(row))));
    }
    std::vector<std::u16string> notes;
    for (const auto& [note, rows] : texts) {
        // The number of rows goes in as the count, with the list of row labels and the note as the
        // two arguments.
        notes.push_back(Say(RZE_COUNTED("rze::ChannelGridModel",
                                        "%1 hold numbers the import split from one text at a "
                                        "comma: %2",
                                        "%1 holds a number the import split from a text at a "
                                        "comma: %2"),
                            static_cast<std::int64_t>(rows.size()),
                            {ListOf(rows), note.toStdU16String()}));
    }
    return notes;
}

std::optional<ChannelGridModel::RowMark> ChannelGridModel::ShownMark(int row) const {
    // The tooltips in this order.
    constexpr std::array kListed = {RowMarkKind::kLicence, RowMarkKind::kDifference,
                                    RowMarkKind::kWarning};
    // The first kind present in kListed order supplies the mark; each later kind adds its tooltip
    // on a new line, so a licence and a warning mark read as the licence text, then the warning.
    std::optional<RowMark> shown;
    for (const RowMarkKind kind : kListed) {
        const auto& mark = marks_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)];
        if (!mark) {
            continue;
        }
        if (!shown) {
            shown = mark;
            continue;
        }
        shown->tooltip += QLatin1Char('\n') + mark->tooltip;
    }
    return shown;
}

RowMarkKinds ChannelGridModel::MarkKinds(int row) const {
    RowMarkKinds kinds;
    for (int kind = 0; kind < kRowMarkKindCount; ++kind) {
        if (marks_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)]) {
            kinds.Add(static_cast<RowMarkKind>(kind));
        }
    }
    // A row's own warning is a mark of the warning's kind too.
    if (RowWarningFor(cells_[kFrequencyColumn][row]) != RowWarning::kNone) {
        kinds.Add(RowMarkKind::kWarning);
    }
    return kinds;
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : kRows;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    // The channel column has no entry in cells_, so it must return before the lookup below.
    if (index.column() == kReceiverChannelColumn) {
        return IsChannelNameCell(index.column(), index.row()) &&
                       (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                   ? ChannelNameData(index.row(), role)
                   : QVariant();
    }
    const std::u16string& text = cells_[index.column()][index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return ToQString(text);
    case Qt::AccessibleDescriptionRole:
        return IsFrequencyCell(index.column(), index.row()) ? FrequencyDescription(index.row())
                                                            : QVariant();
    case kRowMarkKindsRole: {
        if (!IsFrequencyCell(index.column(), index.row())) {
            return {};
        }
        const RowMarkKinds kinds = MarkKinds(index.row());
        // An empty set gives an invalid value, so the view draws no symbol.
        return kinds.Empty() ? QVariant() : QVariant(kinds.Bits());
    }
    case kRowMarkRole:
    case Qt::ToolTipRole:
    case kRowWarningRole: {
        if (!IsFrequencyCell(index.column(), index.row())) {
            return {};
        }
        const std::optional<RowMark> mark = ShownMark(index.row());
        if (role == kRowMarkRole) {
            return mark ? QVariant(mark->tooltip) : QVariant();
        }
        const RowWarning warning = RowWarningFor(text);
        // Without a RowWarning of its own, the tooltip is the marks' text alone and
        // kRowWarningRole gives nothing.
        if (warning == RowWarning::kNone) {
            if (!mark || role == kRowWarningRole) {
                return {};
            }
            return QVariant(mark->tooltip);
        }
        // With a RowWarning, the tooltip shows the warning's text first, then any marks on a new
        // line.
        if (role == Qt::ToolTipRole) {
            QString tooltip = ToQString(RowWarningTooltip(text, NumberForm::kLocale));
            if (mark) {
                tooltip += QLatin1Char('\n') + mark->tooltip;
            }
            return tooltip;
        }
        // kRowWarningRole returns the warning as an int.
        return static_cast<int>(warning);
    }
    default:
        return {};
    }
}

bool ChannelGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only frequency cells take edits; the labels and the channel column refuse them.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !IsFrequencyCell(index.column(), index.row())) {
        return false;
    }
    // This returns true even when the text is unchanged and SetCell does nothing.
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
    if (index.column() == kReceiverChannelColumn) {
        // Not enabled, so that neither the keys nor the mouse ever put the cursor there: it
        // stays in the frequency column. The delegate draws it in the enabled colours.
        return Qt::ItemNeverHasChildren;
    }
    // Labels: shown, never selected or edited.
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The channel column's header is fixed text, not a cell; any other role for it goes to the
    // base class.
    if (orientation == Qt::Horizontal && section == kReceiverChannelColumn) {
        if (role == Qt::DisplayRole) {
            return tr("Saved as");
        }
        if (role == Qt::ToolTipRole) {
            return tr("The channel under which Save writes the row, as the receiver names it; "
                      "empty for a row Save leaves out");
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Horizontal section s reads cell (s, 0) and vertical section s reads cell (0, s); IsInGrid
    // rejects sections past the stored cells.
    const int column = orientation == Qt::Horizontal ? section : 0;
    const int row = orientation == Qt::Horizontal ? 0 : section;
    if (!IsInGrid(column, row)) {
        return {};
    }
    return ToQString(cells_[column][row]);
}

} // namespace rze
