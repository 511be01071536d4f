#pragma once
// Pieces the three linkage dialogs share: a code field that a double click empties, the
// sorted list of register codes, the blinking "Sequenzcode:" label, the layout of the two
// structure dialogs (choice, work panel and the column of buttons with the progress bar) and
// what a run's outcome means for the dialog.

#include "core/app/strings.h"
#include "core/linkage/engine.h"
#include "gui/app/gui_context.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QLayout;
class QPushButton;
class QRadioButton;

namespace torva::gui {

// A read-only field for one code; a double click asks to empty it.
class CodeSlot : public QLineEdit {
    Q_OBJECT
public:
    CodeSlot(QWidget* parent, const char* name) : QLineEdit(parent) {
        setObjectName(name);
        setReadOnly(true);
    }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        emit doubleClicked();
    }
};

// Fills a list with the codes of the register a linkage dialog offers, sorted case-blind;
// false (after the message of the given kind) when the register does not exist.
bool fillRegisterCodes(GuiContext& ctx, QListWidget* list, MessageKind missingKind);

// Every tick switches the label's font colour between black and red.
QTimer* startBlinking(QLabel* label);

// One radio button of a structure choice.
struct StructureButton {
    std::string radio; // its objectName
    str::Text caption;
    int number;
};

// The hidden panel in which the user picks a structure: the heading "Label1" above one radio
// button per structure; a click on one calls `chosen` with its number.
QWidget* makeStructureChoice(QWidget* parent, const char* name, str::Text heading,
                             const std::vector<StructureButton>& buttons,
                             std::vector<QRadioButton*>& radios,
                             const std::function<void(int)>& chosen);

// The work panel of a structure: the register's codes at the left, its fields at the right.
void placeBesideCodes(QWidget* panel, QListWidget* codes, QLayout* fields);

// The column at the right of the structure dialogs: "Weiter", "Abbruch", "Hilfe" and below
// them the vertical progress bar PB1.
struct RunColumn {
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QProgressBar* PB1;
};

// Creates the column and lays the dialog out: the choice and the work panel side by side
// (one of them is shown at a time), the column at the right.
RunColumn layOutStructureDialog(QDialog* dialog, QWidget* choice, QWidget* work);

// True when the dialog is to close after a run: the project has no data files, a coding file
// is missing, or the run was stopped.
bool runEndsDialog(const linkage::LinkageResult& result);

} // namespace torva::gui
