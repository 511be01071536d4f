#include "gui/coding/file_list_panel.h"

#include "core/app/strings_workspace.h"
#include "gui/app/widgets.h"

#include <QHeaderView>

namespace torva::gui {
FileListPanel::FileListPanel(QWidget* parent) : QTableWidget(0, 2, parent) {
    setObjectName("SG1");
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(0, 70);
}

void FileListPanel::showDataFiles(const std::optional<std::vector<coding::DataFileRow>>& rows) {
    catalogues_ = false;
    setHorizontalHeaderLabels({qs(str::FileListCode), qs(str::FileListFile)});
    setRowCount(0);
    if (!rows)
        return;
    setRowCount(static_cast<int>(rows->size()));
    for (std::size_t i = 0; i < rows->size(); ++i) {
        setItem(static_cast<int>(i), 0, readOnlyCell((*rows)[i].marker));
        setItem(static_cast<int>(i), 1, readOnlyCell((*rows)[i].name));
    }
}

void FileListPanel::showCatalogues(const std::vector<std::string>& catalogues) {
    catalogues_ = true;
    setHorizontalHeaderLabels({qs(str::FileListCode), qs(str::CatalogueHeader)});
    setRowCount(static_cast<int>(catalogues.size()));
    for (std::size_t i = 0; i < catalogues.size(); ++i) {
        setItem(static_cast<int>(i), 0, readOnlyCell(std::string(str::CatalogueMarker)));
        setItem(static_cast<int>(i), 1, readOnlyCell(catalogues[i]));
    }
}

std::string FileListPanel::nameAt(int row) const {
    const QTableWidgetItem* it = item(row, 1);
    return it ? us(it->text()) : std::string();
}

} // namespace torva::gui
