#pragma once
// The about box: the text of about.txt in the program directory.

#include "gui/app/gui_context.h"

#include <QDialog>

class QPlainTextEdit;

namespace torva::gui {

class f_About : public QDialog {
    Q_OBJECT
public:
    explicit f_About(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    GuiContext& ctx_;
    bool shown_ = false;
    QPlainTextEdit* Memo1;
};

} // namespace torva::gui
