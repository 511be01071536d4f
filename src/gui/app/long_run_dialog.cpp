#include "gui/app/long_run_dialog.h"

#include <QApplication>
#include <QCloseEvent>

namespace torva::gui {

void LongRunDialog::reject() {
    if (running_) {
        stopRequested_ = true;
        return;
    }
    QDialog::reject();
}

void LongRunDialog::closeEvent(QCloseEvent* event) {
    if (running_) {
        stopRequested_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool LongRunDialog::keepAlive(QEventLoop::ProcessEventsFlags flags) {
    QApplication::processEvents(flags);
    return !stopRequested_;
}

} // namespace torva::gui
