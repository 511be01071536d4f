#pragma once
// Pieces the three linkage dialogs share: a code field that a double click empties, the
// sorted list of register codes, the blinking "Sequenzcode:" label and the run's hooks.

#include "core/linkage/engine.h"
#include "gui/app/gui_context.h"
#include "gui/app/sorted_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>

#include <string>
#include <vector>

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

// A list box for the register's codes: sorted case-blind, no sorting by Qt.
QListWidget* makeCodeList(QWidget* parent, const char* name);
// Fills it with the codes of the register a linkage dialog offers; false (after the message
// of the given kind) when the register does not exist.
bool fillRegisterCodes(GuiContext& ctx, QListWidget* list, MessageKind missingKind);

// Every tick switches the label's font colour between black and red.
QTimer* startBlinking(QLabel* label);

// Hooks that move the progress bar and keep the window alive between files, and send the
// work file to the editor.
linkage::LinkageHooks runHooks(GuiContext& ctx, QProgressBar* bar);

} // namespace torva::gui
