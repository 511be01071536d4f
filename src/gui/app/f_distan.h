#pragma once
// The critical distance dialog: the maximum distance of the code-sequence search.

#include "gui/app/gui_context.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QLabel;
class QPushButton;

namespace torva::gui {

class f_distan : public QDialog {
    Q_OBJECT
public:
    explicit f_distan(GuiContext& ctx, QWidget* parent = nullptr);

    void OKBtnClick();
    void CancelBtnClick();

private:
    GuiContext& ctx_;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QPlainTextEdit* Memo2;
    QListWidget* ListBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

} // namespace torva::gui
