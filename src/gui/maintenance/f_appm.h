#pragma once
// Undoing a metacode replacement: the backup sets are listed by their metacode with date and
// time, and OK writes the chosen set's backups back as the coding files.

#include "core/maintenance/metacode_apply.h"
#include "gui/app/long_run_dialog.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class f_appm : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_appm(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void ListBox1Click();
    void OKBtnClick();
    void b_helpClick();

private:
    std::vector<maintenance::MetacodeSet> sets_;
    int chosen_ = -1;

    QLabel* Label2;
    QListWidget* ListBox1;
    QComboBox* cbox;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLabel* Label3;
    QLineEdit* e_dat;
    QLabel* Label4;
    QLineEdit* e_zeit;
    QListWidget* ListBox2;
    QPushButton* OKBtn;
    QPushButton* BitBtn2;
    QPushButton* b_help;
    QProgressBar* pb_progress; // shown while the set is written back
};

} // namespace torva::gui
