#pragma once
// The export of the current project as a REFI-QDA archive (menu "Projekt"): the archive file
// (chosen with a file dialog), a progress bar, "Exportieren" and "Abbruch".

#include "gui/app/long_run_dialog.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class f_qdpxexp : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_qdpxexp(GuiContext& ctx, QWidget* parent = nullptr);

    // The current project and the archive proposed for it (its name in the result directory).
    void FormShow() override;
    void b_chooseClick();
    void b_okClick();

private:
    QLabel* l_project;
    QLabel* l_file;
    QLineEdit* e_file;
    QPushButton* b_choose;
    QProgressBar* pb_progress;
    QLabel* l_item;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

} // namespace torva::gui
