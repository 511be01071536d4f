#pragma once
// The code catalogue dialog: codes are chosen from the register and saved under a name as a
// ".cco" file. In edit mode (ModeNumber 50) a panel over the whole dialog first offers the
// existing catalogues; the chosen one is loaded into the same create view.

#include "gui/app/form_dialog.h"

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;

namespace torva::gui {

class fcatco : public FormDialog {
    Q_OBJECT
public:
    explicit fcatco(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void mcBoxClick();
    void SelBoxClick(QListWidgetItem* item);
    void BitBtn1Click();
    void BitBtn3Click();
    void MessBtnClick();
    void FileListBox1Click();
    void BitBtn7Click();
    void BitBtn8Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSelection();
    void showPanel2(bool shown);

    std::vector<std::string> selection_;

    QStackedLayout* pages_;
    QWidget* createView_;
    QLabel* Label1;
    QListWidget* mcBox;
    QListWidget* SelBox;
    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* MessBtn;

    QWidget* Panel2;
    QLabel* Label3;
    QListWidget* FileListBox1;
    QLineEdit* Edit2;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
};

} // namespace torva::gui
