#pragma once
// A dialog that runs a long analysis over the data files of the project. While the run goes
// on, closing the window or "Abbruch" does not close the dialog: they ask the run to stop,
// which the run sees when it keeps the window alive between two data files.

#include "gui/app/form_dialog.h"

#include <QEventLoop>

class QCloseEvent;

namespace torva::gui {

class LongRunDialog : public FormDialog {
    Q_OBJECT
public:
    using FormDialog::FormDialog;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

    // Runs `run` with the dialog marked running.
    template <typename Run> void whileRunning(Run&& run) {
        running_ = true;
        stopRequested_ = false;
        struct Done {
            bool& running;
            ~Done() { running = false; }
        } done{running_};
        run();
    }

    // Between two data files: handles the window's events; false once the user asked the
    // run to stop.
    bool keepAlive(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

private:
    bool running_ = false;
    bool stopRequested_ = false;
};

} // namespace torva::gui
