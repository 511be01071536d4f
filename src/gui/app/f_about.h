#pragma once
// The about box: the text of about.txt in the program directory.

#include "gui/app/form_dialog.h"

class QPlainTextEdit;

namespace torva::gui {

class f_About : public FormDialog {
    Q_OBJECT
public:
    explicit f_About(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;

private:
    QPlainTextEdit* Memo1;
};

} // namespace torva::gui
