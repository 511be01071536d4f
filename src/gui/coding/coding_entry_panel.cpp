/*
 * Builds the "Codieren" group box and carries a typed segment into the coding file. The
 * constructor creates the two position fields, the register list and three code fields, and starts
 * hidden. Callers fill the positions with setFrom and setTo, and the list with setRegisterCodes.
 * csaveBtnClick reads from(), to() and codes() and hands them to coding::saveSegment. Only when
 * that reports Saved does it emit segmentSaved and hide. model_ is a const reference used here
 * only for the coding file's path, so the model must outlive the panel.
 */
#include "gui/coding/coding_entry_panel.h"

#include "core/app/strings_workspace.h"
#include "core/coding/coding_file.h"
#include "gui/app/gui_context.h"
#include "gui/app/widgets.h"
#include "gui/coding/workspace_keys.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>

namespace torva::gui {

CodingEntryPanel::CodingEntryPanel(GuiContext& ctx, const coding::WorkspaceModel& model,
                                   QWidget* parent)
    : QGroupBox(qs(str::CodingEntry), parent), ctx_(ctx), model_(model) {
    setObjectName("Codieren");
    lvon = makeLabel(this, "lvon", str::LabelFrom);
    evon = makeEdit(this, "evon", 10);
    evon->setMaximumWidth(110);
    lbis = makeLabel(this, "lbis", str::LabelTo);
    ebis = makeEdit(this, "ebis", 10);
    ebis->setMaximumWidth(110);
    mcbox = new QListWidget(this);
    mcbox->setObjectName("mcbox");
    mcbox->setContextMenuPolicy(Qt::CustomContextMenu);
    mcbox->setToolTip(qs(str::RegisterCodes));
    ecod1 = makeEdit(this, "ecod1", 60);
    ecod2 = makeEdit(this, "ecod2", 60);
    ecod3 = makeEdit(this, "ecod3", 60);
    csaveBtn = makeButton(this, "csaveBtn", str::Save);
    ccancBtn = makeButton(this, "ccancBtn", str::Cancel);
    clearBtn = makeButton(this, "clearBtn", str::ClearEntries);

    auto* g = new QGridLayout(this);
    auto* positions = new QHBoxLayout;
    positions->addWidget(lvon);
    positions->addWidget(evon);
    positions->addSpacing(12);
    positions->addWidget(lbis);
    positions->addWidget(ebis);
    positions->addStretch();
    g->addLayout(positions, 0, 0, 1, 2);
    g->addWidget(mcbox, 1, 0, 4, 1);
    g->addWidget(ecod1, 1, 1);
    g->addWidget(ecod2, 2, 1);
    g->addWidget(ecod3, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(csaveBtn);
    buttons->addWidget(clearBtn);
    buttons->addWidget(ccancBtn);
    g->addLayout(buttons, 4, 1, Qt::AlignBottom);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);

    // All five fields get this panel's event filter, so a double click empties any of them. Enter
    // in any field saves, the same as the button.
    for (QLineEdit* e : fields()) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::returnPressed, this, &CodingEntryPanel::csaveBtnClick);
    }
    connect(csaveBtn, &QPushButton::clicked, this, &CodingEntryPanel::csaveBtnClick);
    connect(clearBtn, &QPushButton::clicked, this, &CodingEntryPanel::clearBtnClick);
    connect(ccancBtn, &QPushButton::clicked, this, &CodingEntryPanel::ccancBtnClick);
    connect(mcbox, &QListWidget::itemClicked, this, &CodingEntryPanel::mcboxClick);
    connect(mcbox, &QWidget::customContextMenuRequested, this, &CodingEntryPanel::mcboxRightClick);
    // Shown by the position buttons and "Code".
    hide();
}

std::string CodingEntryPanel::from() const {
    return us(evon->text());
}

std::string CodingEntryPanel::to() const {
    return us(ebis->text());
}

void CodingEntryPanel::setFrom(std::string_view position) {
    evon->setText(qs(position));
}

void CodingEntryPanel::setTo(std::string_view position) {
    ebis->setText(qs(position));
}

void CodingEntryPanel::focusPosition(bool start) {
    (start ? evon : ebis)->setFocus();
}

void CodingEntryPanel::focusCodes() {
    ecod1->setFocus();
}

std::array<std::string, 3> CodingEntryPanel::codes() const {
    return {us(ecod1->text()), us(ecod2->text()), us(ecod3->text())};
}

void CodingEntryPanel::setRegisterCodes(std::vector<std::string> codes) {
    codes_ = std::move(codes);
    relistCodes();
}

void CodingEntryPanel::relistCodes() {
    setListTexts(mcbox, codes_);
}

void CodingEntryPanel::installKeys(QWidget* workspace) {
    addWorkspaceKey(workspace, QKeySequence(Qt::CTRL | Qt::Key_S), csaveBtn, str::TipSave);
}

void CodingEntryPanel::csaveBtnClick() {
    // The cursor goes back to the first code field first, so after a refused save it sits ready
    // for corrected codes.
    ecod1->setFocus();
    // Start and end are read once, so saveSegment and segmentSaved get the same strings; the
    // receiver looks the grid row up by exactly these.
    const std::string start = from();
    const std::string end = to();
    ctx_.guarded([&] {
        // Any outcome other than Saved leaves the panel open with every field as typed. Messages
        // about the outcome go through ctx_.ui() inside saveSegment.
        if (coding::saveSegment(model_.paths().codingFile, start, end, codes(), ctx_.ui()) !=
            coding::SaveSegmentOutcome::Saved)
            return;
        emit segmentSaved(start, end);
        hide();
    });
}

void CodingEntryPanel::mcboxClick() {
    QListWidgetItem* item = mcbox->currentItem();
    if (!item)
        return;
    // Only the first field whose trimmed text is empty gets the code, so a field holding only
    // spaces counts as empty and is overwritten. With all three filled, a click changes nothing.
    for (QLineEdit* e : {ecod1, ecod2, ecod3}) {
        if (e->text().trimmed().isEmpty()) {
            e->setText(item->text());
            return;
        }
    }
}

void CodingEntryPanel::mcboxRightClick() {
    // The whole list as mcbox shows it goes to the editor, not just the clicked code.
    ctx_.showInEditor(listTexts(mcbox));
}

void CodingEntryPanel::clearBtnClick() {
    ecod1->clear();
    ecod2->clear();
    ecod3->clear();
    // The positions stay, so new codes can be typed for the same segment.
    mcbox->clearSelection();
}

void CodingEntryPanel::ccancBtnClick() {
    // Cancel reuses clear, so the positions also survive a cancel; only the codes and the list's
    // selection are reset before hiding.
    clearBtnClick();
    hide();
}

bool CodingEntryPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only double clicks on a line edit are acted on. The base filter's result is still returned,
    // so the field itself also receives the event.
    if (event->type() == QEvent::MouseButtonDblClick)
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            e->clear();
    return QGroupBox::eventFilter(watched, event);
}

} // namespace torva::gui
