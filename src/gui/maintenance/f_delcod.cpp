/*
 * Lets the user move one register code from mc_box into Edit1, then deletes that code from every
 * coding file. FormShow opens the project's codes into codes_ and fills mc_box in sorted order. A
 * click on a list item moves it into Edit1 and puts back any code already there, and a press on
 * Edit1 returns its code to the list. b_okClick checks that a code is chosen and runs
 * deleteCodeInAllFiles as a long run with b_cancel as stop button.
 */
#include "gui/maintenance/f_delcod.h"

#include "core/app/strings_maintenance.h"
#include "gui/app/sorted_list.h"
#include "gui/app/widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>

namespace torva::gui {

f_delcod::f_delcod(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_delcod");
    Label1 = makeLabel(this, "Label1", str::DelLabel1);
    mc_box = makeList(this, "mc_box");
    Label2 = makeLabel(this, "Label2", str::DelLabel2);
    Edit1 = makeEdit(this, "Edit1", 32767);
    Edit1->setReadOnly(true);
    // Edit1 is read-only and has no click signal of its own, so presses on it are caught in
    // eventFilter.
    Edit1->installEventFilter(this);
    PB1 = makeProgressBar(this, "PB1");
    PB1->hide(); // shown while the code is deleted
    b_ok = makeButton(this, "b_ok", str::Ok);
    b_cancel = makeButton(this, "b_cancel", str::Cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(mc_box, 1, 0, 3, 1);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(PB1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setRowStretch(3, 1);

    connect(mc_box, &QListWidget::itemClicked, this, &f_delcod::mc_boxClick);
    keysClickCurrentItem(mc_box);
    connect(b_ok, &QPushButton::clicked, this, &f_delcod::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    showProgressIn(PB1, nullptr, true);
    setStopButton(b_cancel);
    resize(560, 420);
}

bool f_delcod::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::MouseButtonPress) {
        Edit1Click();
        // The press is consumed here and never reaches Edit1.
        return true;
    }
    return LongRunDialog::eventFilter(watched, event);
}

void f_delcod::FormShow() {
    setWindowTitle(qs(str::DelCaption));
    auto opened = maintenance::openForDelete(ctx_.project(), ctx_.ui());
    // On any outcome other than Opened, codes_ and mc_box stay as they were.
    if (opened.outcome != maintenance::OpenCodesOutcome::Opened)
        return;
    codes_ = std::move(opened.codes);
    fillSorted(mc_box, codes_.codes());
}

void f_delcod::mc_boxClick(QListWidgetItem* item) {
    if (!item)
        return;
    // A code already in Edit1 goes back into the sorted list before it is replaced, so the list
    // and the field together always hold every code.
    if (!Edit1->text().isEmpty())
        insertSorted(mc_box, Edit1->text());
    Edit1->setText(item->text());
    // takeItem only detaches the item, and delete frees it; item must not be used after this line.
    delete mc_box->takeItem(mc_box->row(item));
}

void f_delcod::Edit1Click() {
    if (Edit1->text().isEmpty())
        return;
    // listHolds keeps the code from being inserted a second time.
    if (!listHolds(mc_box, Edit1->text()))
        insertSorted(mc_box, Edit1->text());
    Edit1->clear();
}

void f_delcod::b_okClick() {
    // Without a chosen code there is nothing to delete.
    if (!maintenance::checkChosen(!Edit1->text().trimmed().isEmpty(), ctx_.ui()))
        return;
    runLong([this](const RunHooks& hooks) {
        maintenance::deleteCodeInAllFiles(ctx_.project(), codes_, us(Edit1->text()), ctx_.ui(),
                                          hooks);
        // Set after every run, whatever deleteCodeInAllFiles reported.
        ctx_.modeNumber() = 0;
        b_ok->hide();
        b_cancel->setText(qs(str::Close));
    });
}

} // namespace torva::gui
