/*
 * Builds the retrieval dialog from three panels, a choice panel (catalogue list, code list, two
 * check boxes), a progress panel (Gauge, Edit2 and the read-only table SG) and a button row, and
 * runs one search with them. presetFromMenu has to come first, because FormShow lists the
 * catalogues of CodDir by mask_. Clicking a catalogue stores its name in catalogueFile_ and loads
 * its codes into ListBox1. OK turns those codes and the check boxes into a RetrievalRequest and
 * runs runRetrieval through runLong while the progress panel takes the place of the choice.
 * catalogueFile_ is the state these steps share: it names the catalogue in the request, decides
 * whether the chart button can be pressed, and names the chart.
 */
#include "gui/retrieval/f_retc.h"

#include "core/app/strings_charts.h"
#include "core/app/strings_retrieval.h"
#include "core/project/data_file_list.h"
#include "core/retrieval/catalogue.h"
#include "core/retrieval/retrieval_run.h"
#include "core/text/paths.h"
#include "gui/app/f_distan.h"
#include "gui/app/widgets.h"
#include "gui/charts/f_chart.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torva::gui {

f_retc::f_retc(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_retc");

    p_select = makePanel(this, "p_select");
    Label1 = makeLabel(p_select, "Label1", str::RetLabel1);
    FileListBox1 = makeList(p_select, "FileListBox1");
    Edit1 = makeEdit(p_select, "Edit1");
    ListBox1 = makeList(p_select, "ListBox1");
    CheckBox1 = makeCheckBox(p_select, "CheckBox1", str::RetCheckBox1);
    CheckBox2 = makeCheckBox(p_select, "CheckBox2", str::RetCheckBox2);
    // CheckBox2 starts checked and hidden, and only mode 40 shows it. In every other mode
    // countMissing is therefore sent as true, because isChecked does not depend on visibility.
    CheckBox2->setChecked(true);
    CheckBox2->hide();
    auto* selectGrid = new QGridLayout(p_select);
    selectGrid->addWidget(Label1, 0, 0);
    // The catalogue list spans rows 1 and 2, so it stands beside both the name field and the code
    // list; the stretch on row 2 gives the extra height to the lists.
    selectGrid->addWidget(FileListBox1, 1, 0, 2, 1);
    selectGrid->addWidget(Edit1, 1, 1);
    selectGrid->addWidget(ListBox1, 2, 1);
    selectGrid->addWidget(CheckBox1, 3, 0, 1, 2);
    selectGrid->addWidget(CheckBox2, 4, 0, 1, 2);
    selectGrid->setRowStretch(2, 1);

    p_buttons = makePanel(this, "p_buttons");
    b_ok = makeButton(p_buttons, "b_ok", str::Ok);
    b_ok->setDefault(true);
    b_cancel = makeButton(p_buttons, "b_cancel", str::Cancel);
    b_help = makeButton(p_buttons, "b_help", str::Help);
    // Codes zählen: the chart of the frequency table the chosen catalogue's last run saved.
    b_chart = makeButton(p_buttons, "b_chart", str::ChartButton);
    // FormShow shows the chart button in mode 40 only; showChartChoice then enables it only when a
    // saved frequency table exists.
    b_chart->hide();
    auto* buttons = new QHBoxLayout(p_buttons);
    buttons->addWidget(b_help);
    buttons->addStretch();
    buttons->addWidget(b_chart);
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);

    p_gauge = makePanel(this, "p_gauge");
    Label3 = makeLabel(p_gauge, "Label3", str::RetLabel3);
    Edit2 = makeEdit(p_gauge, "Edit2");
    Edit2->setReadOnly(true);
    Gauge = makeProgressBar(p_gauge, "Gauge");
    // SG is never edited by the user; showTable fills it during a run and shows it only when the
    // search produces a frequency table.
    SG = makeNamed<QTableWidget>("SG", p_gauge);
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->horizontalHeader()->setDefaultSectionSize(120);
    // Row 0 and column 0 hold the headings; the counts are right-aligned by blanks.
    SG->horizontalHeader()->hide();
    SG->verticalHeader()->hide();
    SG->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    SG->hide();
    auto* gauge = new QVBoxLayout(p_gauge);
    gauge->addWidget(Label3);
    gauge->addWidget(Edit2);
    gauge->addWidget(Gauge);
    gauge->addWidget(SG, 1);
    // The progress panel stays hidden until b_okClick swaps it in for the choice panel and the
    // buttons.
    p_gauge->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(p_select, 1);
    layout->addWidget(p_gauge, 1);
    layout->addWidget(p_buttons);

    connect(FileListBox1, &QListWidget::itemClicked, this, &f_retc::FileListBox1Click);
    connect(ListBox1, &QListWidget::itemClicked, this, &f_retc::ListBox1Click);
    // A double-click on a code has the same effect as a single click.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &f_retc::ListBox1Click);
    connect(b_ok, &QPushButton::clicked, this, &f_retc::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &f_retc::reject);
    connect(b_chart, &QPushButton::clicked, this, &f_retc::b_chartClick);
    connect(b_help, &QPushButton::clicked, this, &f_retc::b_helpClick);
    // Progress reports go to the progress bar and the read-only Edit2. b_cancel is also handed
    // over as the stop button, so during a run it serves the long run rather than closing the
    // dialog directly.
    showProgressIn(Gauge, Edit2);
    setStopButton(b_cancel);
    resize(640, 480);
}

