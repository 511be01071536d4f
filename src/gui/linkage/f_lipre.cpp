#include "gui/linkage/f_lipre.h"

#include "core/app/strings_linkage.h"
#include "core/linkage/predefined.h"
#include "gui/app/widgets.h"
#include "gui/linkage/linkage_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

namespace torva::gui {

f_lipre::f_lipre(GuiContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("f_lipre");

    p_select = new QWidget(this);
    p_select->setObjectName("p_select");
    auto* selectLayout = new QVBoxLayout(p_select);
    selectLayout->addWidget(makeLabel(p_select, "Label1", str::LiPreSelect));
    for (const auto& s : linkage::predefinedStructures()) {
        auto* radio = new QRadioButton(qs(s.caption), p_select);
        radio->setObjectName(s.radio);
        selectLayout->addWidget(radio);
        radios_.push_back(radio);
        const int n = s.number;
        connect(radio, &QRadioButton::clicked, this, [this, n] { RadioButtonClick(n); });
    }
    p_select->hide();

    p_structure = new QWidget(this);
    p_structure->setObjectName("p_structure");
    SrcList = makeCodeList(p_structure, "SrcList");
    auto* panelsBox = new QVBoxLayout;
    for (const auto& s : linkage::predefinedStructures()) {
        Panel p;
        p.panel = new QWidget(p_structure);
        p.panel->setObjectName(s.panel);
        auto* grid = new QGridLayout(p.panel);
        int row = 0;
        for (std::size_t k = 0; k < s.slotNames.size(); ++k) {
            if (k > 0 && k - 1 < s.labels.size())
                grid->addWidget(makeLabel(p.panel, s.labels[k - 1].first, s.labels[k - 1].second),
                                row++, 0);
            auto* field = new CodeSlot(p.panel, s.slotNames[k]);
            connect(field, &CodeSlot::doubleClicked, field, [field] { field->clear(); });
            grid->addWidget(field, row++, 0);
            p.codeSlots.push_back(field);
        }
        for (std::size_t k = 0; k < s.distances.size(); ++k) {
            auto* d = makeEdit(p.panel, s.distances[k], 10);
            d->setText("30");
            grid->addWidget(d, static_cast<int>(2 * k), 1);
            p.distances.push_back(d);
        }
        p.panel->hide();
        panelsBox->addWidget(p.panel);
        panels_[s.number] = p;
    }
    Label2 = makeLabel(p_structure, "Label2", str::LinkSequenceLabel);
    SeqCode = makeEdit(p_structure, "SeqCode", 60);
    panelsBox->addWidget(Label2);
    panelsBox->addWidget(SeqCode);
    panelsBox->addStretch();
    auto* structureLayout = new QHBoxLayout(p_structure);
    structureLayout->addWidget(SrcList, 1);
    structureLayout->addLayout(panelsBox, 2);
    p_structure->hide();
    startBlinking(Label2);

    OKBtn = makeButton(this, "OKBtn", str::Next);
    CancelBtn = makeButton(this, "CancelBtn", str::Cancel);
    HelpBtn = makeButton(this, "HelpBtn", str::Help);
    PB1 = new QProgressBar(this);
    PB1->setObjectName("PB1");
    PB1->setOrientation(Qt::Vertical);
    PB1->setRange(0, 100);
    PB1->setValue(0);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    buttons->addWidget(PB1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(p_select, 1);
    layout->addWidget(p_structure, 1);
    layout->addLayout(buttons);

    connect(SrcList, &QListWidget::itemClicked, this, &f_lipre::SrcListClick);
    connect(OKBtn, &QPushButton::clicked, this, [this] { ctx_.guarded([this] { OKBtnClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, &f_lipre::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &f_lipre::HelpBtnClick);
    resize(760, 480);
}

void f_lipre::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        ctx_.guarded([this] { FormShow(); });
    }
}

void f_lipre::FormShow() {
    setWindowTitle(qs(std::string(str::LiPreTitle) + ": " + std::string(str::LiPreGeneral) +
                      std::string(str::ProjectSuffixOpen) + ctx_.project().ProjectName + ")"));
    if (fillRegisterCodes(ctx_, SrcList, MessageKind::Message))
        p_select->show();
}

void f_lipre::RadioButtonClick(int structure) {
    p_select->hide();
    p_structure->show();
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
    // One run per opening of the dialog.
    OKBtn->hide();
    PB1->setValue(0);
    const auto result = linkage::runPredefined(ctx_.app(), r, ctx_.ui(), runHooks(ctx_, PB1));
    PB1->hide();
    if (result.outcome == linkage::LinkageOutcome::NoDataFiles ||
        result.outcome == linkage::LinkageOutcome::MissingCodingFile)
        reject();
}

void f_lipre::CancelBtnClick() {
    ctx_.app().OutputLines.clear();
    reject();
}

void f_lipre::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Message,
                     p_structure->isVisible() ? str::LiPreHelpStructure : str::LiPreHelpSelect);
}

} // namespace torva::gui
