#pragma once
// The table analysis dialog: a stored table definition is chosen and applied to every data
// file of the project, listing the codings per column (mode 112) or counting them into the
// frequency table SG (mode 113), which a one-level table may export for the QCA.

#include "core/tables/frequency_grid.h"
#include "gui/app/gui_context.h"
#include "gui/app/long_run_dialog.h"

#include <optional>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace torva::gui {

class f_taban : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_taban(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void FileListBox1Click();
    void OKBtnClick();
    void HelpBtnClick();
    void b_chartClick();

private:
    void showGrid(const tables::FrequencyGrid& grid);

    QListWidget* FileListBox1;
    QLineEdit* Edit1;
    QPlainTextEdit* Memo1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPlainTextEdit* progress;
    QTableWidget* SG;
    QPushButton* b_chart;
    std::optional<tables::FrequencyGrid> grid_; // what SG shows, for its chart
};

} // namespace torva::gui
