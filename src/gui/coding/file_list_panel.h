#pragma once
// The file list of the workspace (SG1): the project's data files with a mark for those that
// have a coding file, or, for the timeline, the code catalogues of the project.

#include <QTableWidget>

#include <string>

namespace torva::gui {

class GuiContext;

class FileListPanel : public QTableWidget {
    Q_OBJECT
public:
    FileListPanel(GuiContext& ctx, QWidget* parent);

    // The data files of the project (none when it has no data-file list).
    void showDataFiles();
    // The code catalogues; when there is none, a warning says so and the list stays.
    bool showCatalogues();
    bool listsCatalogues() const { return catalogues_; }
    // A click on a row: a data file or a catalogue is chosen.
    void SG1Click(int row);

signals:
    void dataFileChosen(const std::string& name);
    void catalogueChosen(const std::string& name);

private:
    // The file name of a row; empty when there is none.
    std::string nameAt(int row) const;

    GuiContext& ctx_;
    bool catalogues_ = false;
};

} // namespace torva::gui
