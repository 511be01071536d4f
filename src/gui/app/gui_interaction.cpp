/*
 * Converts between core's UTF-8 strings and QString. It implements Interaction with modal
 * QMessageBox dialogs over the parent widget, or over the active window when that parent is unset
 * or already deleted. ask is question reduced to a yes-or-no answer.
 */
#include "gui/app/gui_interaction.h"

#include "core/app/strings.h"
#include "core/text/strings_util.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace torva::gui {

QString qs(std::string_view text) {
    std::string lf = text::crToLf(text);
    // The explicit length is taken from the converted string, so the text needs no terminating
    // null.
    return QString::fromUtf8(lf.data(), static_cast<qsizetype>(lf.size()));
}

std::string us(const QString& text) {
    return text.toUtf8().toStdString();
}

void GuiInteraction::inform(MessageKind kind, std::string_view text) {
    // QPointer turns null once the parent widget is deleted, so a box never gets a dangling
    // parent; the active window is taken instead, and it may itself be null.
    QMessageBox box(parent_ ? parent_.data() : QApplication::activeWindow());
    box.setObjectName("MessageBox");
    switch (kind) {
    case MessageKind::Message:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(qs(str::AppTitle));
        break;
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(qs(str::WarningTitle));
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(qs(str::InformationTitle));
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(qs(str::ErrorTitle));
        break;
    }
    box.setText(qs(text));
    // The single button only confirms: exec blocks until it is pressed or the box is closed, and
    // nothing is returned either way.
    box.addButton(qs(str::Ok), QMessageBox::AcceptRole);
    box.exec();
}

bool GuiInteraction::ask(std::string_view title, std::string_view text) {
    // No and a box closed without an answer both count as false.
    return question(title, text) == Reply::Yes;
}

Reply GuiInteraction::question(std::string_view title, std::string_view text) {
    QMessageBox box(parent_ ? parent_.data() : QApplication::activeWindow());
    box.setObjectName("QuestionBox");
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(qs(title));
    box.setText(qs(text));
    QPushButton* yes = box.addButton(qs(str::Yes), QMessageBox::YesRole);
    QPushButton* no = box.addButton(qs(str::No), QMessageBox::NoRole);
    // Escape and the window's close button press this invisible one: no answer given.
    QPushButton* closed = box.addButton(QString(), QMessageBox::RejectRole);
    closed->setObjectName("QuestionClosed");
    closed->hide();
    // Enter without a choice presses No.
    box.setDefaultButton(no);
    box.setEscapeButton(closed);
    box.exec();
    // After Escape or closing the window, clickedButton is the hidden button, so that case yields
    // Reply::None rather than No.
    if (box.clickedButton() == yes)
        return Reply::Yes;
    return box.clickedButton() == no ? Reply::No : Reply::None;
}

} // namespace torva::gui
