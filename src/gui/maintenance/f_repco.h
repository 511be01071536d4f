#pragma once
// Replacing a code in all files: the old code is chosen from the register, the new one chosen
// or typed, and every coding of the old code is given the new one in every coding file of
// the project, after a one-step backup of each file; the register follows.

#include "core/maintenance/code_in_all_files.h"
#include "gui/app/long_run_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class f_repco : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_repco(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void holmcClick();
    void b_OKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    maintenance::ProjectCodes codes_;

    QLabel* Label4;
    QLineEdit* e_find;
    QLabel* Label5;
    QLineEdit* e_replace;
    QListWidget* holmc;
    QProgressBar* Gauge1;
    QPushButton* b_OK;
    QPushButton* BitBtn2;
};

} // namespace torva::gui
