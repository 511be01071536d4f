#pragma once
// Opening a result: the external editor, else our own read-only viewer.

#include "core/app/project_state.h"

#include <QDialog>
#include <QString>

#include <string>

class QPlainTextEdit;

namespace torva::gui {

// Starts the first editor candidate that starts (each directly, with the file as its only
// argument, not waited for). When none starts, or the desktop's opener reports that it
// could not open the file, the result is shown in a ResultViewer.
void launchEditor(const ProjectState& state, const std::string& path);

// Read-only window with a monospaced font that shows a result file.
class ResultViewer : public QDialog {
    Q_OBJECT
public:
    explicit ResultViewer(const QString& path, QWidget* parent = nullptr);
    QString text() const;

private:
    QPlainTextEdit* text_;
};

// Opens a ResultViewer on the file (non-modal, deleted when closed).
ResultViewer* showResultViewer(const std::string& path);

} // namespace torva::gui
