/*
 * Lists the project's metacode backup sets and writes a chosen set back as the coding files.
 * FormShow loads sets_ and fills ListBox1 in the same order, so a list row is an index into sets_.
 * ListBox1Click records that index in chosen_ and fills the detail fields, the covered codes in
 * cbox and the preview in ListBox2. OKBtnClick runs the restore as a long run with BitBtn2 as stop
 * button, then leaves only a close button.
 */
#include "gui/maintenance/f_appm.h"

#include "core/app/strings_maintenance.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>

namespace torva::gui {

f_appm::f_appm(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_appm");
    Label2 = makeLabel(this, "Label2", str::AppmLabel2);
    ListBox1 = makeList(this, "ListBox1");
    cbox = makeNamed<QComboBox>("cbox", this);
    Label1 = makeLabel(this, "Label1", str::AppmLabel1);
    Edit1 = makeEdit(this, "Edit1", 32767);
    Edit1->setReadOnly(true);
    Edit2 = makeEdit(this, "Edit2", 32767);
    Edit2->setReadOnly(true);
    Label3 = makeLabel(this, "Label3", str::AppmLabel3);
    e_dat = makeEdit(this, "e_dat", 64);
    e_dat->setReadOnly(true);
    Label4 = makeLabel(this, "Label4", str::AppmLabel4);
    e_zeit = makeEdit(this, "e_zeit", 64);
    e_zeit->setReadOnly(true);
    ListBox2 = makeList(this, "ListBox2");
    OKBtn = makeButton(this, "OKBtn", str::Ok);
    BitBtn2 = makeButton(this, "BitBtn2", str::Cancel);
    b_help = makeButton(this, "b_help", str::Help);
    pb_progress = makeProgressBar(this, "pb_progress");
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(Edit2)}) {
        // shown at the first choice of a set, without moving the list beside them
        keepPlaceWhenHidden(w);
        w->hide();
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(ListBox1, 1, 0, 6, 1);
    grid->addWidget(cbox, 7, 0);
    grid->addWidget(Label1, 0, 1, 1, 2);
    grid->addWidget(Edit1, 1, 1, 1, 2);
    grid->addWidget(Edit2, 2, 1, 1, 2);
    grid->addWidget(Label3, 3, 1);
    grid->addWidget(Label4, 3, 2);
    grid->addWidget(e_dat, 4, 1);
    grid->addWidget(e_zeit, 4, 2);
    grid->addWidget(ListBox2, 5, 1, 3, 2);
    // The progress bar spans all three columns below the lists and fields.
    grid->addWidget(pb_progress, 8, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(b_help);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(BitBtn2);
    grid->addLayout(buttons, 9, 0, 1, 3);

    connect(ListBox1, &QListWidget::itemClicked, this, &f_appm::ListBox1Click);
    keysClickCurrentItem(ListBox1);
    // Choosing an entry of cbox calls ListBox1Click, which works from ListBox1's current row and
    // refills cbox itself.
    connect(cbox, &QComboBox::activated, this, &f_appm::ListBox1Click);
    connect(OKBtn, &QPushButton::clicked, this, &f_appm::OKBtnClick);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_help, &QPushButton::clicked, this, &f_appm::b_helpClick);
    pb_progress->hide();
    showProgressIn(pb_progress, nullptr, true);
    setStopButton(BitBtn2);
    resize(680, 480);
}

void f_appm::FormShow() {
    setWindowTitle(qs(str::AppmCaption));
    // sets_ is reloaded on every show, so the list always reflects the backups present at that
    // moment.
    sets_ = maintenance::listMetacodeSets(ctx_.project());
    ListBox1->clear();
    // Rows follow sets_ one to one; ListBox1Click and OKBtnClick rely on this to index sets_ by
    // row.
    for (const auto& s : sets_)
        ListBox1->addItem(fromUtf8(s.metacode));
}

void f_appm::ListBox1Click() {
    const int row = ListBox1->currentRow();
    // With no current row (-1), or a row beyond sets_, the fields and chosen_ stay as they were.
    if (row < 0 || static_cast<std::size_t>(row) >= sets_.size())
        return;
    chosen_ = row;
    const auto& set = sets_[static_cast<std::size_t>(row)];
    Label1->show();
    Edit1->show();
    Edit2->show();
    Edit1->setText(fromUtf8(set.metacode));
    // The part that reads project files runs inside ctx_.guarded, and Edit1 already shows the
    // metacode before it starts.
    ctx_.guarded([&] {
        cbox->clear();
        for (const auto& c : maintenance::setCoveredCodes(ctx_.project(), set))
            cbox->addItem(fromUtf8(c));
        e_dat->setText(fromUtf8(maintenance::infoValue(set.dateLine)));
        e_zeit->setText(fromUtf8(maintenance::infoValue(set.timeLine)));
        // Edit2 shows the set's first backup without its first six characters, counted by
        // cpDropLeft.
        Edit2->setText(fromUtf8(text::cpDropLeft(set.firstBackup(), 6)));
        setListTexts(ListBox2, maintenance::setPreview(ctx_.project(), set));
    });
}

void f_appm::OKBtnClick() {
    runLong([this](const RunHooks& hooks) {
        // While no set has been chosen (chosen_ still -1), an empty set name is passed on, and
        // restoreMetacodeSet decides what that means.
        const std::string setName =
            chosen_ < 0 ? std::string() : sets_[static_cast<std::size_t>(chosen_)].setName();
        const auto r = maintenance::restoreMetacodeSet(ctx_.project(), setName, ctx_.ui(), hooks);
        // After the run the OK button is gone and the cancel button reads Close, so this dialog
        // starts no second restore.
        OKBtn->hide();
        BitBtn2->setText(qs(str::Close));
        // Backups that were not found were reported one by one; the dialog then closes.
        if (r.missing > 0)
            accept();
    });
}

void f_appm::b_helpClick() {
    // Help is shown as a plain message.
    ctx_.ui().inform(MessageKind::Message, str::AppmHelp);
}

} // namespace torva::gui
