#pragma once
// The grid of coded segments (CG): memo mark, start, end and code of every coding line of the
// open data file.

#include "core/coding/workspace.h"

#include <QTableWidget>

#include <vector>

namespace torva::gui {

class SegmentGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit SegmentGrid(QWidget* parent);

    void showRows(const std::vector<coding::SegmentRow>& rows);
    // Only the memo column changes.
    void showMemoMarks(const std::vector<coding::SegmentRow>& rows);
    // Selects a row and scrolls it into view.
    void showRow(int row, int column);

signals:
    // A right click on a cell.
    void cellRightClicked(int row, int column);
};

} // namespace torva::gui
