#pragma once
// The import of a REFI-QDA archive as a new project (menu "Projekt"): the archive file
// (chosen with a file dialog), the name of the new project, a progress bar, "Importieren"
// and "Abbruch".

#include "gui/app/long_run_dialog.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class f_qdpximp : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_qdpximp(GuiContext& ctx, QWidget* parent = nullptr);

    // The archive to import, as if chosen with "..." (the program started with a .qdpx file):
    // its name becomes the proposed project name while none is typed.
    void setArchive(const QString& path);

    void FormShow() override;
    void b_chooseClick();
    void b_okClick();

private:
    QLabel* l_file;
    QLineEdit* e_file;
    QPushButton* b_choose;
    QLabel* l_name;
    QLineEdit* e_name;
    QProgressBar* pb_progress;
    QLabel* l_item;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

} // namespace torva::gui
