#pragma once
// The export of the current project as a REFI-QDA archive (menu "Projekt"): the archive file
// (chosen with a file dialog), a progress bar, "Exportieren" and "Abbruch".

#include "gui/app/gui_context.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class f_qdpxexp : public QDialog {
    Q_OBJECT
public:
    explicit f_qdpxexp(GuiContext& ctx, QWidget* parent = nullptr);

    void b_chooseClick();
    void b_okClick();

private:
    GuiContext& ctx_;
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
