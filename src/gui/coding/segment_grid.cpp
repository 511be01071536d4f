/*
 * Shows the workspace model's coded segments in a four-column read-only table and turns clicks
 * into requests for the other panels. showRows rebuilds every cell from the model's rows, putting
 * row i at table row i. A row index from a click therefore names the same model row. showMemoMarks
 * rewrites only the memo column. A left click emits a signal chosen by the clicked column, and a
 * right click sends the whole grid as text to the editor through the context.
 */
#include "gui/coding/segment_grid.h"

#include "core/app/strings_workspace.h"
#include "gui/app/gui_context.h"
#include "gui/app/widgets.h"

#include <QFontDatabase>
#include <QHeaderView>

namespace torva::gui {

SegmentGrid::SegmentGrid(GuiContext& ctx, const coding::WorkspaceModel& model, QWidget* parent)
    : QTableWidget(0, 4, parent), ctx_(ctx), model_(model) {
    setObjectName("CG");
    setHorizontalHeaderLabels(
        {qs(str::GridMemo), qs(str::GridFrom), qs(str::GridTo), qs(str::GridCode)});
    // Rows carry no numbers; the table's row index equals the model's row index because showRows
    // places each row at its own index.
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    // Cells are never edited in place; every change comes from the model through showRows or
    // showMemoMarks.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setStretchLastSection(true);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setColumnWidth(0, 28);
    setColumnWidth(1, 62);
    setColumnWidth(2, 62);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMinimumWidth(300);
    // indexAt maps the click point to a cell, and a click below the last row or outside any cell
    // does nothing.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = indexAt(pos);
        if (index.isValid())
            CGRightClick(index.row(), index.column());
    });
    connect(this, &QTableWidget::cellClicked, this, &SegmentGrid::CGClick);
}

void SegmentGrid::showRows() {
    const std::vector<coding::SegmentRow>& rows = model_.rows();
    // The row count follows the model, dropping rows past the end, and then every cell is
    // replaced.
    setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i);
        const auto& row = rows[i];
        setItem(r, 0, readOnlyCell(row.memo));
        item(r, 0)->setTextAlignment(Qt::AlignCenter);
        setItem(r, 1, readOnlyCell(row.from));
        setItem(r, 2, readOnlyCell(row.to));
        setItem(r, 3, readOnlyCell(row.code));
        // A long code is cut off by the column; its full text shows under the mouse.
        item(r, 3)->setToolTip(fromUtf8(row.code));
    }
}

void SegmentGrid::showMemoMarks() {
    const std::vector<coding::SegmentRow>& rows = model_.rows();
    // The bound checks both sizes. Rows the model gained since the last showRows are skipped until
    // the next one, and so is a missing cell.
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < rowCount(); ++i)
        if (QTableWidgetItem* it = item(static_cast<int>(i), 0))
            it->setText(fromUtf8(rows[i].memo));
}

void SegmentGrid::showRow(int row, int column) {
    selectRow(row);
    scrollToItem(item(row, column));
}

void SegmentGrid::CGClick(int row, int column) {
    // A click on a row the model no longer holds is ignored.
    if (!model_.hasRow(row))
        return;
    switch (column) {
    case 0:
        emit memoWanted(row);
        break;
    case 1:
    case 2:
        // The row is selected before the delete question, so the segment in question stays marked
        // while it is asked.
        selectRow(row);
        emit deleteWanted(row);
        break;
    case 3:
        emit segmentWanted(row);
        break;
    default:
        break;
    }
}

void SegmentGrid::CGRightClick(int row, int column) {
    // The memo column and clicks outside the grid are ignored; the export holds all rows, not just
    // the clicked one.
    if (row < 0 || column < 1 || column > 3)
        return;
    ctx_.showInEditor(coding::gridExport(model_.rows()));
}

} // namespace torva::gui
