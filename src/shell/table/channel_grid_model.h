#pragma once

#include "exchange/channel_names.h"
#include "shell/table/row_mark_kind.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

// The cells of the channel table: 28 rows and 2 columns, row 0 and column 0 holding the
// labels. It is the only copy of the table; the view shows row 0 and column 0 as its fixed
// headers and edits column 1 of rows 1 to 27. A third column, kept from the cells and never
// edited, names the channel under which Save would write each row ("M1"), as the receiver, the
// licence check and the comparison name it, after the name the plan's file gives it when that
// differs ("L5 → M3").
namespace rze {

class ChannelGridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kRows = 28;
    static constexpr int kColumns = 3;
    // The receiver's name of each row's channel; empty for a row Save would leave out.
    static constexpr int kReceiverChannelColumn = 2;
    // The RowWarning of a channel cell that holds text but no valid frequency, or one whose
    // number goes on after what is read of it, as an int; nothing for other cells. The view
    // gives such cells the warning colours of its palette.
    static constexpr int kRowWarningRole = Qt::UserRole;
    // The tooltips of a marked row's marks, one line each, on its frequency cell; nothing for
    // other cells.
    static constexpr int kRowMarkRole = Qt::UserRole + 1;
    // The kinds of marks a channel row carries, its warning's included, as RowMarkKinds bits on
    // its frequency cell; nothing for a row without marks and for other cells. The view draws
    // a symbol for each, and tints the row by them in its own palette.
    static constexpr int kRowMarkKindsRole = Qt::UserRole + 2;

    // Each kind of mark (RowMarkKind) has one part that sets it: the licence check its
    // kLicence marks, a comparison its kDifference marks, and the import its kWarning marks on
    // the rows it filled with a value the text may not have meant (a number split at a comma),
    // like a row whose text reads as another number; such a mark stays with the text the import
    // gave, to whichever row a command moves it, until that text is changed. A row marked by
    // several kinds shows the tooltips of all, a licence finding's first, and the colours of the
    // kind its tint goes by (Tinting()).

    // A mark another part of the window puts on a channel row: the row's colours and tooltip,
    // where the row has no RowWarning of its own (the tooltip shows even then).
    // Why a row is marked. Its tint is the view's, from the mark's kind and the view's palette
    // when it paints (FrequencyCellDelegate), so that it follows a change of colour scheme.
    struct RowMark {
        QString tooltip;
        bool operator==(const RowMark&) const = default;
    };
    using RowMarks = std::array<std::optional<RowMark>, kRows>;

    // Adds `line` to the tooltip of the row's mark in `marks`, after `separator` when the row
    // has one already; else marks the row with `line`.
    static void AddRowMarkLine(RowMarks& marks, int row, const QString& separator,
                               const QString& line);

    explicit ChannelGridModel(QObject* parent = nullptr);

    // Replaces the marks of `kind`; rows whose mark changed signal dataChanged for the mark's
    // roles alone. The comparison's marks describe the table as it stood: the next change of a
    // channel cell takes them away.
    void SetRowMarks(RowMarkKind kind, const RowMarks& marks);

    // One change of the table (a command, an undo step, the typing into a cell) is over: a
    // kWarning mark whose row's text left during it and went to no other row is gone for good.
    // Until then a mark follows its text to the row that takes it, so that Pack, Move, Insert
    // and Delete Line keep the import's note on the value it belongs to.
    void SettleMovedMarks();

    // The rows that still hold what the import read from a text split at a comma (its kWarning
    // marks), one line for each such text, in the order of the rows: "CH 01 and CH 02 hold
    // numbers the import split from one text at a comma: …", with the import's note. Empty when
    // no row does.
    std::vector<std::u16string> SplitRowNotes() const;

    // What the read of the plan's file found, or nothing for a plan no file gave: the channel
    // names then say where Save writes a frequency under another name than the file held it.
    void SetPlanFile(const std::optional<FileReading>& file);

    // Empty text outside the stored cells (columns 0 and 1).
    std::u16string Cell(int column, int row) const;
    // Ignored outside the stored cells; views and open editors show the new text at once, and
    // the channel names follow.
    void SetCell(int column, int row, const std::u16string& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Section s of either header shows cell (s, 0) or (0, s): the labels.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static constexpr int kStoredColumns = 2;

    static bool IsInGrid(int column, int row);
    static bool IsFrequencyCell(int column, int row);
    static bool IsChannelNameCell(int column, int row);

    // The frequency of `row` changed from `left`: its kWarning mark goes with that text to the
    // row that takes it in this change, and a mark whose text arrives here comes with it.
    void MoveWarningMark(int row, const std::u16string& left);
    // Names the rows again after a frequency changed; gives the rows whose name changed.
    std::vector<int> UpdateChannelNames();
    QVariant ChannelNameData(int row, int role) const;
    // What a screen reader says with a frequency: its channel and the reasons of its marks.
    QVariant FrequencyDescription(int row) const;

    // The mark the row shows: the colours of the kind it is tinted by, every tooltip.
    std::optional<RowMark> ShownMark(int row) const;
    // The kinds of the row's marks, its warning included.
    RowMarkKinds MarkKinds(int row) const;

    std::array<std::array<std::u16string, kRows>, kStoredColumns> cells_;
    std::array<RowMarks, kRowMarkKindCount> marks_;
    // Within one change: the kWarning marks whose text left their row, with that text, and the
    // rows whose text was set (a text arrives before or after the mark leaves its old row).
    std::vector<std::pair<std::u16string, RowMark>> moving_marks_;
    std::array<bool, kRows> set_in_change_{};
    std::optional<FileReading> plan_file_;
    // Index 0 is row 1: the channel Save writes the row as, and the one the file held it as
    // when that differs ("M3", "L5").
    std::array<std::u16string, kRows - 1> channel_names_;
    std::array<std::u16string, kRows - 1> file_channel_names_;
};

} // namespace rze
