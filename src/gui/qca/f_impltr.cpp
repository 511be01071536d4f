/*
 * Runs the conversion dialog in three steps: pick a data table, convert it to a truth table at the
 * spin box percentage, then name it and save it. data_ holds the loaded data table and truth_ the
 * converted one; the grid shows data_ first and truth_ after the conversion. The buttons appear
 * step by step: a loaded file adds the cutoff box, Weiter and help; conversion swaps Weiter for
 * OK; OK opens the shared name panel, whose save button calls qca::saveConvertedTable.
 */
#include "gui/qca/f_impltr.h"

#include "core/app/strings.h"
#include "core/app/strings_qca.h"
#include "core/qca/conversion.h"
#include "core/text/paths.h"
#include "gui/app/widgets.h"
#include "gui/qca/qca_grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torva::gui {

f_impltr::f_impltr(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    setObjectName("f_impltr");
    setWindowTitle(qs(str::ImpltrCaption));

    p_select = makeFramedPanel(this, "p_select");
    FileListBox1 = makeList(p_select, "FileListBox1");
    auto* select = new QVBoxLayout(p_select);
    select->addWidget(FileListBox1);

    SG = makeNamed<QTableWidget>("SG", this);
    qcagrid::setUp(SG, false);

    // The box title shows the cutoff; SpcutoffChange rewrites it whenever the value changes.
    p_cutoff = makeNamed<QGroupBox>(
        "p_cutoff", QString::fromStdString(qca::cutoffCaption(qca::kDefaultPercent)), this);
    Spcutoff = makeNamed<QSpinBox>("Spcutoff", p_cutoff);
    Spcutoff->setRange(qca::kMinPercent, qca::kMaxPercent);
    Spcutoff->setSingleStep(qca::kPercentStep);
    // Set before the connection, so the title built above already matches this value.
    Spcutoff->setValue(qca::kDefaultPercent);
    auto* cutoff = new QHBoxLayout(p_cutoff);
    cutoff->addWidget(Spcutoff);
    cutoff->addStretch();

    OKBtn2 = makeButton(this, "OKBtn2", str::Next);
    // Enter means "Weiter", the first step of the dialog.
    OKBtn2->setDefault(true);
    OKBtn3 = makeButton(this, "OKBtn3", str::Ok);
    CancelBtn = makeButton(this, "CancelBtn", str::Cancel);
    HelpBtn = makeButton(this, "HelpBtn", str::Help);

    const auto names = qcagrid::namePanel(this);
    p_name = names.p_name;
    e_name = names.e_name;
    b_savo = names.b_savo;

    connect(FileListBox1, &QListWidget::itemClicked, this, [this] { FileListBox1Click(); });
    connect(Spcutoff, &QSpinBox::valueChanged, this, [this] { SpcutoffChange(); });
    connect(OKBtn2, &QPushButton::clicked, this, &f_impltr::OKBtn2Click);
    connect(OKBtn3, &QPushButton::clicked, this, &f_impltr::OKBtn3Click);
    connect(b_savo, &QPushButton::clicked, this, &f_impltr::b_savoClick);
    connect(CancelBtn, &QPushButton::clicked, this, &f_impltr::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &f_impltr::HelpBtnClick);

    auto* grid = new QGridLayout(this);
    grid->addWidget(p_select, 0, 0, 2, 1);
    grid->addWidget(SG, 0, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(p_cutoff);
    side->addWidget(p_name);
    side->addStretch();
    grid->addLayout(side, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn2);
    buttons->addWidget(OKBtn3);
    buttons->addWidget(HelpBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    resize(980, 560);

    // Until a data table is chosen only the file choice and "Abbruch" are offered.
    for (QWidget* w : std::initializer_list<QWidget*>{p_cutoff, OKBtn2, OKBtn3, HelpBtn, p_name})
        w->hide();
}

// The caption ends with the project suffix; listFiles receives the data-table mask without its
// first character.
void f_impltr::FormShow() {
    setWindowTitle(qs(std::string(str::ImpltrCaption) + projectSuffix(ctx_.project().ProjectName)));
    ctx_.guarded([&] {
        qcagrid::listFiles(FileListBox1, ctx_.project().ResDir, str::DataTableMask.substr(1));
    });
}

void f_impltr::FileListBox1Click() {
    QListWidgetItem* item = FileListBox1->currentItem();
    if (!item)
        return;
    ctx_.guarded([&] {
        const std::string name = us(item->text());
        // If loading fails, the selection panel stays visible and data_ keeps any earlier table.
        auto table = qca::loadTable(text::resolveInDir(ctx_.project().ResDir, name), ctx_.ui());
        if (!table)
            return;
        data_ = std::move(table);
        qcagrid::show(SG, *data_);
        // Presets the save name to the file name up to its first dot: "survey_DT.csv" gives
        // "survey_DT", and a name with no dot is kept whole.
        e_name->setText(QString::fromStdString(name.substr(0, name.find('.'))));
        p_select->hide();
        p_cutoff->show();
        OKBtn2->show();
        HelpBtn->show();
    });
}

void f_impltr::SpcutoffChange() {
    p_cutoff->setTitle(QString::fromStdString(qca::cutoffCaption(Spcutoff->value())));
}

void f_impltr::OKBtn2Click() {
    if (!data_)
        return;
    // Commits text typed into the spin box but not yet confirmed, so value() below uses it.
    Spcutoff->interpretText();
    auto truth = qca::convertToTruthTable(*data_, Spcutoff->value(), ctx_.ui());
    // On a failed conversion truth_ keeps any earlier result and focus returns to the percentage.
    if (!truth) {
        Spcutoff->setFocus();
        return;
    }
    truth_ = std::move(truth);
    // The grid now shows the truth table in place of the data table, through the same show helper.
    qcagrid::show(SG, *truth_);
    OKBtn2->hide();
    OKBtn3->show();
    // Enter now means OK, as "Weiter" before it; never "Abbruch", which loses the table.
    OKBtn3->setDefault(true);
    OKBtn3->setFocus();
}

// Saving depends on truth_, which is only set after a successful conversion.
void f_impltr::OKBtn3Click() {
    qcagrid::showNamePanel(p_name, e_name, b_savo);
}

void f_impltr::b_savoClick() {
    if (!truth_)
        return;
    ctx_.guarded([&] {
        // If saved returns false, the dialog stays open with the panel visible.
        const auto result =
            qca::saveConvertedTable(ctx_.project(), ctx_.ui(), *truth_, us(e_name->text()));
        if (!qcagrid::saved(result, e_name))
            return;
        ctx_.ui().inform(MessageKind::Message, qca::convertedTableSavedMessage(result));
        ctx_.openInEditor(result.table.string());
        accept();
    });
}

void f_impltr::CancelBtnClick() {
    reject();
}

// The help text is shown as an information message.
void f_impltr::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Information, str::ConversionHelp);
}

} // namespace torva::gui