// mask_ is read by FormShow for the catalogue list. Edit1 shows the mask until a catalogue is
// clicked.
void f_retc::presetFromMenu(std::string_view title, std::string_view mask) {
    setWindowTitle(qs(title));
    mask_ = std::string(mask);
    Edit1->setText(qs(mask));
}

f_retc* createRetrievalDialog(GuiContext& ctx, QWidget* parent, std::string_view title) {
    auto* dialog = new f_retc(ctx, parent);
    dialog->presetFromMenu(title, str::CatMask);
    return dialog;
}

// The texts are set again and the catalogue list is cleared before it is refilled, so showing the
// dialog again does not duplicate entries. The title set here replaces the one presetFromMenu set.
void f_retc::FormShow() {
    const int mode = ctx_.modeNumber();
    // Only mode 10 appends MPartC to the caption; every other mode gets an empty suffix.
    setWindowTitle(qs(std::string(str::RetCaption) +
                      std::string(mode == 10 ? str::MPartC : std::string_view())));
    Label1->setText(qs(str::RetLabel1));
    CheckBox1->setText(qs(str::RetCheckBox1));
    CheckBox2->setText(qs(str::RetCheckBox2));
    Label3->setText(qs(str::RetLabel3));
    FileListBox1->clear();
    for (const auto& name : text::listByMask(ctx_.project().CodDir, mask_))
        FileListBox1->addItem(qs(name));
    CheckBox2->setVisible(mode == 40);
    b_chart->setVisible(mode == 40);
    // catalogueFile_ can still hold an earlier choice, so the chart button is checked again
    // against the result directory.
    showChartChoice();
    // An empty list only brings a message; the dialog stays open.
    if (FileListBox1->count() == 0)
        ctx_.ui().inform(MessageKind::Message, str::RetNoCatalogue);
}

void f_retc::FileListBox1Click() {
    const auto chosen = FileListBox1->selectedItems();
    if (chosen.isEmpty())
        return;
    Edit1->setText(chosen.first()->text());
    catalogueFile_ = us(chosen.first()->text());
    // The code list is emptied first so that it holds only the codes of the catalogue just chosen.
    ListBox1->clear();
    ctx_.guarded([this] {
        const auto path = text::resolveInDir(ctx_.project().CodDir, catalogueFile_);
        for (const auto& code : retrieval::loadCatalogue(path))
            ListBox1->addItem(qs(code));
    });
    showChartChoice();
}

// The table name is catalogueName(catalogueFile_) followed by RetTableSuffix, looked up in ResDir.
// An empty path means one of three things: no catalogue is chosen, the name fails isSafeFileName,
// or no such file exists.
std::filesystem::path f_retc::frequencyTablePath() const {
    if (catalogueFile_.empty())
        return {};
    const std::string table =
        retrieval::catalogueName(catalogueFile_) + std::string(str::RetTableSuffix);
    if (!text::isSafeFileName(table) || !text::existsInDir(ctx_.project().ResDir, table))
        return {};
    return text::resolveInDir(ctx_.project().ResDir, table);
}

void f_retc::showChartChoice() {
    b_chart->setEnabled(!frequencyTablePath().empty());
}

