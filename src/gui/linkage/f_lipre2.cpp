#include "gui/linkage/f_lipre2.h"

#include "core/app/strings_linkage.h"
#include "core/linkage/speakers.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"
#include "gui/linkage/linkage_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace torva::gui {

f_lipre2::f_lipre2(GuiContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("f_lipre2");

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* choice = new QVBoxLayout(Panel1);
    choice->addWidget(makeLabel(Panel1, "Label1", str::LiSpeakSelect));
    for (const auto& s : linkage::speakerStructures()) {
        auto* radio = new QRadioButton(qs(s.caption), Panel1);
        radio->setObjectName(QString("RadioButton%1").arg(s.number));
        choice->addWidget(radio);
        radios_.push_back(radio);
        const int n = s.number;
        connect(radio, &QRadioButton::clicked, this, [this, n] { RadioButtonClick(n); });
    }
    Panel1->hide();

    p_select = new QWidget(this);
    p_select->setObjectName("p_select");
    SrcList = makeCodeList(p_select, "SrcList");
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
    auto* work = new QHBoxLayout(p_select);
    work->addWidget(SrcList, 1);
    work->addLayout(grid, 2);
    p_select->hide();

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
    layout->addWidget(Panel1, 1);
    layout->addWidget(p_select, 1);
    layout->addLayout(buttons);

    connect(SrcList, &QListWidget::itemClicked, this, &f_lipre2::SrcListClick);
    connect(OKBtn, &QPushButton::clicked, this, [this] { ctx_.guarded([this] { OKBtnClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, &f_lipre2::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &f_lipre2::HelpBtnClick);
    resize(760, 480);
}

void f_lipre2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        ctx_.guarded([this] { FormShow(); });
    }
}

void f_lipre2::FormShow() {
    setWindowTitle(qs(std::string(str::LiPreTitle) + ": " + std::string(str::LiSpeakTitle) +
                      std::string(str::ProjectSuffixOpen) + ctx_.project().ProjectLabel + ")"));
    if (fillRegisterCodes(ctx_, SrcList, MessageKind::Warning))
        Panel1->show();
}

void f_lipre2::RadioButtonClick(int structure) {
    Panel1->hide();
    p_select->show();
    const auto* s = linkage::speakerStructure(structure);
    for (int n = 4; n <= 8; ++n)
        edit(n)->setVisible(n == 6 ||
                            std::find(s->edits.begin(), s->edits.end(), n) != s->edits.end());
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
    if (code.startsWith('/'))
        return;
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
    if (r.structure == 0)
        return;
    r.speaker1 = us(edit(1)->text());
    r.speaker2 = us(edit(2)->text());
    for (int n = 3; n <= 8; ++n)
        r.edit[static_cast<std::size_t>(n - 3)] = us(edit(n)->text());
    OKBtn->hide();
    PB1->setValue(0);
    const auto result = linkage::runSpeakers(ctx_.app(), r, ctx_.ui(), runHooks(ctx_, PB1));
    PB1->hide();
    if (result.outcome == linkage::LinkageOutcome::NoDataFiles ||
        result.outcome == linkage::LinkageOutcome::MissingCodingFile)
        reject();
}

void f_lipre2::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Message, str::LiSpeakHelp);
}

} // namespace torva::gui
