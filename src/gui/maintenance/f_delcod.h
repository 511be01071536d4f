#pragma once
// Deleting a code in all files: a register code is chosen and every coding of it is removed
// from every coding file of the project, after a one-step backup of each file.

#include "core/maintenance/code_in_all_files.h"
#include "gui/app/long_run_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class f_delcod : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_delcod(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void mc_boxClick(QListWidgetItem* item);
    void Edit1Click();
    void b_okClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    maintenance::ProjectCodes codes_;

    QLabel* Label1;
    QListWidget* mc_box;
    QLabel* Label2;
    QLineEdit* Edit1;
    QProgressBar* PB1;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

} // namespace torva::gui
