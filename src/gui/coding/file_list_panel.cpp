/*
 * Fills a two-column read-only table with either the project's data files (a marker and a name per
 * row) or its code catalogues, and turns a row click into one of two signals. The flag catalogues_
 * records which list is shown, so one click handler can tell a data file from a catalogue.
 * showDataFiles always sets the flag, while showCatalogues leaves the table and the flag as they
 * were when there is no catalogue. Names come from column 1.
 */
#include "gui/coding/file_list_panel.h"

#include "core/app/strings_workspace.h"
#include "core/coding/workspace.h"
#include "core/retrieval/catalogue.h"
#include "gui/app/gui_context.h"
#include "gui/app/widgets.h"

#include <QHeaderView>

namespace torva::gui {

// A click anywhere in a row reaches SG1Click with only the row index; the column is ignored.
FileListPanel::FileListPanel(GuiContext& ctx, QWidget* parent)
    : QTableWidget(0, 2, parent), ctx_(ctx) {
    setObjectName("SG1");
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(0, 70);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) { SG1Click(row); });
}

void FileListPanel::showDataFiles() {
    const auto rows = coding::dataFileRows(ctx_.project());
    // The flag is cleared before the early return, so a project without a data-file list counts as
    // showing data files, with zero rows.
    catalogues_ = false;
    setHorizontalHeaderLabels({qs(str::FileListCode), qs(str::FileListFile)});
    // Clearing first means an absent list leaves an empty table, not the rows shown before.
    setRowCount(0);
    if (!rows)
        return;
    setRowCount(static_cast<int>(rows->size()));
    for (std::size_t i = 0; i < rows->size(); ++i) {
        setItem(static_cast<int>(i), 0, readOnlyCell((*rows)[i].marker));
        setItem(static_cast<int>(i), 1, readOnlyCell((*rows)[i].name));
    }
}

bool FileListPanel::showCatalogues() {
    std::vector<std::string> catalogues;
    ctx_.guarded([&] { catalogues = retrieval::listCatalogues(ctx_.project()); });
    // When there is no catalogue, false tells the caller that the list was not switched.
    if (catalogues.empty()) {
        ctx_.ui().inform(MessageKind::Warning, str::NoCatalogueForTimeline);
        return false;
    }
    catalogues_ = true;
    setHorizontalHeaderLabels({qs(str::FileListCode), qs(str::CatalogueHeader)});
    setRowCount(static_cast<int>(catalogues.size()));
    for (std::size_t i = 0; i < catalogues.size(); ++i) {
        setItem(static_cast<int>(i), 0, readOnlyCell(std::string(str::CatalogueMarker)));
        setItem(static_cast<int>(i), 1, readOnlyCell(catalogues[i]));
    }
    return true;
}

void FileListPanel::SG1Click(int row) {
    const std::string name = nameAt(row);
    // A row without a name cell emits nothing.
    if (name.empty())
        return;
    if (catalogues_)
        emit catalogueChosen(name);
    else
        emit dataFileChosen(name);
}

std::string FileListPanel::nameAt(int row) const {
    // item() gives null for a row out of range or a cell never set, hence the empty fallback.
    const QTableWidgetItem* it = item(row, 1);
    return it ? us(it->text()) : std::string();
}

} // namespace torva::gui
