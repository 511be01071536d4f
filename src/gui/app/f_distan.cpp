#include "gui/app/f_distan.h"

#include "core/app/strings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace torva::gui {

f_distan::f_distan(GuiContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("f_distan");
    setWindowTitle(qs(str::DistanceTitle));

    Memo1 = new QPlainTextEdit(qs(str::DistanceMemo1), this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Label1 = new QLabel(qs(str::DistanceLabel1), this);
    Label1->setObjectName("Label1");
    Memo2 = new QPlainTextEdit(qs(str::DistanceMemo2), this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    for (int i = 0; i <= 100; ++i)
        ListBox1->addItem(QString::number(i));
    ListBox1->setCurrentRow(3);
    ListBox1->setMaximumWidth(80);
    OKBtn = new QPushButton(qs(str::DistanceOk), this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(qs(str::DistanceClose), this);
    CancelBtn->setObjectName("CancelBtn");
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
    if (row >= 0)
        ctx_.app().CriticalDistance = row;
    accept();
}

void f_distan::CancelBtnClick() {
    reject();
}

} // namespace torva::gui
