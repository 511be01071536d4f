#pragma once
// Reconstructing the code register from the coding files of a chosen data-file list; the
// configuration file is rewritten in its 11-line form on the way.

#include "gui/app/long_run_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace torva::gui {

class f_MCrek : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_MCrek(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void flbClick(QListWidgetItem* item);
    void bb_OKClick();
    void bb_HelpClick();

private:
    QLabel* Label2;
    QListWidget* flb;
    QLineEdit* Edit1;
    QListWidget* ListBox1;
    QLabel* progress;
    QPushButton* bb_OK;
    QPushButton* bb_Cancel;
    QPushButton* bb_Help;
};

} // namespace torva::gui
