#pragma once
// Opening a result: the external editor, else our own read-only viewer.

#include "core/app/project_state.h"

#include <QDialog>
#include <QString>

#include <string>

class QLabel;
class QLineEdit;

namespace torva::gui {

// Starts the first editor candidate that starts (each directly, with the file as its only
// argument, not waited for). When none starts, or the desktop's opener reports that it
// could not open the file, the result is shown in a ResultViewer.
void launchEditor(const ProjectState& state, const std::string& path);

class PagedTextView;

// Read-only window with a monospaced font that shows a result file of any size: the lines
// are read from disk as they come on the screen. A search field finds a text from the line
// after the cursor on.
class ResultViewer : public QDialog {
    Q_OBJECT
public:
    explicit ResultViewer(const QString& path, QWidget* parent = nullptr);
    // The whole text, one "\n" after each line (small files; tests).
    QString text() const;
    // The view; nothing when the file could not be read.
    PagedTextView* view() const { return view_; }
    // Searches the text of the search field; false (and says so) when it is not found.
    bool findNext();

private:
    void showLineCount();

    PagedTextView* view_ = nullptr;
    QLineEdit* find_;
    QLabel* status_;
};

// Opens a ResultViewer on the file (non-modal, deleted when closed).
ResultViewer* showResultViewer(const std::string& path);

// Closes every result viewer: they end with the program's main window.
void closeResultViewers();

} // namespace torva::gui
