#pragma once
// Deleting the code register: its codes are shown first, and " JA " to the question deletes
// the file.

#include "gui/app/form_dialog.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace torva::gui {

class f_master : public FormDialog {
    Q_OBJECT
public:
    explicit f_master(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void BtnOKClick();
    void BtnJAClick();

private:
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
