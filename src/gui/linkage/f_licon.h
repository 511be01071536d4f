#pragma once
// The linkage construction f_licon: up to five codes in a grid, each row led by UND, ODER or
// NICHT; constructions are saved as ".ali" files and loaded again, and " LOS! " runs one over
// every coding file of the project.

#include "core/linkage/construction.h"
#include "gui/app/long_run_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace torva::gui {

class f_licon : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_licon(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void Button1Click();
    void Button2Click();
    void FileListBox1Click();
    void b_SOKClick();
    void SrcListClick();
    void operatorClick(std::string_view op);
    void SGDblClick();
    void b_saveClick();
    void b_savoClick();
    void b_savcClick();
    void b_GOClick();
    void HelpBtnClick();

    // The grid as core sees it, and back.
    linkage::Grid grid() const;
    void setGrid(const linkage::Grid& g);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    int pressedRow_ = -1;
    int pressedColumn_ = -1;

    QWidget* p_load;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* b_defcancel;
    QWidget* p_selec;
    QListWidget* FileListBox1;
    QPlainTextEdit* Memo1;
    QLineEdit* Edit2;
    QPushButton* b_SOK;
    QPushButton* b_SCA;
    QWidget* Panel4;
    QTableWidget* SG;
    QListWidget* SrcList;
    QPushButton* A_btn;
    QPushButton* O_Btn;
    QPushButton* N_btn;
    QWidget* p_dist;
    QPlainTextEdit* m_dist;
    QLineEdit* Edit1;
    QWidget* p_save;
    QPushButton* b_save;
    QPushButton* b_GO;
    QWidget* p_name;
    QLineEdit* e_name;
    QPushButton* b_savo;
    QPushButton* b_savc;
    QLabel* Label1;
    QLineEdit* Edit3;
    QProgressBar* PB1;
    QWidget* Panel1;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
};

} // namespace torva::gui
