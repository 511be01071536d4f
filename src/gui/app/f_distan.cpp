/*
 * Lets the user pick the critical distance from a list of the numbers 0 to 100. OK stores the
 * choice in the application state; Cancel leaves that state untouched.
 */
#include "gui/app/f_distan.h"

#include "core/app/strings.h"
#include "gui/app/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace torva::gui {

f_distan::f_distan(GuiContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("f_distan");
    setWindowTitle(qs(str::DistanceTitle));

    Memo1 = makeMemo(this, "Memo1", str::DistanceMemo1);
    Label1 = makeLabel(this, "Label1", str::DistanceLabel1);
    Memo2 = makeMemo(this, "Memo2", str::DistanceMemo2);
    ListBox1 = makeList(this, "ListBox1");
    for (int i = 0; i <= 100; ++i)
        ListBox1->addItem(QString::number(i));
    // Row 3 is preselected, whatever the current CriticalDistance is.
    ListBox1->setCurrentRow(3);
    ListBox1->setMaximumWidth(80);
    OKBtn = makeButton(this, "OKBtn", str::DistanceOk);
    OKBtn->setDefault(true);
    CancelBtn = makeButton(this, "CancelBtn", str::DistanceClose);
    connect(OKBtn, &QPushButton::clicked, this, &f_distan::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &f_distan::CancelBtnClick);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Memo1, 0, 0, 1, 2);
    grid->addWidget(Label1, 1, 0, 1, 2);
    grid->addWidget(Memo2, 2, 0);
    grid->addWidget(ListBox1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 3, 0, 1, 2);
    resize(560, 560);
}

void f_distan::OKBtnClick() {
    // The entry at index i is the number i.
    const int row = ListBox1->currentRow();
    // With no current row (-1) the old value is kept, but the dialog is still accepted.
    if (row >= 0)
        ctx_.app().CriticalDistance = row;
    accept();
}

void f_distan::CancelBtnClick() {
    reject();
}

} // namespace torva::gui
