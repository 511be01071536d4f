#pragma once
// The dialog of a menu command: its FormShow fills it once, when it is first shown (the
// command has set the mode number and the presets by then); anything unexpected that escapes
// FormShow is shown as an error box.

#include "gui/app/gui_context.h"

#include <QDialog>

class QShowEvent;

namespace torva::gui {

class FormDialog : public QDialog {
    Q_OBJECT
public:
    FormDialog(GuiContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {}

    virtual void FormShow() = 0;

protected:
    void showEvent(QShowEvent* event) override;

    GuiContext& ctx_;

private:
    bool shown_ = false;
};

} // namespace torva::gui
