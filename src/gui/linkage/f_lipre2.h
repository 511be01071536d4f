#pragma once
// The speaker comparison f_lipre2: two speaker codes and one of thirteen structures of the
// form "speaker 1 utters A, whereupon speaker 2 utters B", run over every coding file.

#include "gui/app/long_run_dialog.h"

#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace torva::gui {

class CodeSlot;

class f_lipre2 : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_lipre2(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void RadioButtonClick(int structure);
    void SrcListClick();
    void OKBtnClick();
    void HelpBtnClick();

private:
    int checkedStructure() const;
    CodeSlot* edit(int n) const { return edits_[static_cast<std::size_t>(n - 1)]; }

    QWidget* Panel1;
    std::vector<QRadioButton*> radios_;
    QWidget* p_select;
    QListWidget* SrcList;
    std::vector<CodeSlot*> edits_; // Edit1 .. Edit8
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QProgressBar* PB1;
};

} // namespace torva::gui
