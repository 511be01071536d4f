/*
 * Holds the table analysis dialog in one window: a choice area (a note, the read-only definition
 * name and the definition list), the result table SG, a progress memo and a button row. FormShow
 * sets the caption and lists the definitions, and a click copies a definition's name into Edit1.
 * OK passes that name to runTableAnalysis through runLong. The first progress report replaces the
 * choice area with the progress lines, and the showGrid callback fills SG and keeps the grid in
 * grid_ for the chart button. Mode 112 selects the Codes analysis; every other mode selects
 * Frequencies.
 */
#include "gui/tables/f_taban.h"

#include "core/app/strings_charts.h"
#include "core/app/strings_tables.h"
#include "core/tables/table_analysis.h"
#include "gui/app/widgets.h"
#include "gui/charts/f_chart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torva::gui {

f_taban::f_taban(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_taban");

    FileListBox1 = makeList(this, "FileListBox1");
    Edit1 = makeEdit(this, "Edit1", 255);
    // The name field is read-only and shows TabMask until a definition is clicked, so OK pressed
    // before any click passes the mask text as the name.
    Edit1->setReadOnly(true);
    Edit1->setText(qs(str::TabMask));
    Memo1 = makeMemo(this, "Memo1", str::TabChooseMemo);
    Memo1->setMaximumHeight(60);
    progress = makeMemo(this, "progress");
    progress->setMaximumHeight(110);
    progress->hide();
    SG = makeNamed<QTableWidget>("SG", this);
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->horizontalHeader()->hide();
    SG->verticalHeader()->hide();
    SG->hide();

    OKBtn = makeButton(this, "OKBtn", str::Ok);
    CancelBtn = makeButton(this, "CancelBtn", str::Cancel);
    HelpBtn = makeButton(this, "HelpBtn", str::Help);
    // The help button is hidden until the first progress report, and it is shown then only outside
    // mode 112.
    HelpBtn->hide();
    // The chart of the frequency table, beside the help once the table is there.
    b_chart = makeButton(this, "b_chart", str::ChartButton);
    b_chart->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpBtn);
    buttons->addWidget(b_chart);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* choice = new QGridLayout;
    choice->addWidget(Memo1, 0, 0);
    choice->addWidget(Edit1, 1, 0);
    choice->addWidget(FileListBox1, 2, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(SG, 1);
    layout->addWidget(progress);
    layout->addLayout(buttons);

    connect(FileListBox1, &QListWidget::itemClicked, this, [this] { FileListBox1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, &f_taban::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &f_taban::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &f_taban::HelpBtnClick);
    connect(b_chart, &QPushButton::clicked, this, &f_taban::b_chartClick);
    // The progress lines take the place of the choice once the analysis reports them.
    connect(this, &LongRunDialog::progressReported, this, [this] {
        // Once the progress memo is visible, later reports return at once, so the swap happens a
        // single time.
        if (!progress->isHidden())
            return;
        Memo1->hide();
        Edit1->hide();
        FileListBox1->hide();
        progress->show();
        if (ctx_.modeNumber() != 112)
            HelpBtn->show();
    });
    // There is no progress bar; reports go only to the progress memo.
    showProgressIn(nullptr, progress);
    setStopButton(CancelBtn);
    resize(760, 560);
}

void f_taban::FormShow() {
    const auto kind =
        ctx_.modeNumber() == 112 ? tables::AnalysisKind::Codes : tables::AnalysisKind::Frequencies;
    setWindowTitle(qs(tables::analysisCaption(ctx_.project(), kind)));
    setListTexts(FileListBox1, tables::listDefinitions(ctx_.project()));
}

void f_taban::FileListBox1Click() {
    // currentItem can be null, and the field is then left unchanged.
    if (QListWidgetItem* item = FileListBox1->currentItem())
        Edit1->setText(item->text());
}

void f_taban::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Message, str::TabFrequencyHelp);
}

void f_taban::showGrid(const tables::FrequencyGrid& grid) {
    showCells(SG, grid.table.cells);
    // Column 0 gets its own width and every later column gets the shared width. The grid is kept
    // so the chart can be built after the run, and the chart button appears only when the grid has
    // at least one level.
    SG->setColumnWidth(0, grid.firstColumnWidth);
    for (int c = 1; c < SG->columnCount(); ++c)
        SG->setColumnWidth(c, grid.columnWidth);
    SG->show();
    grid_ = grid;
    b_chart->setVisible(grid.levels > 0);
}

void f_taban::b_chartClick() {
    if (!grid_)
        return;
    // The definition's name without ".ata" names the table.
    QString name = Edit1->text();
    if (name.endsWith(QStringLiteral(".ata"), Qt::CaseInsensitive))
        name.chop(4);
    ChartPage page{charts::tableFrequencyChart(*grid_), {}, name};
    charts::nameChart(page.data, us(name));
    showChartWindow({std::move(page)}, qs(ctx_.project().ResDir), ctx_.ui(), this);
}

void f_taban::OKBtnClick() {
    // OK is hidden and Cancel renamed before the run, so the dialog runs at most one analysis.
    OKBtn->hide();
    CancelBtn->setText(qs(str::Close));
    const auto kind =
        ctx_.modeNumber() == 112 ? tables::AnalysisKind::Codes : tables::AnalysisKind::Frequencies;
    runLong([&](const RunHooks& hooks) {
        const auto result =
            tables::runTableAnalysis(ctx_.app(), kind, us(Edit1->text()), ctx_.ui(), hooks,
                                     [this](const tables::FrequencyGrid& grid) { showGrid(grid); });
        // The output takes the place of the progress lines; the three-level frequency table
        // simply stands above them (a listing of codings never does).
        const bool tableAbove =
            kind == tables::AnalysisKind::Frequencies && result.shape == tables::Shape::ThreeLevels;
        // A completed analysis hides the progress lines unless a three-level frequency table
        // stands above them. A stopped analysis closes the dialog, and any other outcome leaves
        // the progress lines in view.
        if (result.outcome == tables::AnalysisOutcome::Completed && !tableAbove)
            progress->hide();
        else if (result.outcome == tables::AnalysisOutcome::Stopped)
            QDialog::reject();
    });
}

} // namespace torva::gui
