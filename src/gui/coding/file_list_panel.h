#pragma once
// The file list of the workspace (SG1): the project's data files with a mark for those that
// have a coding file, or, for the timeline, the code catalogues.

#include "core/coding/workspace.h"

#include <QTableWidget>

#include <optional>
#include <string>
#include <vector>

namespace torva::gui {

class FileListPanel : public QTableWidget {
    Q_OBJECT
public:
    explicit FileListPanel(QWidget* parent);

    // The data files (an empty list when the project has no data-file list).
    void showDataFiles(const std::optional<std::vector<coding::DataFileRow>>& rows);
    void showCatalogues(const std::vector<std::string>& catalogues);
    bool listsCatalogues() const { return catalogues_; }
    // The file name of a row; empty when there is none.
    std::string nameAt(int row) const;

private:
    bool catalogues_ = false;
};

} // namespace torva::gui
