#pragma once
// Reconstructing the code register from the coding files of a chosen data-file list; the
// configuration file is rewritten in its 11-line form on the way.

#include "gui/app/gui_context.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace torva::gui {

class FMCrek : public QDialog {
    Q_OBJECT
public:
    explicit FMCrek(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow();
    void flbClick(QListWidgetItem* item);
    void bb_OKClick();
    void bb_HelpClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    GuiContext& ctx_;
    bool shown_ = false;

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
