#include "gui/app/editor_launcher.h"

#include "core/app/strings.h"
#include "core/app/work_file.h"
#include "core/text/text_file.h"
#include "gui/app/gui_interaction.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace torva::gui {

ResultViewer::ResultViewer(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName("ResultViewer");
    setWindowTitle(qs(str::ViewerTitle) + " - " + QFileInfo(path).fileName());
    setAttribute(Qt::WA_DeleteOnClose);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("ViewerText");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QString content;
    try {
        for (const auto& line : text::readLinesOrEmpty(path.toStdString())) {
            content += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
            content += '\n';
        }
    } catch (const std::exception& e) {
        content = QString::fromUtf8(e.what());
    }
    text_->setPlainText(content);
    auto* close = new QPushButton(qs(str::ViewerClose), this);
    close->setObjectName("ViewerClose");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(800, 600);
}

QString ResultViewer::text() const {
    return text_->toPlainText();
}

ResultViewer* showResultViewer(const std::string& path) {
    auto* viewer = new ResultViewer(QString::fromStdString(path));
    viewer->show();
    viewer->raise();
    return viewer;
}

void launchEditor(const ProjectState& state, const std::string& path) {
    const QString file = QString::fromStdString(path);
    for (const auto& candidate : editorCandidates(state)) {
        const QString program = QString::fromStdString(candidate);
        if (QFileInfo(program).fileName() == QLatin1String(kDesktopOpener)) {
            // The opener returns at once; a non-zero exit means no application took the file.
            auto* opener = new QProcess(qApp);
            QObject::connect(opener, &QProcess::finished, opener,
                             [opener, path](int code, QProcess::ExitStatus status) {
                                 if (code != 0 || status != QProcess::NormalExit)
                                     showResultViewer(path);
                                 opener->deleteLater();
                             });
            QObject::connect(opener, &QProcess::errorOccurred, opener,
                             [opener, path](QProcess::ProcessError error) {
                                 if (error == QProcess::FailedToStart) {
                                     showResultViewer(path);
                                     opener->deleteLater();
                                 }
                             });
            opener->setStandardInputFile(QProcess::nullDevice());
            opener->setStandardOutputFile(QProcess::nullDevice());
            opener->setStandardErrorFile(QProcess::nullDevice());
            opener->start(program, {file});
            return;
        }
        if (QProcess::startDetached(program, {file}))
            return;
    }
    showResultViewer(path);
}

} // namespace torva::gui
