/*
 * Calls FormShow on the first show only, after QDialog has handled the event; later shows leave
 * the filled dialog as it is.
 */
#include "gui/app/form_dialog.h"

#include <QShowEvent>

namespace torva::gui {

void FormDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        ctx_.guarded([this] { FormShow(); });
    }
}

} // namespace torva::gui
