#pragma once
// Inserting multiple codes: a base code and up to three further codes are chosen from the
// register (or typed), and every segment of the base code gets the further codes in all
// coding files of the project.

#include "gui/app/long_run_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class f_multco : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_multco(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void mc_BoxClick(QListWidgetItem* item);
    void b_beispielClick();
    void entryb_okClick();
    void entryb_cancelClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void colourFields();

    bool example_ = false;

    QWidget* p_entry;
    QLabel* Label1;
    QLineEdit* e_codeentry;
    QListWidget* mc_Box;
    QLineEdit* mult1_e;
    QLineEdit* mult2_e;
    QLineEdit* mult3_e;
    QPushButton* entryb_ok;
    QPushButton* entryb_cancel;
    QPushButton* b_beispiel;
    QPushButton* b_cancel;
    QProgressBar* pb_progress; // shown while the codes are added
};

} // namespace torva::gui
