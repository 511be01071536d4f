/*
 * Builds the predefined linkage dialog: a radio choice among linkage::predefinedStructures, then
 * one panel per structure with its code slots and distance fields. current_ holds the chosen
 * structure number and is the key into panels_. SrcListClick and OKBtnClick both act on that
 * panel, and both do nothing while no panel matches current_. OKBtnClick collects the slots,
 * distances and sequence code into a PredefinedRequest and runs it through runLong.
 */
#include "gui/linkage/f_lipre.h"

#include "core/app/strings_linkage.h"
#include "core/linkage/predefined.h"
#include "gui/app/widgets.h"
#include "gui/linkage/linkage_widgets.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace torva::gui {

f_lipre::f_lipre(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_lipre");

    std::vector<StructureButton> choices;
    // The radios and the panels are built from the same list, so the number each radio reports is
    // a key that panels_ holds.
    for (const auto& s : linkage::predefinedStructures())
        choices.push_back({s.radio, s.caption, s.number});
    p_select = makeStructureChoice(this, "p_select", str::LiPreSelect, choices, radios_,
                                   [this](int n) { RadioButtonClick(n); });

    p_structure = makePanel(this, "p_structure");
    SrcList = makeList(p_structure, "SrcList");
    auto* panelsBox = new QVBoxLayout;
    for (const auto& s : linkage::predefinedStructures()) {
        Panel p;
        p.panel = makePanel(p_structure, s.panel);
        auto* grid = new QGridLayout(p.panel);
        int row = 0;
        for (std::size_t k = 0; k < s.slotNames.size(); ++k) {
            // Label k-1 goes above slot k, so the first slot has no label. Example: three slots
            // and two labels give slot 0, label 0, slot 1, label 1 and slot 2 in rows 0 to 4.
            if (k > 0 && k - 1 < s.labels.size())
                grid->addWidget(makeLabel(p.panel, s.labels[k - 1].first, s.labels[k - 1].second),
                                row++, 0);
            auto* field = new CodeSlot(p.panel, s.slotNames[k]);
            // Double-clicking a slot empties it so another code can be placed there.
            connect(field, &CodeSlot::doubleClicked, field, [field] { field->clear(); });
            grid->addWidget(field, row++, 0);
            p.codeSlots.push_back(field);
        }
        for (std::size_t k = 0; k < s.distances.size(); ++k) {
            auto* d = makeEdit(p.panel, s.distances[k], 10);
            d->setText("30");
            // Distance k sits in column 1 at row 2k. With a label before each later slot, as in
            // the example above, that row is slot k's: distance 1 at row 2 is beside slot 1.
            grid->addWidget(d, static_cast<int>(2 * k), 1);
            p.distances.push_back(d);
        }
        p.panel->hide();
        panelsBox->addWidget(p.panel);
        // panels_ is keyed by structure number, the same number that RadioButtonClick receives and
        // current_ stores.
        panels_[s.number] = p;
    }
    Label2 = makeLabel(p_structure, "Label2", str::LinkSequenceLabel);
    SeqCode = makeEdit(p_structure, "SeqCode", 60);
    panelsBox->addWidget(Label2);
    panelsBox->addWidget(SeqCode);
    panelsBox->addStretch();
    placeBesideCodes(p_structure, SrcList, panelsBox);
    p_structure->hide();
    startBlinking(Label2);

    const RunColumn column = layOutStructureDialog(this, p_select, p_structure);
    OKBtn = column.OKBtn;
    CancelBtn = column.CancelBtn;
    HelpBtn = column.HelpBtn;
    PB1 = column.PB1;
    showProgressIn(PB1, nullptr, true);
    setStopButton(CancelBtn);

    connect(SrcList, &QListWidget::itemClicked, this, &f_lipre::SrcListClick);
    connect(OKBtn, &QPushButton::clicked, this, [this] { ctx_.guarded([this] { OKBtnClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, &f_lipre::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &f_lipre::HelpBtnClick);
    resize(760, 480);
}

void f_lipre::FormShow() {
    setWindowTitle(qs(std::string(str::LiPreTitle) + ": " + std::string(str::LiPreGeneral) +
                      projectSuffix(ctx_.project().ProjectName)));
    // The structure choice appears only when the register codes could be filled.
    if (fillRegisterCodes(ctx_, SrcList, MessageKind::Message))
        p_select->show();
}

void f_lipre::RadioButtonClick(int structure) {
    p_select->hide();
    p_structure->show();
    // Only the chosen structure's panel is visible, and current_ records the choice for the other
    // slots.
    for (auto& [n, p] : panels_)
        p.panel->setVisible(n == structure);
    current_ = structure;
}

void f_lipre::SrcListClick() {
    const auto found = panels_.find(current_);
    auto* item = SrcList->currentItem();
    if (found == panels_.end() || !item)
        return;
    for (auto* field : found->second.codeSlots) {
        // The code fills the first slot with no text, and a full panel ignores the click; the
        // register entry stays in the list.
        if (field->text().isEmpty()) {
            field->setText(item->text());
            return;
        }
    }
}

void f_lipre::OKBtnClick() {
    const auto found = panels_.find(current_);
    if (found == panels_.end())
        return;
    linkage::PredefinedRequest r;
    r.structure = current_;
    for (auto* field : found->second.codeSlots)
        r.codes.push_back(us(field->text()));
    for (auto* d : found->second.distances)
        r.distances.push_back(us(d->text()));
    r.sequenceField = us(SeqCode->text());
    // One run per opening of the dialog; entries refused by the check may be corrected and
    // run again.
    OKBtn->hide();
    // Only an Invalid outcome brings OKBtn back; any other outcome that leaves the dialog open
    // keeps it hidden.
    runLong([&](const RunHooks& hooks) {
        const auto result = linkage::runPredefined(ctx_.app(), r, ctx_.ui(), hooks);
        if (runEndsDialog(result))
            QDialog::reject();
        else if (result.outcome == linkage::LinkageOutcome::Invalid)
            OKBtn->show();
    });
}

void f_lipre::CancelBtnClick() {
    // During a run the listing is still being made: the run is asked to stop.
    if (!isRunning())
        ctx_.app().OutputLines.clear();
    reject();
}

void f_lipre::HelpBtnClick() {
    // The help text follows the stage: the structure help while a panel is shown, otherwise the
    // selection help.
    ctx_.ui().inform(MessageKind::Message,
                     p_structure->isVisible() ? str::LiPreHelpStructure : str::LiPreHelpSelect);
}

} // namespace torva::gui
