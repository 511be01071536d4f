/*
 * Runs the two-step minimisation dialog shared by the criterion-true and criterion-false variants.
 * First a truth table is picked from the result directory; then its configurations are shown and a
 * criterion column is chosen. The constructor builds both panels and hides the data panel with its
 * OK and help buttons. OKBtnClick loads the table into table_ and swaps the panels. A press on a
 * heading cell sets criterion_, which OKBtn2Click requires to be non-zero before it runs
 * qca::runMinimisation. The grid's context menu sends its rows to the editor in one of two
 * fixed-width formats.
 */
#include "gui/qca/f_implg.h"

#include "core/app/strings.h"
#include "core/app/strings_qca.h"
#include "core/qca/report.h"
#include "core/text/paths.h"
#include "gui/app/widgets.h"
#include "gui/qca/qca_grid.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torva::gui {

f_implg::f_implg(GuiContext& ctx, bool criterionTrue, QWidget* parent)
    : FormDialog(ctx, parent), criterionTrue_(criterionTrue) {
    // The object name tells the two variants apart, though both share this class.
    setObjectName(criterionTrue ? "f_implgo" : "f_implgn");
    setWindowTitle(qs(str::MinimiseCaption));

    p_select = makeFramedPanel(this, "p_select");
    FileListBox1 = makeList(p_select, "FileListBox1");
    Memo1 = makeMemo(p_select, "Memo1", str::ChooseTruthTable);
    Memo1->setMaximumHeight(80);
    Edit2 = makeEdit(p_select, "Edit2");
    // This text marks "nothing picked yet"; OKBtnClick compares Edit2 against it.
    Edit2->setText(qs(str::NoTruthTableChosen));
    Edit2->setReadOnly(true);
    auto* select = new QGridLayout(p_select);
    select->addWidget(FileListBox1, 0, 0, 3, 1);
    select->addWidget(Memo1, 0, 1);
    select->addWidget(Edit2, 1, 1);
    select->setRowStretch(2, 1);

    p_data = makeNamed<QFrame>("p_data", this);
    Label1 = makeLabel(p_data, "Label1", str::Configurations);
    Label2 = makeLabel(p_data, "Label2", str::ConditionsChooseCriterion);
    Edit1 = makeEdit(p_data, "Edit1");
    Edit1->setReadOnly(true);
    Edit1->setMaximumWidth(60);
    SG = makeNamed<QTableWidget>("SG", p_data);
    qcagrid::setUp(SG, false);
    // The grid reports right-clicks as a signal, so the popup below opens at the mapped cursor
    // position instead of Qt's default menu.
    SG->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* data = new QGridLayout(p_data);
    auto* heading = new QHBoxLayout;
    heading->addWidget(Label2);
    heading->addWidget(Edit1);
    heading->addStretch();
    data->addLayout(heading, 0, 1);
    data->addWidget(Label1, 1, 0, Qt::AlignTop);
    data->addWidget(SG, 1, 1);
    data->setColumnStretch(1, 1);

    PopupMenu1 = makeNamed<QMenu>("PopupMenu1", SG);
    Print1 = PopupMenu1->addAction(qs(str::PopupPrint));
    Print1->setObjectName("Print1");
    Save1 = PopupMenu1->addAction(qs(str::PopupSaveCsv));
    Save1->setObjectName("Save1");

    OKBtn = makeButton(this, "OKBtn", str::Selection);
    // Enter means "Selektion", the first step of the dialog.
    OKBtn->setDefault(true);
    OKBtn2 = makeButton(this, "OKBtn2", str::Ok);
    CancelBtn = makeButton(this, "CancelBtn", str::Close);
    HelpBtn = makeButton(this, "HelpBtn", str::Help);

    connect(FileListBox1, &QListWidget::itemClicked, this, [this] { FileListBox1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, &f_implg::OKBtnClick);
    // Any mouse button on a cell: QAbstractItemView reports every press.
    connect(SG, &QTableWidget::cellPressed, this, &f_implg::SGMouseDown);
    connect(SG, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(SG->viewport()->mapToGlobal(pos)); });
    connect(Print1, &QAction::triggered, this, &f_implg::Print1Click);
    connect(Save1, &QAction::triggered, this, &f_implg::Save1Click);
    connect(OKBtn2, &QPushButton::clicked, this, &f_implg::OKBtn2Click);
    connect(CancelBtn, &QPushButton::clicked, this, &f_implg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &f_implg::HelpBtnClick);

    auto* grid = new QVBoxLayout(this);
    grid->addWidget(p_select, 1);
    grid->addWidget(p_data, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(OKBtn2);
    buttons->addWidget(HelpBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons);
    resize(900, 600);

    // At first only the file choice, Selektion and close are visible.
    p_data->hide();
    OKBtn2->hide();
    HelpBtn->hide();
}

void f_implg::FormShow() {
    // The caption ends with the AllTrue or AllFalse text, depending on criterionTrue_.
    setWindowTitle(qs(str::MinimiseCaption) + qs(criterionTrue_ ? str::AllTrue : str::AllFalse));
    ctx_.guarded([&] {
        qcagrid::listFiles(FileListBox1, ctx_.project().ResDir, str::TruthTableMask.substr(1));
    });
}

// A click only records the name; the table is loaded by Selektion.
void f_implg::FileListBox1Click() {
    if (QListWidgetItem* item = FileListBox1->currentItem())
        Edit2->setText(item->text());
}

void f_implg::OKBtnClick() {
    if (Edit2->text() == qs(str::NoTruthTableChosen))
        return;
    ctx_.guarded([&] {
        const auto path = text::resolveInDir(ctx_.project().ResDir, us(Edit2->text()));
        // If loading fails, the dialog stays in the selection step and table_ keeps any earlier
        // table.
        auto table = qca::loadTruthTable(path, ctx_.ui());
        if (!table)
            return;
        table_ = std::move(table);
        qcagrid::showConfigurations(SG, *table_);
        p_select->hide();
        p_data->show();
        OKBtn2->show();
        OKBtn->hide();
        HelpBtn->show();
    });
}

// Only row 0, the letter row, chooses a criterion, and column 0 holds row numbers. criterion_ is
// the 1-based grid column: pressing column 3 stores 3 and shows the letter for condition index 2.
void f_implg::SGMouseDown(int row, int col) {
    if (row != 0 || col < 1 || !table_)
        return;
    criterion_ = col;
    Edit1->setText(QString::fromStdString(qca::conditionLetter(col - 1)));
}

void f_implg::OKBtn2Click() {
    if (!table_)
        return;
    // 0 can only mean no choice, because value columns start at 1.
    if (criterion_ == 0) {
        ctx_.ui().inform(MessageKind::Information, str::ChooseCriterion);
        return;
    }
    ctx_.guarded([&] {
        // Passes the 1-based column as the criterion, together with the true/false flag of the
        // variant.
        const auto run =
            qca::runMinimisation(ctx_.app(), ctx_.ui(), *table_, criterion_, criterionTrue_);
        if (!run.done) {
            // No qualifying configuration, or nothing to reduce: the dialog has done its part.
            reject();
            return;
        }
        ctx_.openInEditor(run.workFile.string());
        // After a run, OK is hidden; close, help and the context menu remain.
        OKBtn2->hide();
    });
}

void f_implg::CancelBtnClick() {
    reject();
}

void f_implg::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Information, str::MinimiseHelp);
}

// rowLines includes the letter row and the number column, so the output has the grid's headings.
void f_implg::Print1Click() {
    ctx_.showInEditor(qcagrid::rowLines(SG, &qca::fixedWidthRow));
}

void f_implg::Save1Click() {
    ctx_.showInEditor(qcagrid::rowLines(SG, &qca::fixedWidthCsvRow));
}

} // namespace torva::gui
