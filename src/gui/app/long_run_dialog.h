#pragma once
// A dialog that runs over the data files of the project. While a run goes on, the window is
// repainted and can be moved, and its controls take no input except the stop button; closing
// the window, the stop button ("Abbruch") or Escape do not close the dialog: they ask the run
// to stop, which the run sees before its next data file. The dialog stays until the run has
// ended and closes then. A step that must not be interrupted says so in the progress text and
// is waited for.

#include "core/app/run_hooks.h"
#include "gui/app/form_dialog.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QCloseEvent;
class QProgressBar;

namespace torva::gui {

class LongRunDialog : public FormDialog {
    Q_OBJECT
public:
    using FormDialog::FormDialog;

    bool isRunning() const { return running_; }

signals:
    // Every progress report of a run, as it comes, after the display has taken it (it shows
    // a moving bar at once, a new item a few times a second).
    void progressReported(int percent, const QString& item);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

    // Where a run shows its progress: the bar (0 to 100) and the text of the item at work (a
    // QLabel, QLineEdit or QPlainTextEdit); either may be null. With `onlyWhileRunning` both
    // are shown when a run starts and hidden when it ends.
    void showProgressIn(QProgressBar* bar, QWidget* text, bool onlyWhileRunning = false);
    // The button that stays usable during a run: it asks the run to stop.
    void setStopButton(QAbstractButton* button);

    // Runs `run(hooks)` (the core call and what the dialog makes of its outcome) with the
    // dialog marked running; anything unexpected is shown as an error box. A stop asked for
    // meanwhile closes the dialog once `run` has returned, unless `run` closed it itself.
    template <typename Run> void runLong(Run&& run) {
        if (running_)
            return;
        const RunHooks hooks = beginRun();
        ctx_.guarded([&] { run(hooks); });
        endRun();
    }

private:
    class InputGuard;

    RunHooks beginRun();
    void endRun();
    void report(int percent, const QString& item);
    // Shows the last report and handles the window's events: `now`, or when a while has
    // passed since the last time.
    void keepAlive(bool now);
    void showReport();

    bool running_ = false;
    bool stopRequested_ = false;
    QPointer<QProgressBar> bar_;
    QPointer<QWidget> text_;
    bool onlyWhileRunning_ = false;
    QPointer<QAbstractButton> stopButton_;
    InputGuard* guard_ = nullptr;
    QElapsedTimer sinceShown_;
    int percent_ = 0;
    int shownPercent_ = 0;
    QString item_;
    bool reportPending_ = false;
};

} // namespace torva::gui
