#pragma once
// The grid of coded segments (CG): memo mark, start, end and code of every coding line of the
// open data file, as the workspace's model holds them. A right click sends the grid to the
// editor; a left click asks, through the grid's signals, for the memo, the delete question or
// the segment played, which concern the other panels.

#include "core/coding/workspace_model.h"

#include <QTableWidget>

namespace torva::gui {

class GuiContext;

class SegmentGrid : public QTableWidget {
    Q_OBJECT
public:
    SegmentGrid(GuiContext& ctx, const coding::WorkspaceModel& model, QWidget* parent);

    // The model's rows.
    void showRows();
    // Only the memo column changes.
    void showMemoMarks();
    // Selects a row and scrolls it into view.
    void showRow(int row, int column);

    // A click on a segment (`row` counts the segments from 0; the header is not a row): the
    // memo column asks for the memo, a position for the delete question, the code for the
    // segment to be played.
    void CGClick(int row, int column);
    // A right click on a position or code: the grid's lines in the editor.
    void CGRightClick(int row, int column);

signals:
    void memoWanted(int row);
    void deleteWanted(int row);
    void segmentWanted(int row);

private:
    GuiContext& ctx_;
    const coding::WorkspaceModel& model_;
};

} // namespace torva::gui
