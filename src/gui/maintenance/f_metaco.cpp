/*
 * Drives the metacode dialog. The constructor builds the layout, checks the project's directories,
 * and fills the definition list and a hidden copy of the data-file list. FormShow titles the
 * window by mode and loads the register's codes into a hidden list. A click on a definition loads
 * it into chosen_, shows its metacode and codes, and drops those codes from the hidden register
 * list. OK runs applyMetacode as a long run with chosen_ and mode_. OK therefore needs a
 * successful click first, and setUp_ records whether the constructor's directory check passed.
 */
#include "gui/maintenance/f_metaco.h"

#include "core/app/strings_maintenance.h"
#include "core/project/data_file_list.h"
#include "gui/app/sorted_list.h"
#include "gui/app/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace torva::gui {

f_metaco::f_metaco(GuiContext& ctx, QWidget* parent)
    : LongRunDialog(ctx, parent), mode_(ctx.modeNumber()) {
    setObjectName("f_metaco");
    l_seldef = makeLabel(this, "l_seldef", str::McdLabel1);
    mecobox = makeList(this, "mecobox");
    Edit1 = makeEdit(this, "Edit1", 32767);
    Edit1->setReadOnly(true);
    ListBox2 = makeList(this, "ListBox2");
    OKBtn = makeButton(this, "OKBtn", str::Ok);
    CancelBtn = makeButton(this, "CancelBtn", str::Cancel);
    HelpBtn = makeButton(this, "HelpBtn", str::Help);
    ListBox1 = makeList(this, "ListBox1");
    ListBox1->hide();
    SG1 = makeList(this, "SG1");
    SG1->hide();
    Edit2 = makeEdit(this, "Edit2", 32767);
    Edit2->hide();
    pb_progress = makeProgressBar(this, "pb_progress");

    auto* grid = new QGridLayout(this);
    grid->addWidget(l_seldef, 0, 0);
    grid->addWidget(mecobox, 1, 0, 2, 1);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(ListBox2, 2, 1);
    grid->addWidget(pb_progress, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpBtn);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setRowStretch(2, 1);

    connect(mecobox, &QListWidget::itemClicked, this, &f_metaco::mecoboxClick);
    keysClickCurrentItem(mecobox);
    connect(OKBtn, &QPushButton::clicked, this, &f_metaco::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &f_metaco::HelpBtnClick);
    // The bar starts hidden. It is handed to the long-run machinery together with Cancel, which
    // serves as the stop control while applyMetacode runs.
    pb_progress->hide();
    showProgressIn(pb_progress, nullptr, true);
    setStopButton(CancelBtn);
    resize(600, 440);

    // FormCreate
    ctx_.guarded([this] {
        const ProjectState& p = ctx_.project();
        // If the check fails, setUp_ stays false and no list is filled, so FormShow will not load
        // the register codes either.
        if (!maintenance::checkSeparateDirectories(p, ctx_.ui()))
            return;
        setUp_ = true;
        OKBtn->show();
        // A missing data-file list leaves SG1 empty instead of ending the set-up.
        if (auto list = project::readDataFileList(project::namFilePath(p)))
            setListTexts(SG1, *list);
        setListTexts(mecobox, maintenance::listDefinitions(p));
    });
}

void f_metaco::FormShow() {
    const auto caption =
        mode_ == maintenance::ModeAddMetacode ? str::MetacoCaption171 : str::MetacoCaption170;
    setWindowTitle(qs(std::string(caption) + projectSuffix(ctx_.project().ProjectLabel)));
    // The register is checked whether or not the directories passed their check.
    const auto codes = maintenance::metacoRegisterCodes(ctx_.project(), ctx_.ui());
    // Without register codes the OK button is hidden, so no definition can be applied in this
    // dialog.
    if (!codes) {
        OKBtn->hide();
        return;
    }
    if (setUp_)
        setListTexts(ListBox1, *codes);
}

void f_metaco::mecoboxClick(QListWidgetItem* item) {
    if (!item)
        return;
    // The clicked text is kept in Edit2, and chooseDefinition takes the file name from there.
    Edit2->setText(item->text());
    ctx_.guarded([this] {
        chosen_ = maintenance::chooseDefinition(ctx_.project(), us(Edit2->text()), ctx_.ui());
        // On failure chosen_ is left empty, which makes OKBtnClick refuse.
        if (!chosen_)
            return;
        Edit1->setText(fromUtf8(chosen_->definition.metacode));
        setListTexts(ListBox2, chosen_->definition.codes);
        // Covered codes leave the hidden register list. For example, a register of A, B, C and
        // definition codes B, C leaves A.
        for (const auto& c : chosen_->definition.codes)
            removeFromList(ListBox1, fromUtf8(c));
    });
}

void f_metaco::OKBtnClick() {
    // Both a chosen definition and at least one listed code are needed. checkChosen gets the
    // combined condition and tells the user when it is false.
    if (!maintenance::checkChosen(chosen_ && ListBox2->count() > 0, ctx_.ui()))
        return;
    runLong([this](const RunHooks& hooks) {
        const auto r =
            maintenance::applyMetacode(ctx_.project(), *chosen_, mode_, ctx_.ui(), hooks);
        // Any outcome other than Applied leaves the dialog as it was, so the user can try again or
        // cancel.
        if (r.outcome != maintenance::ApplyOutcome::Applied)
            return;
        Edit1->hide();
        OKBtn->hide();
        Edit2->clear();
        // Only the replace mode empties the code list.
        if (mode_ == maintenance::ModeReplaceByMetacode)
            ListBox2->clear();
        // After a successful run there is nothing left to cancel, so the stop button now reads
        // Close.
        CancelBtn->setText(qs(str::Close));
    });
}

void f_metaco::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Information, mode_ == maintenance::ModeAddMetacode
                                                   ? str::MetacoHelp171
                                                   : str::MetacoHelp170);
}

} // namespace torva::gui
