#pragma once
// The conversion dialog f_impltr: a data table of the result directory is shown, converted
// into a truth table by a critical percentage, and saved as "<name>_TT.csv".

#include "core/qca/table_file.h"
#include "gui/app/form_dialog.h"

#include <optional>

class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace torva::gui {

class f_impltr : public FormDialog {
    Q_OBJECT
public:
    explicit f_impltr(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void FileListBox1Click();
    void SpcutoffChange();
    void OKBtn2Click();
    void OKBtn3Click();
    void b_savoClick();
    void CancelBtnClick();
    void HelpBtnClick();

private:
    std::optional<qca::Table> data_;
    std::optional<qca::Table> truth_;

    QFrame* p_select;
    QListWidget* FileListBox1;
    QTableWidget* SG;
    QGroupBox* p_cutoff;
    QSpinBox* Spcutoff;
    QPushButton* OKBtn2;
    QPushButton* OKBtn3;
    QFrame* p_name;
    QLineEdit* e_name;
    QPushButton* b_savo;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};

} // namespace torva::gui
