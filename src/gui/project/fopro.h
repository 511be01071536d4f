#pragma once
// The open-project dialog: lists the project markers of the code directory; a click on one
// makes that project current at once (OK and Abbruch only close the dialog).

#include "core/app/config.h"
#include "gui/app/form_dialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace torva::gui {

class fopro : public FormDialog {
    Q_OBJECT
public:
    explicit fopro(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void flb2Click();
    void OKBtnClick();
    void CancBtnClick();

private:
    std::optional<ConfigFile> config_;

    QLabel* Label1;
    QListWidget* flb2;
    QLineEdit* Edit1;
    QLabel* Label2;
    QListWidget* ListBox1;
    QPushButton* OKBtn;
    QPushButton* CancBtn;
};

} // namespace torva::gui