void f_retc::ListBox1Click() {
    // A click on a code discards the choice of the catalogue, and its name with it.
    ListBox1->clear();
    FileListBox1->clearSelection();
    Edit1->clear();
    catalogueFile_.clear();
    showChartChoice();
}

void f_retc::b_helpClick() {
    ctx_.ui().inform(MessageKind::Message, str::RetHelp);
}

void f_retc::b_okClick() {
    retrieval::RetrievalRequest request;
    for (int i = 0; i < ListBox1->count(); ++i)
        request.searchCodes.push_back(us(ListBox1->item(i)->text()));
    const int mode = ctx_.modeNumber();
    // A mode that isSearchMode rejects makes OK do nothing, without a message.
    if (!retrieval::isSearchMode(mode))
        return;
    if (request.searchCodes.empty()) {
        ctx_.ui().inform(MessageKind::Message, str::RetNoCodes);
        return;
    }
    request.catalogueFile = catalogueFile_;
    request.settings.mode = static_cast<retrieval::SearchMode>(mode);
    request.settings.bySpeaker = CheckBox1->isChecked();
    request.settings.countMissing = CheckBox2->isChecked();
    // Only mode 24 opens the modal distance dialog. The distance is read from CriticalDistance in
    // every mode, so the other modes send whatever value it holds.
    if (mode == 24) {
        // The distance is asked before every run; "&Close" keeps the value of the last run.
        b_help->hide();
        f_distan distance(ctx_, this);
        distance.exec();
    }
    request.settings.distance = ctx_.app().CriticalDistance;

    // The choice and the buttons disappear for the whole run; offerClosing is what brings the
    // buttons back.
    p_select->hide();
    p_buttons->hide();
    p_gauge->show();

    const auto showTable = [this](const retrieval::FrequencyTable& table) {
        showCells(SG, table.cells);
        SG->show();
    };
    // ran is set only after runRetrieval has returned. If it throws, or the body never runs, ran
    // stays false and the closing view is offered after runLong.
    bool ran = false;
    runLong([&](const RunHooks& hooks) {
        const auto outcome =
            retrieval::runRetrieval(ctx_.app(), request, ctx_.ui(), hooks, showTable).outcome;
        ran = true;
        switch (outcome) {
        case retrieval::RetrievalOutcome::Completed:
            accept();
            break;
        case retrieval::RetrievalOutcome::MissingCodingFile:
            // The progress view stays, with what was reached, until the user closes the window.
            offerClosing();
            break;
        // The qualified call runs QDialog's own reject rather than any reject override in
        // LongRunDialog.
        default:
            QDialog::reject();
            break;
        }
    });
    if (!ran)
        offerClosing(); // the error box has been shown; the progress view stays
}

void f_retc::b_chartClick() {
    ctx_.guarded([this] {
        const auto path = frequencyTablePath();
        // The table can have gone since the button was enabled; an empty path then does nothing.
        if (path.empty())
            return;
        auto read = charts::readResultFile(ctx_.project(), path);
        // front() is reached only when the outcome is Read, because of the short-circuit. The
        // warning uses read.message when it is not empty, and otherwise the file name followed by
        // ChartNotAResultTable.
        if (read.read.outcome != charts::ReadOutcome::Read ||
            read.read.charts.front().kind != charts::ChartKind::CodeFrequencies) {
            // A table the user edited, or one without a single frequency.
            ctx_.ui().inform(MessageKind::Warning,
                             read.message.empty()
                                 ? path.filename().string() + std::string(str::ChartNotAResultTable)
                                 : read.message);
            return;
        }
        // The chart page is titled with the catalogue's name.
        ChartPage page{
            std::move(read.read.charts.front()), {}, qs(retrieval::catalogueName(catalogueFile_))};
        showChartWindow({std::move(page)}, qs(ctx_.project().ResDir), ctx_.ui(), this);
    });
}

// b_okClick hid the button row, so it is shown again, with only the renamed cancel button left as
// the default and focused choice.
void f_retc::offerClosing() {
    b_ok->hide();
    b_help->hide();
    b_cancel->setText(qs(str::Close));
    b_cancel->setDefault(true);
    p_buttons->show();
    b_cancel->setFocus();
}

} // namespace torva::gui
