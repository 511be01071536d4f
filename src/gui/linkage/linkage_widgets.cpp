/*
 * Builds the widgets the linkage dialogs share and says what a run's result means for them.
 * fillRegisterCodes loads the register into a list, and makeStructureChoice builds a hidden radio
 * panel whose clicks report a structure number. layOutStructureDialog places that panel, a work
 * panel and a button column with a hidden progress bar side by side, while placeBesideCodes lays
 * out the work panel itself. startBlinking parents its timer to the label, so the timer is
 * destroyed with the label.
 */
#include "gui/linkage/linkage_widgets.h"

#include "core/app/strings_linkage.h"
#include "core/text/collation.h"
#include "gui/app/widgets.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace torva::gui {

bool fillRegisterCodes(GuiContext& ctx, QListWidget* list, MessageKind missingKind) {
    // The list is emptied first, so on a missing register it is left empty and the caller gets
    // false after the message.
    list->clear();
    auto codes = linkage::registerCodes(ctx.project());
    if (!codes) {
        ctx.ui().inform(missingKind, str::LinkNoRegister);
        return false;
    }
    text::sortCaseBlind(*codes);
    setListTexts(list, *codes);
    return true;
}

QTimer* startBlinking(QLabel* label) {
    auto* timer = new QTimer(label);
    timer->setObjectName("Timer1");
    QObject::connect(timer, &QTimer::timeout, label, [label] {
        // The current colour is kept in the dynamic property "red". A label that never had it
        // reads false, so the first tick turns it red and every second tick turns it back to
        // black.
        const bool red = label->property("red").toBool();
        label->setProperty("red", !red);
        label->setStyleSheet(red ? "color: black" : "color: red");
    });
    // One tick every 500 ms, so a full red-black cycle takes one second.
    timer->start(500);
    return timer;
}

QWidget* makeStructureChoice(QWidget* parent, const char* name, str::Text heading,
                             const std::vector<StructureButton>& buttons,
                             std::vector<QRadioButton*>& radios,
                             const std::function<void(int)>& chosen) {
    QWidget* panel = makePanel(parent, name);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(makeLabel(panel, "Label1", heading));
    for (const auto& b : buttons) {
        QRadioButton* radio = makeRadio(panel, b.radio.c_str(), b.caption);
        layout->addWidget(radio);
        // The buttons are appended to radios in the order of `buttons`, after whatever radios
        // already holds.
        radios.push_back(radio);
        // `chosen` is copied into the lambda, so the caller's function object need not outlive
        // this call. The connection's context is `parent`, so it ends when the parent is
        // destroyed.
        QObject::connect(radio, &QRadioButton::clicked, parent,
                         [chosen, n = b.number] { chosen(n); });
    }
    // The panel starts hidden; the caller decides when it appears.
    panel->hide();
    return panel;
}

void placeBesideCodes(QWidget* panel, QListWidget* codes, QLayout* fields) {
    auto* layout = new QHBoxLayout(panel);
    // With stretch 1 against 2, the fields get two thirds of the width and the code list one
    // third.
    layout->addWidget(codes, 1);
    layout->addLayout(fields, 2);
}

RunColumn layOutStructureDialog(QDialog* dialog, QWidget* choice, QWidget* work) {
    RunColumn c{};
    c.OKBtn = makeButton(dialog, "OKBtn", str::Next);
    c.CancelBtn = makeButton(dialog, "CancelBtn", str::Cancel);
    c.HelpBtn = makeButton(dialog, "HelpBtn", str::Help);
    c.PB1 = makeProgressBar(dialog, "PB1");
    c.PB1->setOrientation(Qt::Vertical);
    c.PB1->hide(); // shown while a run goes on
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(c.OKBtn);
    buttons->addWidget(c.CancelBtn);
    buttons->addWidget(c.HelpBtn);
    // The progress bar takes the column's stretch, so it fills the height below the three buttons.
    buttons->addWidget(c.PB1, 1);
    auto* layout = new QHBoxLayout(dialog);
    layout->addWidget(choice, 1);
    layout->addWidget(work, 1);
    layout->addLayout(buttons);
    return c;
}

// Any other outcome leaves the dialog open for another run.
bool runEndsDialog(const linkage::LinkageResult& result) {
    return result.outcome == linkage::LinkageOutcome::NoDataFiles ||
           result.outcome == linkage::LinkageOutcome::MissingCodingFile ||
           result.outcome == linkage::LinkageOutcome::Stopped;
}

} // namespace torva::gui
