/*
 * Takes a metacode definition through four panels that replace one another: the yes/no question,
 * the list of existing definitions, the editor and the save prompt. FormShow loads the register
 * codes into ListBox1 and the definition files into mecobox. Yes opens the list, or the editor
 * when the list is empty; No opens the editor directly, and a picked definition fills the editor.
 * In the editor covered_ holds the chosen codes and ListBox2 is redrawn from it after each change.
 * OK checks the definition and opens the save prompt, whose OK saves it under the given name.
 */
#include "gui/maintenance/f_mcdef.h"

#include "core/app/strings_maintenance.h"
#include "core/maintenance/metacode_definition.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "gui/app/sorted_list.h"
#include "gui/app/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

namespace torva::gui {

f_mcdef::f_mcdef(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    setObjectName("f_mcdef");

    p_janein = makePanel(this, "p_janein");
    Label4 = makeLabel(p_janein, "Label4", str::McdQuestion);
    YesBtn = makeButton(p_janein, "YesBtn", str::Yes);
    NOBtn = makeButton(p_janein, "NOBtn", str::No);
    auto* janein = new QHBoxLayout(p_janein);
    janein->addWidget(Label4, 1);
    janein->addWidget(YesBtn);
    janein->addWidget(NOBtn);

    p_seldef = makePanel(this, "p_seldef");
    Label1 = makeLabel(p_seldef, "Label1", str::McdLabel1);
    mecobox = makeList(p_seldef, "mecobox");
    auto* seldef = new QVBoxLayout(p_seldef);
    seldef->addWidget(Label1);
    seldef->addWidget(mecobox);
    p_seldef->hide();

    p_define = makePanel(this, "p_define");
    Label2 = makeLabel(p_define, "Label2", str::McdLabel2);
    Edit1 = makeEdit(p_define, "Edit1", static_cast<int>(maintenance::MetacodeWidth));
    // The definition file holds the metacode's first 60 characters: the field takes no more
    // and says so where it refuses a character.
    Edit1->setToolTip(qs(str::McdMetacodeWidth));
    // Qt emits inputRejected when a key press would exceed the maximum length or fails validation;
    // the tip then appears just below the field's left edge.
    connect(Edit1, &QLineEdit::inputRejected, this, [this] {
        QToolTip::showText(Edit1->mapToGlobal(QPoint(0, Edit1->height())),
                           qs(str::McdMetacodeWidth), Edit1);
    });
    Label3 = makeLabel(p_define, "Label3", str::McdLabel3);
    ListBox1 = makeList(p_define, "ListBox1");
    ListBox2 = makeList(p_define, "ListBox2");
    auto* define = new QGridLayout(p_define);
    define->addWidget(Label2, 0, 0);
    define->addWidget(Edit1, 1, 0);
    define->addWidget(Label3, 0, 1);
    define->addWidget(ListBox1, 1, 1, 2, 1);
    define->addWidget(ListBox2, 2, 0);
    p_define->hide();

    p_savenam = makePanel(this, "p_savenam");
    Memo1 = makeMemo(p_savenam, "Memo1", str::McdSavePrompt);
    Memo1->setMaximumHeight(60);
    e_savenam = makeEdit(p_savenam, "e_savenam", 255);
    b_sn_ok = makeButton(p_savenam, "b_sn_ok", str::Ok);
    b_sn_cancel = makeButton(p_savenam, "b_sn_cancel", str::Cancel);
    auto* savenam = new QGridLayout(p_savenam);
    savenam->addWidget(Memo1, 0, 0, 1, 3);
    savenam->addWidget(e_savenam, 1, 0);
    savenam->addWidget(b_sn_ok, 1, 1);
    savenam->addWidget(b_sn_cancel, 1, 2);
    p_savenam->hide();

    OKBtn = makeButton(this, "OKBtn", str::Ok);
    CancelBtn = makeButton(this, "CancelBtn", str::Cancel);
    b_help = makeButton(this, "b_help", str::Help);
    auto* side = new QVBoxLayout;
    side->addWidget(OKBtn);
    side->addWidget(CancelBtn);
    side->addWidget(b_help);
    side->addStretch();

    auto* views = new QVBoxLayout;
    views->addWidget(p_janein);
    views->addWidget(p_seldef, 1);
    views->addWidget(p_define, 1);
    views->addWidget(p_savenam);
    // The stretch keeps the panels at the top when only the small ones are shown.
    views->addStretch();
    auto* all = new QHBoxLayout(this);
    all->addLayout(views, 1);
    all->addLayout(side);

    connect(YesBtn, &QPushButton::clicked, this, &f_mcdef::YesBtnClick);
    connect(NOBtn, &QPushButton::clicked, this, &f_mcdef::NOBtnClick);
    connect(mecobox, &QListWidget::itemClicked, this, &f_mcdef::mecoboxClick);
    keysClickCurrentItem(mecobox);
    connect(ListBox1, &QListWidget::itemClicked, this, &f_mcdef::ListBox1Click);
    keysClickCurrentItem(ListBox1);
    connect(ListBox2, &QListWidget::itemClicked, this, &f_mcdef::ListBox2Click);
    keysClickCurrentItem(ListBox2);
    connect(OKBtn, &QPushButton::clicked, this, &f_mcdef::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_help, &QPushButton::clicked, this, &f_mcdef::b_helpClick);
    connect(b_sn_ok, &QPushButton::clicked, this, &f_mcdef::b_sn_okClick);
    enterPresses(e_savenam, b_sn_ok);
    connect(b_sn_cancel, &QPushButton::clicked, this, &f_mcdef::b_sn_cancelClick);
    resize(640, 460);

    // FormCreate
    maintenance::warnSameDirectories(ctx_.project(), ctx_.ui());
}

void f_mcdef::FormShow() {
    const auto codes = maintenance::definitionRegisterCodes(ctx_.project(), ctx_.ui());
    // Without register codes no title or lists are set, and the question panel stays as it is.
    if (!codes)
        return;
    setWindowTitle(qs(str::McdCaption));
    // OK stays hidden while the question is open; both YesBtnClick and NOBtnClick show it.
    OKBtn->hide();
    setListTexts(mecobox, maintenance::listDefinitions(ctx_.project()));
    setListTexts(ListBox1, *codes);
}

void f_mcdef::showEditor() {
    p_seldef->hide();
    p_define->show();
}

void f_mcdef::YesBtnClick() {
    // An empty mecobox means there are no definition files, so the user is told so and goes
    // straight to the editor.
    if (mecobox->count() > 0) {
        p_seldef->show();
    } else {
        ctx_.ui().inform(MessageKind::Message, str::McdNoDefinition);
        showEditor();
    }
    p_janein->hide();
    OKBtn->show();
}

void f_mcdef::NOBtnClick() {
    p_janein->hide();
    OKBtn->show();
    showEditor();
}

void f_mcdef::mecoboxClick(QListWidgetItem* item) {
    if (!item)
        return;
    ctx_.guarded([&] {
        const auto d = maintenance::readDefinition(
            text::resolveInDir(ctx_.project().CodDir, us(item->text())));
        if (!d)
            return;
        // The file pads the metacode to its width; the field shows the name from its start.
        Edit1->setText(fromUtf8(text::trimRight(d->metacode)));
        Edit1->setCursorPosition(0);
        // covered_ is rebuilt from the file, not merged with earlier picks.
        covered_.clear();
        text::addToSelection(covered_, d->codes);
        setListTexts(ListBox2, covered_);
        // Codes the definition already covers are taken out of ListBox1.
        for (const auto& c : covered_)
            removeFromList(ListBox1, fromUtf8(c));
        showEditor();
    });
}

void f_mcdef::ListBox1Click(QListWidgetItem* item) {
    if (!item)
        return;
    // A click adds the code to covered_ through addToSelection and redraws ListBox2 from covered_.
    text::addToSelection(covered_, {us(item->text())});
    setListTexts(ListBox2, covered_);
}

void f_mcdef::ListBox2Click(QListWidgetItem* item) {
    if (!item)
        return;
    // ListBox2 is filled from covered_ in its order, so the row indexes covered_ directly; a row
    // past its end changes nothing but the redraw.
    const auto row = static_cast<std::size_t>(ListBox2->row(item));
    if (row < covered_.size())
        covered_.erase(covered_.begin() + static_cast<std::ptrdiff_t>(row));
    setListTexts(ListBox2, covered_);
}

void f_mcdef::OKBtnClick() {
    const maintenance::MetacodeDefinition d{us(Edit1->text()), covered_};
    // checkDefinition receives the definition together with the codes still listed in ListBox1.
    switch (maintenance::checkDefinition(d, listTexts(ListBox1), ctx_.ui())) {
    case maintenance::DefinitionCheck::Ok:
        e_savenam->clear();
        p_savenam->show();
        e_savenam->setFocus();
        break;
    // On RegisterCode only the metacode field is emptied for a new entry, and covered_ is kept.
    case maintenance::DefinitionCheck::RegisterCode:
        Edit1->clear();
        Edit1->setFocus();
        break;
    // Other results leave the editor open and unchanged.
    default:
        break;
    }
}

void f_mcdef::b_sn_okClick() {
    ctx_.guarded([this] {
        // The definition is rebuilt from the fields at the moment of saving, so edits made after
        // OK are included.
        const maintenance::MetacodeDefinition d{us(Edit1->text()), covered_};
        const auto r =
            maintenance::saveDefinition(ctx_.project(), us(e_savenam->text()), d, ctx_.ui());
        switch (r.outcome) {
        case maintenance::SaveDefinitionOutcome::Saved:
            p_savenam->hide();
            p_define->hide();
            // After a save the dialog closes through reject, the same result as Cancel.
            reject();
            break;
        // NoNameGiveUp closes only the prompt, and the editor stays open for another OK.
        case maintenance::SaveDefinitionOutcome::NoNameGiveUp:
            p_savenam->hide();
            break;
        case maintenance::SaveDefinitionOutcome::Declined:
            // Declined empties the name for another attempt; any other outcome keeps the name and
            // returns focus to it.
            e_savenam->clear();
            break;
        default:
            e_savenam->setFocus();
            break;
        }
    });
}

void f_mcdef::b_sn_cancelClick() {
    p_savenam->hide();
    // Cancelling the name prompt closes the whole dialog without saving.
    reject();
}

void f_mcdef::b_helpClick() {
    ctx_.ui().inform(MessageKind::Message, str::McdHelp);
}

} // namespace torva::gui
