#pragma once
// Applying a metacode definition to all coding files: mode 170 replaces the covered codes by
// the metacode after saving a backup set, mode 171 adds a metacode coding to each of them.

#include "core/maintenance/metacode_apply.h"
#include "gui/app/long_run_dialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QListWidgetItem;
class QPushButton;

namespace torva::gui {

class f_metaco : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_metaco(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void mecoboxClick(QListWidgetItem* item);
    void OKBtnClick();
    void HelpBtnClick();

private:
    bool setUp_ = false;
    int mode_ = 0;
    std::optional<maintenance::ChosenDefinition> chosen_;

    QLabel* l_seldef;
    QListWidget* mecobox;
    QLineEdit* Edit1;
    QListWidget* ListBox2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QListWidget* ListBox1;     // hidden: the register's codes
    QListWidget* SG1;          // hidden: the data-file list
    QLineEdit* Edit2;          // hidden: the definition file
    QProgressBar* pb_progress; // shown while the definition is applied
};

} // namespace torva::gui
