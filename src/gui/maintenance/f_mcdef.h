#pragma once
// Creating or changing a metacode definition: a question first (use an existing definition?),
// then the choice of a definition file, the editor of metacode and covered codes, and the
// name under which the definition is saved.

#include "gui/app/form_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace torva::gui {

class f_mcdef : public FormDialog {
    Q_OBJECT
public:
    explicit f_mcdef(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void YesBtnClick();
    void NOBtnClick();
    void mecoboxClick(QListWidgetItem* item);
    void ListBox1Click(QListWidgetItem* item);
    void ListBox2Click(QListWidgetItem* item);
    void OKBtnClick();
    void b_sn_okClick();
    void b_sn_cancelClick();
    void b_helpClick();

private:
    void showEditor();

    std::vector<std::string> covered_; // ListBox2, kept sorted

    QWidget* p_janein;
    QLabel* Label4;
    QPushButton* YesBtn;
    QPushButton* NOBtn;
    QWidget* p_seldef;
    QLabel* Label1;
    QListWidget* mecobox;
    QWidget* p_define;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* b_help;
    QWidget* p_savenam;
    QPlainTextEdit* Memo1;
    QLineEdit* e_savenam;
    QPushButton* b_sn_ok;
    QPushButton* b_sn_cancel;
};

} // namespace torva::gui
