/*
 * Drives the replace-code dialog. FormShow opens the project's codes into codes_ and lists them in
 * holmc. Clicks fill the find field first and then the replace field. OK runs
 * replaceCodeInAllFiles as a long run with codes_. After each successful run, codes_ takes the
 * run's register lines, so a second replacement in the same dialog starts from the updated
 * register.
 */
#include "gui/maintenance/f_repco.h"

#include "core/app/strings_maintenance.h"
#include "gui/app/sorted_list.h"
#include "gui/app/widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>

namespace torva::gui {

f_repco::f_repco(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_repco");
    Label4 = makeLabel(this, "Label4", str::RepLabel4);
    // The initial texts are hints: shown in the empty field, never taken as a code.
    e_find = makeEdit(this, "e_find", 32767);
    // Read-only, so the old code can only come from the list. e_replace can also be typed into.
    e_find->setReadOnly(true);
    e_find->setPlaceholderText(qs(str::RepFindHint));
    // A double-click empties the field, which is the only way to undo a choice in the read-only
    // find field.
    e_find->installEventFilter(this);
    Label5 = makeLabel(this, "Label5", str::RepLabel5);
    e_replace = makeEdit(this, "e_replace", 32767);
    e_replace->setPlaceholderText(qs(str::RepReplaceHint));
    e_replace->installEventFilter(this);
    holmc = makeList(this, "holmc");
    Gauge1 = makeProgressBar(this, "Gauge1");
    Gauge1->setOrientation(Qt::Vertical);
    // The vertical gauge is also passed to showProgressIn, with BitBtn2 as the stop button.
    Gauge1->hide(); // shown while the code is replaced
    b_OK = makeButton(this, "b_OK", str::Ok);
    BitBtn2 = makeButton(this, "BitBtn2", str::Cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(e_find, 1, 0);
    grid->addWidget(Label5, 2, 0);
    grid->addWidget(e_replace, 3, 0);
    grid->addWidget(holmc, 0, 1, 5, 1);
    grid->addWidget(Gauge1, 0, 2, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_OK);
    buttons->addWidget(BitBtn2);
    grid->addLayout(buttons, 5, 0, 1, 3);
    grid->setRowStretch(4, 1);

    connect(holmc, &QListWidget::itemClicked, this, &f_repco::holmcClick);
    keysClickCurrentItem(holmc);
    connect(b_OK, &QPushButton::clicked, this, &f_repco::b_OKClick);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    showProgressIn(Gauge1, nullptr, true);
    setStopButton(BitBtn2);
    resize(600, 420);
}

bool f_repco::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == e_find || watched == e_replace) &&
        event->type() == QEvent::MouseButtonDblClick) {
        // The check above limits watched to the two line edits, so the cast matches the object's
        // type.
        static_cast<QLineEdit*>(watched)->clear();
        return true;
    }
    return LongRunDialog::eventFilter(watched, event);
}

void f_repco::FormShow() {
    auto opened = maintenance::openForReplace(ctx_.project(), ctx_.ui());
    // If opening fails, codes_ keeps its default and holmc stays empty.
    if (opened.outcome != maintenance::OpenCodesOutcome::Opened)
        return;
    codes_ = std::move(opened.codes);
    fillSorted(holmc, codes_.codes());
}

void f_repco::holmcClick() {
    const auto chosen = holmc->selectedItems();
    if (chosen.isEmpty())
        return;
    const QString code = chosen.first()->text();
    const bool findEmpty = e_find->text().isEmpty();
    const bool replaceEmpty = e_replace->text().isEmpty();
    // For example, clicking X and then Y sets find to X and replace to Y. A third click with both
    // filled changes nothing.
    if (findEmpty)
        e_find->setText(code);
    else if (replaceEmpty)
        e_replace->setText(code);
    // Clearing the selection means each click is judged on the item it selects, not on one left
    // over from before.
    holmc->clearSelection();
}

void f_repco::b_OKClick() {
    // Both fields must be filled. checkChosen informs the user otherwise and no run starts.
    if (!maintenance::checkChosen(!e_find->text().isEmpty() && !e_replace->text().isEmpty(),
                                  ctx_.ui()))
        return;
    runLong([this](const RunHooks& hooks) {
        const auto r = maintenance::replaceCodeInAllFiles(
            ctx_.project(), codes_, us(e_find->text()), us(e_replace->text()), ctx_.ui(), hooks);
        if (!r.done)
            return;
        // A further replacement works on the register as it stands now.
        codes_.registerLines = r.registerLines;
        fillSorted(holmc, codes_.codes());
        // Only the find field is cleared. The replace code stays in place for a further
        // replacement.
        e_find->clear();
        // After a successful run, the stop button reads Close.
        BitBtn2->setText(qs(str::Close));
    });
}

} // namespace torva::gui
