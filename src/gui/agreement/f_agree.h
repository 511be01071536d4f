#pragma once
// The intercoder agreement dialog: the user names the second coder's code directory, the
// overlap a segment needs to count as matched and, if wanted, a catalogue whose codes alone
// are compared; OK compares every data file of the project while a progress bar shows the
// file at work, then opens the listing.

#include "gui/app/gui_context.h"
#include "gui/app/long_run_dialog.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace torva::gui {

class f_agree : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_agree(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void b_browseClick();
    void b_okClick();
    void b_helpClick();

private:
    QLineEdit* e_other;
    QPushButton* b_browse;
    QSpinBox* se_overlap;
    QComboBox* cb_catalogue;
    QLineEdit* Edit2;
    QProgressBar* Gauge;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QPushButton* b_help;
};

} // namespace torva::gui
