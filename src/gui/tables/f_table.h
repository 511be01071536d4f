#pragma once
// The table definition dialog: columns on up to three levels (profile codes, on level 1 also
// speaker codes) and the row codes are clicked together from the code register and saved as
// "<name>.ata" (mode 101), or a stored definition is loaded, changed and saved (mode 102).

#include "core/tables/table_definition.h"
#include "gui/app/form_dialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace torva::gui {

class f_table : public FormDialog {
    Q_OBJECT
public:
    explicit f_table(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void SrcListClick();
    void CbutClick();
    void rbutClick();
    void levelClick(int level);
    void colgClick(int level, int row);
    void rowboxClick();
    void OKBtnClick();
    void OKBtn2Click();
    void HelpBtnClick();
    void FileListBox1Click();

    const tables::TableDefinition& definition() const { return def_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes the definition into the label grids, list grids, rows list and counters.
    void refresh();
    // Shows the grids of one level (0: none) and the rows list or not.
    void showLevel(int level, bool rows);
    void checkLevel(int level);

    int mode_ = 101;
    int level_ = 1;
    bool keyPressed_ = false;
    tables::TableDefinition def_;

    QWidget* p_def;
    QListWidget* SrcList;
    QRadioButton* Cbut;
    QRadioButton* rbut;
    std::array<QRadioButton*, 3> levelButtons;
    QLabel* Label1;
    std::array<QTableWidget*, 3> labelGrids; // C1G, C2G, C3G
    std::array<QTableWidget*, 3> listGrids;  // col1g, col2g, col3g
    QListWidget* rowbox;
    std::array<QLineEdit*, 3> counters; // c1, c2, c3
    QLineEdit* r1;
    QWidget* p_name;
    QLabel* Label4;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* OKBtn2;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QWidget* p_edit;
    QListWidget* FileListBox1;
    QLineEdit* Edit2;
    QPlainTextEdit* Memo1;
};

} // namespace torva::gui
