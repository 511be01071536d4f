/*
 * Rebuilds the code register from the coding files, either from one chosen data-file list or,
 * while Edit1 still shows the mask text, with no list named. FormShow lists the data-file lists in
 * flb, and a click puts a name into Edit1 and shows the files that list names in ListBox1.
 * bb_OKClick runs reconstructRegister as a long run, and the file being worked on is reported in
 * the progress label.
 */
#include "gui/maintenance/f_mcrek.h"

#include "core/app/strings_maintenance.h"
#include "core/maintenance/register_repair.h"
#include "gui/app/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace torva::gui {

f_MCrek::f_MCrek(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_MCrek");
    Label2 = makeLabel(this, "Label2", str::RekLabel2);
    flb = makeList(this, "flb");
    Edit1 = makeEdit(this, "Edit1", 32767);
    Edit1->setReadOnly(true);
    // The mask text marks that nothing is chosen; bb_OKClick turns it into an empty name.
    Edit1->setText(qs(str::RekMask));
    ListBox1 = makeList(this, "ListBox1");
    ListBox1->hide();
    progress = makeLabel(this, "progress", "");
    progress->hide();
    bb_OK = makeButton(this, "bb_OK", str::Ok);
    bb_Cancel = makeButton(this, "bb_Cancel", str::Cancel);
    bb_Help = makeButton(this, "bb_Help", str::Help);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(flb, 1, 0, 2, 1);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(ListBox1, 2, 1);
    grid->addWidget(progress, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bb_Help);
    buttons->addStretch();
    buttons->addWidget(bb_OK);
    buttons->addWidget(bb_Cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setRowStretch(2, 1);

    connect(flb, &QListWidget::itemClicked, this, &f_MCrek::flbClick);
    keysClickCurrentItem(flb);
    connect(bb_OK, &QPushButton::clicked, this, &f_MCrek::bb_OKClick);
    connect(bb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bb_Help, &QPushButton::clicked, this, &f_MCrek::bb_HelpClick);
    // The file at work stands in the label, and "Fertig" at the end.
    showProgressIn(nullptr, progress);
    // The label stays hidden until the first progress report arrives.
    connect(this, &LongRunDialog::progressReported, progress, &QWidget::show);
    setStopButton(bb_Cancel);
    resize(600, 420);
}

void f_MCrek::FormShow() {
    setWindowTitle(qs(std::string(str::RekCaption) + projectSuffix(ctx_.project().ProjectLabel)));
    // The file list of an earlier choice is hidden on each show until a new list is clicked.
    ListBox1->hide();
    setListTexts(flb, maintenance::listDataFileLists(ctx_.project()));
}

void f_MCrek::flbClick(QListWidgetItem* item) {
    if (!item)
        return;
    Edit1->setText(item->text());
    ctx_.guarded([this] {
        const auto files = maintenance::reconstructionFiles(ctx_.project(), us(Edit1->text()));
        // A list that yields no files shows an empty ListBox1 instead of the previous one.
        setListTexts(ListBox1, files ? *files : std::vector<std::string>{});
        ListBox1->show();
    });
}

void f_MCrek::bb_OKClick() {
    // The comparison is on the displayed text, so a list whose name equals the mask text counts as
    // no choice.
    const std::string chosen = Edit1->text() == qs(str::RekMask) ? "" : us(Edit1->text());
    runLong([&](const RunHooks& hooks) {
        const auto r = maintenance::reconstructRegister(ctx_.project(), chosen, ctx_.ui(), hooks);
        // On any other outcome OK stays visible, so the user can choose again and retry.
        if (r.outcome != maintenance::ReconstructOutcome::Reconstructed)
            return;
        bb_OK->hide();
        bb_Cancel->setText(qs(str::Close));
    });
}

void f_MCrek::bb_HelpClick() {
    ctx_.ui().inform(MessageKind::Information, str::RekHelp);
}

} // namespace torva::gui
