#pragma once
// The general linkage analysis f_lipre: the user picks one of twelve predefined structures,
// fills its slots from the code register, enters its distances and perhaps a sequence code,
// and "Weiter" runs it over every coding file of the project.

#include "gui/app/long_run_dialog.h"

#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace torva::gui {

class CodeSlot;

class f_lipre : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_lipre(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void RadioButtonClick(int structure);
    void SrcListClick();
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

private:
    struct Panel {
        QWidget* panel = nullptr;
        std::vector<CodeSlot*> codeSlots;
        std::vector<QLineEdit*> distances;
    };

    int current_ = 0;
    std::map<int, Panel> panels_;

    QWidget* p_select;
    std::vector<QRadioButton*> radios_;
    QWidget* p_structure;
    QListWidget* SrcList;
    QLabel* Label2;
    QLineEdit* SeqCode;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QProgressBar* PB1;
};

} // namespace torva::gui
