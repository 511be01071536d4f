#pragma once
// The import of a REFI-QDA archive as a new project (menu "Projekt"): the archive file
// (chosen with a file dialog), the name of the new project, a progress bar, "Importieren"
// and "Abbruch".

#include "gui/app/gui_context.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class f_qdpximp : public QDialog {
    Q_OBJECT
public:
    explicit f_qdpximp(GuiContext& ctx, QWidget* parent = nullptr);

    // Presets the archive (the program was started on it); its name is the proposed project.
    void setArchive(const QString& path);

    void b_chooseClick();
    void b_okClick();

private:
    GuiContext& ctx_;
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
