#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <map>
#include <string>

// The cells of the channel table: 28 rows and 2 columns, row 0 and column 0 holding the
// labels. It is the only copy of the table; the view shows row 0 and column 0 as its fixed
// headers and edits column 1 of rows 1 to 27.
namespace rze {

class ChannelGridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kRows = 28;
    static constexpr int kColumns = 2;
    // The RowWarning of a channel cell that holds text but no valid frequency, as an int;
    // nothing for other cells. The view gives such cells the warning colours of its palette.
    static constexpr int kRowWarningRole = Qt::UserRole;
    // The text of a row marked by MarkRows (a comparison), on its frequency cell; nothing for
    // other cells. The view tints marked rows; the text is their tooltip.
    static constexpr int kRowMarkRole = Qt::UserRole + 1;

    explicit ChannelGridModel(QObject* parent = nullptr);

    // Empty text outside the grid.
    std::u16string Cell(int column, int row) const;
    // Ignored outside the grid; views and open editors show the new text at once.
    void SetCell(int column, int row, const std::u16string& text);

    // Marks channel rows with a text each, replacing earlier marks, until the next change of
    // any cell.
    void MarkRows(const std::map<int, QString>& marks);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Section s of either header shows cell (s, 0) or (0, s): the labels.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static bool IsInGrid(int column, int row);
    static bool IsFrequencyCell(int column, int row);

    void ClearMarks();

    std::array<std::array<std::u16string, kRows>, kColumns> cells_;
    std::map<int, QString> marks_;
};

} // namespace rze
