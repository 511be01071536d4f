/*
 * Opens a result file: launchEditor tries each editor candidate in turn and falls back to
 * ResultViewer, a dialog over a PagedTextView with a search field and a line-count status. A
 * candidate whose file name is the desktop opener is started as a watched QProcess, so that a
 * non-zero exit or a failed start can still bring up the viewer. Any other candidate is started
 * detached and counts as done once it starts. Viewers delete themselves when closed, and
 * closeResultViewers finds them among the top-level widgets.
 */
#include "gui/app/editor_launcher.h"

#include "core/app/strings.h"
#include "core/app/work_file.h"
#include "gui/app/gui_interaction.h"
#include "gui/app/paged_text_view.h"
#include "gui/app/widgets.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QProcess>
#include <QVBoxLayout>

namespace torva::gui {

ResultViewer::ResultViewer(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName("ResultViewer");
    setWindowTitle(qs(str::ViewerTitle) + " - " + QFileInfo(path).fileName());
    // The dialog deletes itself on close, so the pointer that showResultViewer returns is only
    // good until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    // A file that cannot be opened leaves view_ null and puts the failure text where the view
    // would be; the methods below check view_ for that case.
    try {
        view_ = new PagedTextView(std::filesystem::path(path.toStdString()), this);
        layout->addWidget(view_, 1);
    } catch (const std::exception& e) {
        auto* error =
            makeNamed<QLabel>("ViewerError", QString::fromUtf8(failureText(e).c_str()), this);
        error->setWordWrap(true);
        layout->addWidget(error, 1);
    }
    find_ = makeEdit(this, "ViewerFind");
    // Enter in the search field finds the next line; it never closes the viewer.
    auto* findButton = makeButton(this, "ViewerFindNext", str::ViewerFind);
    status_ = makeLabel(this, "ViewerStatus", {});
    auto* close = makeButton(this, "ViewerClose", str::ViewerClose);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(findButton, &QPushButton::clicked, this, &ResultViewer::findNext);
    connect(find_, &QLineEdit::returnPressed, this, &ResultViewer::findNext);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(find_, 1);
    buttons->addWidget(findButton);
    buttons->addWidget(status_, 1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Only with a view does the status follow the line count; without one the search controls are
    // switched off.
    if (view_) {
        connect(view_, &PagedTextView::linesChanged, this, &ResultViewer::showLineCount);
        showLineCount();
    } else {
        find_->setEnabled(false);
        findButton->setEnabled(false);
    }
    resize(800, 600);
}

// Only called when view_ exists: shows the lines known so far, with the reading note added while
// the view has not yet indexed the whole file.
void ResultViewer::showLineCount() {
    status_->setText(QString::number(view_->lineCount()) + qs(str::ViewerLines) +
                     (view_->indexed() ? QString() : qs(str::ViewerReading)));
}

// An empty search field finds nothing and leaves the status as it is. On a hit the status is
// refreshed and the focus moves to the view, so the found line shows; on a miss the status names
// the text searched for.
bool ResultViewer::findNext() {
    if (!view_ || find_->text().isEmpty())
        return false;
    if (view_->findNext(find_->text())) {
        showLineCount();
        view_->setFocus();
        return true;
    }
    status_->setText(qs(str::ViewerNotFound) + find_->text());
    return false;
}

QString ResultViewer::text() const {
    return view_ ? view_->text() : QString();
}

ResultViewer* showResultViewer(const std::string& path) {
    // No parent: the viewer is a top-level window, which is how closeResultViewers finds it.
    auto* viewer = new ResultViewer(QString::fromStdString(path));
    viewer->show();
    viewer->raise();
    return viewer;
}

void closeResultViewers() {
    // qobject_cast picks the viewers out of all top-level windows; closing one deletes it through
    // WA_DeleteOnClose.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<ResultViewer*>(w))
            viewer->close();
}

void launchEditor(const ProjectState& state, const std::string& path) {
    const QString file = QString::fromStdString(path);
    for (const auto& candidate : editorCandidates(state)) {
        const QString program = QString::fromStdString(candidate);
        // Matched by file name only, so the opener is recognised whatever directory the candidate
        // names.
        if (QFileInfo(program).fileName() == QLatin1String(kDesktopOpener)) {
            // The opener returns at once; a non-zero exit means no application took the file.
            auto* opener = new QProcess(qApp);
            QObject::connect(opener, &QProcess::finished, opener,
                             [opener, path](int code, QProcess::ExitStatus status) {
                                 // A crash counts as a failure just as a non-zero code does;
                                 // either way the viewer opens.
                                 if (code != 0 || status != QProcess::NormalExit)
                                     showResultViewer(path);
                                 opener->deleteLater();
                             });
            QObject::connect(opener, &QProcess::errorOccurred, opener,
                             [opener, path](QProcess::ProcessError error) {
                                 // Only a failed start is handled here: no finished signal follows
                                 // it, so this handler must show the viewer and delete the process
                                 // itself.
                                 if (error == QProcess::FailedToStart) {
                                     showResultViewer(path);
                                     opener->deleteLater();
                                 }
                             });
            // All three channels go to the null device, so the opener's output is neither buffered
            // nor shown.
            opener->setStandardInputFile(QProcess::nullDevice());
            opener->setStandardOutputFile(QProcess::nullDevice());
            opener->setStandardErrorFile(QProcess::nullDevice());
            // Returns at once: the opener's outcome arrives later through the handlers above, and
            // no further candidate is tried.
            opener->start(program, {file});
            return;
        }
        // A detached start that succeeds ends the search; what the editor then does with the file
        // is not watched.
        if (QProcess::startDetached(program, {file}))
            return;
    }
    // Reached when there is no candidate or none of them could be started.
    showResultViewer(path);
}

} // namespace torva::gui
