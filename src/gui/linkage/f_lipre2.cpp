/*
 * Builds the speaker linkage dialog: a radio choice among linkage::speakerStructures, then one
 * shared panel of eight code slots. Slots 1 and 2 take speaker codes, meaning register entries
 * that start with "/$". Slots 3 to 8 take other codes, and the chosen structure decides which of
 * these are visible. Speaker codes move out of the register list into their slot and return to it,
 * sorted, when the slot is double-clicked. OKBtnClick reads the checked radio and all eight slots
 * into a SpeakerRequest and runs it through runLong.
 */
#include "gui/linkage/f_lipre2.h"

#include "core/app/strings_linkage.h"
#include "core/linkage/speakers.h"
#include "core/text/strings_util.h"
#include "gui/app/sorted_list.h"
#include "gui/app/widgets.h"
#include "gui/linkage/linkage_widgets.h"

#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace torva::gui {

f_lipre2::f_lipre2(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_lipre2");

    std::vector<StructureButton> choices;
    for (const auto& s : linkage::speakerStructures())
        choices.push_back({"RadioButton" + std::to_string(s.number), s.caption, s.number});
    Panel1 = makeStructureChoice(this, "Panel1", str::LiSpeakSelect, choices, radios_,
                                 [this](int n) { RadioButtonClick(n); });

    p_select = makePanel(this, "p_select");
    SrcList = makeList(p_select, "SrcList");
    // edits_ holds Edit1 to Edit8 in that order.
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "Edit" + std::to_string(n);
        auto* e = new CodeSlot(p_select, name.c_str());
        edits_.push_back(e);
        connect(e, &CodeSlot::doubleClicked, this, [this, e, n] {
            // A speaker code goes back into the list.
            if (n <= 2 && !e->text().isEmpty())
                insertSorted(SrcList, e->text());
            e->clear();
        });
    }
    Label2 = makeLabel(p_select, "Label2", {});
    Label3 = makeLabel(p_select, "Label3", {});
    Label4 = makeLabel(p_select, "Label4", {});
    Label5 = makeLabel(p_select, "Label5", {});
    auto* grid = new QGridLayout;
    grid->addWidget(
        makeLabel(p_select, "Label8", std::string(str::LiSpeaker) + std::string(str::LiSpeaker1)),
        0, 0);
    grid->addWidget(
        makeLabel(p_select, "Label9", std::string(str::LiSpeaker) + std::string(str::LiSpeaker2)),
        0, 2);
    // Speaker 1's column 0 holds slots 1, 3, 4 and 5, and speaker 2's column 2 holds slots 2, 6, 7
    // and 8, with the arrow label between slots 3 and 6.
    grid->addWidget(edit(1), 1, 0);
    grid->addWidget(edit(2), 1, 2);
    grid->addWidget(edit(3), 2, 0);
    grid->addWidget(makeLabel(p_select, "Label6", str::LiArrow), 2, 1);
    grid->addWidget(edit(6), 2, 2);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(Label5, 3, 2);
    grid->addWidget(edit(4), 4, 0);
    grid->addWidget(edit(7), 4, 2);
    grid->addWidget(Label3, 5, 0);
    grid->addWidget(Label4, 5, 2);
    grid->addWidget(edit(5), 6, 0);
    grid->addWidget(edit(8), 6, 2);
    grid->setRowStretch(7, 1);
    placeBesideCodes(p_select, SrcList, grid);
    p_select->hide();

    const RunColumn column = layOutStructureDialog(this, Panel1, p_select);
    OKBtn = column.OKBtn;
    CancelBtn = column.CancelBtn;
    HelpBtn = column.HelpBtn;
    PB1 = column.PB1;
    showProgressIn(PB1, nullptr, true);
    setStopButton(CancelBtn);

    connect(SrcList, &QListWidget::itemClicked, this, &f_lipre2::SrcListClick);
    connect(OKBtn, &QPushButton::clicked, this, [this] { ctx_.guarded([this] { OKBtnClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, &f_lipre2::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &f_lipre2::HelpBtnClick);
    resize(760, 480);
}

void f_lipre2::FormShow() {
    setWindowTitle(qs(std::string(str::LiPreTitle) + ": " + std::string(str::LiSpeakTitle) +
                      projectSuffix(ctx_.project().ProjectLabel)));
    // Unlike f_lipre, this dialog uses ProjectLabel for the title and shows a Warning when the
    // register cannot be filled.
    if (fillRegisterCodes(ctx_, SrcList, MessageKind::Warning))
        Panel1->show();
}

void f_lipre2::RadioButtonClick(int structure) {
    Panel1->hide();
    p_select->show();
    // The number comes from radios built from speakerStructures, so the structure is one that
    // speakerStructure can find.
    const auto* s = linkage::speakerStructure(structure);
    // Slot 3 is never hidden and slot 6 is always shown, while slots 4, 5, 7 and 8 appear only
    // when s->edits lists them. Example: edits {4, 7} shows slots 3, 4, 6 and 7.
    for (int n = 4; n <= 8; ++n)
        edit(n)->setVisible(n == 6 ||
                            std::find(s->edits.begin(), s->edits.end(), n) != s->edits.end());
    // Each label is hidden first and shown again only if s->labels names it, so captions from an
    // earlier choice do not stay visible.
    for (auto* label : {Label2, Label3, Label4, Label5}) {
        label->hide();
        for (const auto& [name, caption] : s->labels) {
            if (label->objectName() == name) {
                label->setText(qs(caption));
                label->show();
            }
        }
    }
}

// Returns the 1-based position of the checked radio, or 0 when none is checked.
int f_lipre2::checkedStructure() const {
    for (std::size_t k = 0; k < radios_.size(); ++k)
        if (radios_[k]->isChecked())
            return static_cast<int>(k + 1);
    return 0;
}

void f_lipre2::SrcListClick() {
    auto* item = SrcList->currentItem();
    if (!item)
        return;
    const QString code = item->text();
    // A speaker code goes into the first empty slot of 1 and 2 and leaves the list, so it cannot
    // be taken twice; when both slots are filled, the click is ignored.
    if (text::startsWith(us(code), "/$")) {
        for (int n : {1, 2}) {
            if (edit(n)->text().isEmpty()) {
                edit(n)->setText(code);
                delete SrcList->takeItem(SrcList->row(item));
                return;
            }
        }
        return;
    }
    // Any other entry that starts with "/" is never placed in a slot.
    if (code.startsWith('/'))
        return;
    // Hidden slots are skipped, so with edits {4, 7} successive clicks fill slots 3, 4, 6 and 7 in
    // that order.
    for (int n = 3; n <= 8; ++n) {
        if (!edit(n)->isHidden() && edit(n)->text().isEmpty()) {
            edit(n)->setText(code);
            return;
        }
    }
}

void f_lipre2::OKBtnClick() {
    linkage::SpeakerRequest r;
    r.structure = checkedStructure();
    // With no radio checked, nothing is run.
    if (r.structure == 0)
        return;
    r.speaker1 = us(edit(1)->text());
    r.speaker2 = us(edit(2)->text());
    for (int n = 3; n <= 8; ++n)
        r.edit[static_cast<std::size_t>(n - 3)] = us(edit(n)->text());
    // Unlike f_lipre, no outcome shows OKBtn again here, so each opening allows a single run.
    OKBtn->hide();
    runLong([&](const RunHooks& hooks) {
        if (runEndsDialog(linkage::runSpeakers(ctx_.app(), r, ctx_.ui(), hooks)))
            QDialog::reject();
    });
}

void f_lipre2::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Message, str::LiSpeakHelp);
}

} // namespace torva::gui
