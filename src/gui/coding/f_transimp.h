#pragma once
// "Werkzeuge" > "Transkript mit Zeitmarken importieren…": the subtitle file (chosen with a file
// dialog), the recording of the current project it belongs to, the transcript's name (empty:
// the recording's name), "Importieren" and "Abbruch".

#include "gui/app/form_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace torva::gui {

class f_transimp : public FormDialog {
    Q_OBJECT
public:
    explicit f_transimp(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void b_chooseClick();
    void b_okClick();

private:
    QLabel* l_file;
    QLineEdit* e_file;
    QPushButton* b_choose;
    QLabel* l_recording;
    QComboBox* cb_recording;
    QLabel* l_name;
    QLineEdit* e_name;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

} // namespace torva::gui
