#pragma once
// The interaction of a dialog with a progress display: messages and questions go to the
// program's interaction, progress moves the dialog's bar and names the item at work.

#include "core/app/interaction.h"
#include "gui/app/gui_interaction.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace torva::gui {

class ProgressInteraction : public Interaction {
public:
    ProgressInteraction(Interaction& inner, QProgressBar* bar, QLabel* item)
        : inner_(inner), bar_(bar), item_(item) {}
    void inform(MessageKind kind, std::string_view text) override { inner_.inform(kind, text); }
    bool ask(std::string_view title, std::string_view text) override {
        return inner_.ask(title, text);
    }
    void progress(int percent, std::string_view item) override {
        bar_->setValue(percent);
        item_->setText(qs(item));
        inner_.progress(percent, item);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    Interaction& inner_;
    QProgressBar* bar_;
    QLabel* item_;
};

} // namespace torva::gui
