/*
 * Shows the code register and deletes it on confirmation, in two steps. FormShow shows only BtnOK.
 * BtnOKClick swaps it for BtnJA and the question panel and lists the register lines; when there
 * are none, it shows a red notice and hides BtnJA again. BtnJAClick empties the list, deletes the
 * register and relabels the cancel button Close.
 */
#include "gui/maintenance/f_master.h"

#include "core/app/strings_maintenance.h"
#include "core/maintenance/register_repair.h"
#include "gui/app/sorted_list.h"
#include "gui/app/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>

namespace torva::gui {

f_master::f_master(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    setObjectName("f_master");
    Label1 = makeLabel(this, "Label1", str::MasterLabel1);
    Memo1 = makeMemo(this, "Memo1", str::MasterMemo);
    ListBox1 = makeList(this, "ListBox1");
    Panel2 = makePanel(this, "Panel2");
    Panel2Text = makeLabel(Panel2, "Panel2Text", str::MasterQuestion);
    auto* panel = new QHBoxLayout(Panel2);
    panel->addWidget(Panel2Text);
    Panel2->hide();
    BtnOK = makeButton(this, "BtnOK", str::MasterShow);
    BtnJA = makeButton(this, "BtnJA", str::Yes);
    BtnCancel = makeButton(this, "BtnCancel", str::Cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Memo1, 1, 0);
    grid->addWidget(Panel2, 2, 0);
    // The list spans the label, the memo and the question panel on the right.
    grid->addWidget(ListBox1, 0, 1, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnJA);
    buttons->addWidget(BtnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(BtnOK, &QPushButton::clicked, this, &f_master::BtnOKClick);
    connect(BtnJA, &QPushButton::clicked, this, &f_master::BtnJAClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(600, 420);
}

void f_master::FormShow() {
    setWindowTitle(qs(str::MasterCaption));
    BtnJA->hide();
    BtnOK->show();
    // The project's register label is read on every show.
    maintenance::readRegisterLabel(ctx_.project());
}

void f_master::BtnOKClick() {
    BtnJA->show();
    Panel2->show();
    BtnOK->hide();
    ctx_.guarded([this] {
        if (const auto lines = maintenance::labelRegisterLines(ctx_.project())) {
            fillSorted(ListBox1, *lines);
            // With register lines present, the notice is skipped and BtnJA stays visible for the
            // confirmation.
            return;
        }
        // The notice stands in the list, in red, in its own order.
        ListBox1->clear();
        for (const auto& l : maintenance::noRegisterNotice()) {
            auto* item = new QListWidgetItem(fromUtf8(l), ListBox1);
            item->setForeground(Qt::red);
        }
        // Without a register there is nothing to delete, so the confirming button goes away again.
        BtnJA->hide();
    });
}

void f_master::BtnJAClick() {
    // The list is emptied before deleting, so it no longer shows codes of a register that is about
    // to be removed.
    ListBox1->clear();
    BtnJA->hide();
    ctx_.guarded([this] { maintenance::deleteRegister(ctx_.project(), ctx_.ui()); });
    BtnCancel->setText(qs(str::Close));
}

} // namespace torva::gui
