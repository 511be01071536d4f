#pragma once
// Deleting the code register: its codes are shown first, and " JA " to the question deletes
// the file.

#include "gui/app/gui_context.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace torva::gui {

class FMaster : public QDialog {
    Q_OBJECT
public:
    explicit FMaster(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow();
    void BtnOKClick();
    void BtnJAClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    GuiContext& ctx_;
    bool shown_ = false;

    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QListWidget* ListBox1;
    QWidget* Panel2;
    QLabel* Panel2Text;
    QPushButton* BtnOK;
    QPushButton* BtnJA;
    QPushButton* BtnCancel;
};

} // namespace torva::gui
