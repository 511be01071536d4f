#pragma once
// Deleting a code in all files: a register code is chosen and every coding of it is removed
// from every coding file of the project, after a one-step backup of each file.

#include "core/maintenance/code_in_all_files.h"
#include "gui/app/gui_context.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class FDelcod : public QDialog {
    Q_OBJECT
public:
    explicit FDelcod(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow();
    void mc_boxClick(QListWidgetItem* item);
    void Edit1Click();
    void b_okClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GuiContext& ctx_;
    bool shown_ = false;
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
