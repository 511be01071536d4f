#pragma once
// The intercoder agreement dialog: the user names the second coder's code directory, the
// overlap a segment needs to count as matched and, if wanted, a catalogue whose codes alone
// are compared; OK compares every data file of the project while a progress bar shows the
// file at work, then opens the listing and shows the agreement per code with its chart.

#include "core/agreement/agreement_run.h"
#include "gui/app/gui_context.h"
#include "gui/app/long_run_dialog.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace torva::gui {

class f_agree : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_agree(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void b_browseClick();
    void b_okClick();
    void b_helpClick();
    void b_chartClick();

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
    QTableWidget* SG;     // the agreement per code of the last run
    QPushButton* b_chart; // its chart
    std::optional<agreement::AgreementReport> report_;
};

} // namespace torva::gui
