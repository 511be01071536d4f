/*
 * Keeps a dialog responsive during a long computation that runs on the GUI thread. beginRun hands
 * the computation hooks that report progress, poll for a stop and open result files; each report
 * or poll may pump the event loop, so the window repaints and the stop button works. An
 * application-wide event filter swallows clicks and keys aimed at the dialog during a run, except
 * on the stop button and Escape. Closing or rejecting during a run only sets stopRequested_.
 * endRun, which follows each beginRun, removes the filter and then rejects the dialog if a stop
 * was asked for.
 */
#include "gui/app/long_run_dialog.h"

#include "gui/app/gui_interaction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace torva::gui {

namespace {

// A report that moves the bar is shown at once (at most a hundred times a run); the others, a
// new file name for the same percent, this often at the most.
constexpr qint64 DisplayIntervalMs = 40;

void setShownText(QWidget* w, const QString& text) {
    // Labels, line edits and plain text edits are filled; any other widget is left unchanged.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->setPlainText(text);
}

} // namespace

// While a run goes on, the dialog's controls take no clicks or keys: only the stop button
// does, and Escape, which the dialog takes as "Abbruch". Other windows (a question of the run)
// are not touched.
class LongRunDialog::InputGuard : public QObject {
public:
    explicit InputGuard(LongRunDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    // Returning true swallows the event. Keys other than Escape and the mouse, wheel, shortcut and
    // context menu events are checked further; every other event passes.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                return false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        // Only events for the dialog or its children are blocked, so other windows, such as a
        // question box of the run, still take input.
        if (!w || (w != dialog_ && !dialog_->isAncestorOf(w)))
            return false;
        QAbstractButton* stop = dialog_->stopButton_;
        // The stop button and its children keep their input; without a stop button, every such
        // event for the dialog is swallowed.
        return !(stop && (w == stop || stop->isAncestorOf(w)));
    }

private:
    LongRunDialog* dialog_;
};

void LongRunDialog::reject() {
    // Escape reaches here through QDialog. During a run it only asks for a stop, which the run
    // sees at its next keepGoing, and endRun then closes the dialog.
    if (running_) {
        stopRequested_ = true;
        return;
    }
    QDialog::reject();
}

void LongRunDialog::closeEvent(QCloseEvent* event) {
    if (running_) {
        stopRequested_ = true;
        // Ignoring the event keeps the window open until endRun.
        event->ignore();
        return;
    }
    FormDialog::closeEvent(event);
}

void LongRunDialog::showProgressIn(QProgressBar* bar, QWidget* text, bool onlyWhileRunning) {
    bar_ = bar;
    text_ = text;
    onlyWhileRunning_ = onlyWhileRunning;
    if (bar_) {
        // The bar always runs from 0 to 100, because reports are percentages.
        bar_->setRange(0, 100);
        bar_->setValue(0);
    }
}

void LongRunDialog::setStopButton(QAbstractButton* button) {
    stopButton_ = button;
}

RunHooks LongRunDialog::beginRun() {
    running_ = true;
    // Reset so that a stop from an earlier run does not end this one at once.
    stopRequested_ = false;
    reportPending_ = false;
    shownPercent_ = 0;
    item_.clear();
    // Invalidated so that the first keepAlive of the run shows and pumps at once.
    sinceShown_.invalidate();
    if (bar_)
        bar_->setValue(0);
    if (onlyWhileRunning_) {
        for (QWidget* w : {static_cast<QWidget*>(bar_), text_.data()})
            if (w)
                w->show();
    }
    // Created once and reused; it is a child of the dialog, so it is deleted with it.
    if (!guard_)
        guard_ = new InputGuard(this);
    // Installed on the whole application, since clicks and keys go to the child widgets, not to
    // the dialog itself.
    qApp->installEventFilter(guard_);
    setCursor(Qt::BusyCursor);
    // The stop button keeps the arrow, as the one control that still takes clicks.
    if (stopButton_)
        stopButton_->setCursor(Qt::ArrowCursor);

    RunHooks hooks;
    hooks.onProgress = [this](int percent, std::string_view item) { report(percent, qs(item)); };
    // A poll pumps events only when DisplayIntervalMs have passed since the last pump, so frequent
    // polls cost little.
    hooks.keepGoing = [this] {
        keepAlive(false);
        return !stopRequested_;
    };
    hooks.openEditor = [this](const std::filesystem::path& workFile) {
        ctx_.openInEditor(workFile.string());
    };
    return hooks;
}

void LongRunDialog::endRun() {
    // A report still waiting behind the interval is shown before the bar and the text may be
    // hidden.
    showReport();
    if (onlyWhileRunning_) {
        for (QWidget* w : {static_cast<QWidget*>(bar_), text_.data()})
            if (w)
                w->hide();
    }
    qApp->removeEventFilter(guard_);
    unsetCursor();
    if (stopButton_)
        stopButton_->unsetCursor();
    running_ = false;
    // The stop takes effect only now, after the filter is gone and running_ is false; a dialog
    // that is no longer visible is not rejected.
    if (stopRequested_ && isVisible())
        QDialog::reject();
}

void LongRunDialog::report(int percent, const QString& item) {
    // The report is compared with the shown percent, not the last reported one. For example, with
    // 41 shown, a report of 41 with a new file name waits for the interval, while a report of 42
    // shows at once.
    const bool moves = percent != shownPercent_;
    percent_ = percent;
    if (!item.isEmpty()) // the end of a run names nothing new: the last item stays
        item_ = item;
    reportPending_ = true;
    keepAlive(moves);
    // Emitted for every report, including those not yet shown.
    emit progressReported(percent, item);
}

void LongRunDialog::keepAlive(bool now) {
    if (!now && sinceShown_.isValid() && sinceShown_.elapsed() < DisplayIntervalMs)
        return;
    showReport();
    // Repaints and delivers the stop button's click; meanwhile the filter blocks other input to
    // the dialog.
    QApplication::processEvents();
    sinceShown_.restart();
}

void LongRunDialog::showReport() {
    // Nothing new since the last show: the bar and the text are left as they are.
    if (!reportPending_)
        return;
    reportPending_ = false;
    shownPercent_ = percent_;
    if (bar_)
        bar_->setValue(percent_);
    if (text_ && !item_.isEmpty())
        setShownText(text_, item_);
}

} // namespace torva::gui
