/*
 * A dialog that takes the second coder's code directory, an overlap of 1 to 100 percent (90 by
 * default) and, optionally, one catalogue. OK builds an AgreementRequest and runs runAgreement
 * through runLong, with progress shown in Gauge and Edit2 and the cancel button working as the
 * stop button. After a completed run with a report, the dialog stays open, shows the position
 * table in SG and reveals the chart button. b_chartClick rebuilds both of the report's tables as
 * chart pages. FormShow refills the catalogue list, in which entry 0 means every code.
 */
#include "gui/agreement/f_agree.h"

#include "core/agreement/agreement_run.h"
#include "core/app/strings_agreement.h"
#include "core/app/strings_charts.h"
#include "core/retrieval/catalogue.h"
#include "core/text/csv.h"
#include "gui/app/widgets.h"
#include "gui/charts/f_chart.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace torva::gui {

f_agree::f_agree(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_agree");
    setWindowTitle(qs(str::AgrTitle));

    e_other = makeEdit(this, "e_other");
    b_browse = makeButton(this, "b_browse", str::AgrBrowse);
    auto* other = new QHBoxLayout;
    other->addWidget(e_other, 1);
    other->addWidget(b_browse);

    se_overlap = makeNamed<QSpinBox>("se_overlap", this);
    se_overlap->setRange(1, 100);
    se_overlap->setValue(90);
    se_overlap->setSuffix(QStringLiteral(" %"));

    // This list is filled by FormShow, not here.
    cb_catalogue = makeNamed<QComboBox>("cb_catalogue", this);

    Edit2 = makeEdit(this, "Edit2");
    Edit2->setReadOnly(true);
    Gauge = makeProgressBar(this, "Gauge");

    auto* form = new QFormLayout;
    form->addRow(qs(str::AgrOtherDirLabel), other);
    form->addRow(qs(str::AgrOverlapLabel), se_overlap);
    form->addRow(qs(str::AgrCatalogueLabel), cb_catalogue);
    form->addRow(qs(str::AgrRunning), Edit2);
    form->addRow(QString(), Gauge);

    b_ok = makeButton(this, "b_ok", str::Ok);
    b_ok->setDefault(true);
    b_cancel = makeButton(this, "b_cancel", str::Cancel);
    b_help = makeButton(this, "b_help", str::Help);
    b_chart = makeButton(this, "b_chart", str::ChartButton);
    // Both the chart button and SG stay hidden until a run returns a report.
    b_chart->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(b_help);
    buttons->addWidget(b_chart);
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);

    SG = makeNamed<QTableWidget>("SG", this);
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->horizontalHeader()->hide();
    SG->verticalHeader()->hide();
    SG->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(SG, 1);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(b_browse, &QPushButton::clicked, this, &f_agree::b_browseClick);
    connect(b_ok, &QPushButton::clicked, this, &f_agree::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &f_agree::reject);
    connect(b_help, &QPushButton::clicked, this, &f_agree::b_helpClick);
    connect(b_chart, &QPushButton::clicked, this, &f_agree::b_chartClick);
    showProgressIn(Gauge, Edit2);
    // During a run the cancel button stops the run.
    setStopButton(b_cancel);
}

void f_agree::FormShow() {
    // Rebuilt on every show, so catalogues added since then appear. The first entry stands for all
    // codes, which is why b_okClick treats index 0 as no catalogue.
    cb_catalogue->clear();
    cb_catalogue->addItem(qs(str::AgrAllCodes));
    for (const auto& name : retrieval::listCatalogues(ctx_.project()))
        cb_catalogue->addItem(qs(name));
}

void f_agree::b_browseClick() {
    const QString dir =
        QFileDialog::getExistingDirectory(this, qs(str::AgrOtherDirLabel), e_other->text());
    if (!dir.isEmpty())
        e_other->setText(dir);
}

void f_agree::b_helpClick() {
    ctx_.ui().inform(MessageKind::Message, str::AgrHelp);
}

void f_agree::b_chartClick() {
    // The tables are regenerated from the stored report. A table that yields no chart is skipped,
    // and only the first chart of each is used.
    if (!report_)
        return;
    // Both tables as they were written: by position, and by segment in the second tab.
    struct Table {
        text::Lines lines;
        std::string_view tab;
        std::string_view file;
    };
    const Table tables[] = {
        {agreement::positionTable(*report_), str::ChartTabPosition, str::AgrPositionFile},
        {agreement::segmentTable(*report_), str::ChartTabSegment, str::AgrSegmentFile}};
    std::vector<ChartPage> pages;
    for (const auto& t : tables) {
        auto read = charts::readResultTable(t.lines);
        if (read.charts.empty())
            continue;
        QString file = qs(t.file);
        // For example, "x.csv" becomes "x", the name the chart page uses.
        file.chop(4); // ".csv"
        pages.push_back({std::move(read.charts.front()), qs(t.tab), file});
    }
    // The list of pages can be empty when neither table yields a chart.
    showChartWindow(std::move(pages), qs(ctx_.project().ResDir), ctx_.ui(), this);
}

void f_agree::b_okClick() {
    agreement::AgreementRequest request;
    request.otherCodDir = us(e_other->text().trimmed());
    request.overlapPercent = se_overlap->value();
    // The catalogue's name goes into the request only when a real catalogue is chosen.
    if (cb_catalogue->currentIndex() > 0)
        request.catalogueFile = us(cb_catalogue->currentText());

    runLong([&](const RunHooks& hooks) {
        auto result = agreement::runAgreement(ctx_.app(), request, ctx_.ui(), hooks);
        const auto outcome = result.outcome;
        if (outcome == agreement::AgreementOutcome::Completed && result.report) {
            // The figures per code stay in view with their chart until the user closes.
            setResult(QDialog::Accepted);
            report_ = std::move(result.report);
            std::vector<std::vector<std::string>> cells;
            // Each CSV line of the position table becomes one row of cells.
            for (const auto& line : agreement::positionTable(*report_))
                cells.push_back(text::splitCsvLine(line));
            showCells(SG, cells);
            SG->resizeColumnsToContents();
            SG->show();
            // Room for the table beside the choices.
            resize(std::max(width(), 760), std::max(height(), 560));
            b_chart->show();
            b_cancel->setText(qs(str::Close));
        } else if (outcome == agreement::AgreementOutcome::Completed) {
            // A completed run without a report closes the dialog as accepted.
            accept();
        } else if (outcome == agreement::AgreementOutcome::Stopped)
            QDialog::reject();
        // Otherwise the message has been shown and the choices stay for another try.
    });
}

} // namespace torva::gui
