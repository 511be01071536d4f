/*
 * Drives searching and substituting codes in the workspace's segments through the shared
 * WorkspaceModel. The panel has the register's code list, read-only search and replacement fields,
 * the found segment's text, the buttons, and a result list beside them. Each search step asks the
 * model to check the fields and to step to a matching row. The match is then appended to the
 * result list and announced through segmentFound. "All" shows a listing instead and, in substitute
 * mode, has the model prepare a replace-all question. "OK" replaces through the model and
 * announces a written file through codesReplaced. After each model call the OK button's highlight
 * follows the model's armed state.
 */
#include "gui/coding/search_panel.h"

#include "core/app/strings_workspace.h"
#include "gui/app/gui_context.h"
#include "gui/app/widgets.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>

#include <initializer_list>

namespace torva::gui {

SearchPanel::SearchPanel(GuiContext& ctx, coding::WorkspaceModel& model, QWidget* parent)
    : QFrame(parent), ctx_(ctx), model_(model) {
    setObjectName("FRPanel");
    setFrameShape(QFrame::StyledPanel);
    holmc = new QListWidget(this);
    holmc->setObjectName("holmc");
    holmc->setMinimumWidth(170);
    LabFLabel = makeLabel(this, "LabFLabel", str::Search);
    LabFEdit = makeEdit(this, "LabFEdit", 60);
    // In this panel the search and replacement fields are filled only by clicking a code in holmc,
    // never by typing.
    LabFEdit->setReadOnly(true);
    LabRLabel = makeLabel(this, "LabRLabel", str::Replace);
    LabREdit = makeEdit(this, "LabREdit", 60);
    LabREdit->setReadOnly(true);
    RepEdit = new QLineEdit(this);
    RepEdit->setObjectName("RepEdit");
    RepEdit->setReadOnly(true);
    FRBtn = makeButton(this, "FRBtn", str::Search);
    NextBtn = makeButton(this, "NextBtn", str::NextMatch);
    AllBtn = makeButton(this, "AllBtn", str::AllMatches);
    RepBtn = makeButton(this, "RepBtn", str::Ok);
    FRCBtn = makeButton(this, "FRCBtn", str::Close);
    auto* g = new QGridLayout;
    g->addWidget(holmc, 0, 0, 6, 1);
    g->addWidget(LabFLabel, 0, 1);
    g->addWidget(LabFEdit, 0, 2, 1, 2);
    g->addWidget(LabRLabel, 1, 1);
    g->addWidget(LabREdit, 1, 2, 1, 2);
    g->addWidget(RepEdit, 2, 1, 1, 3);
    auto* buttons = new QGridLayout;
    buttons->addWidget(FRBtn, 0, 0);
    buttons->addWidget(NextBtn, 0, 1);
    buttons->addWidget(AllBtn, 0, 2);
    buttons->addWidget(RepBtn, 1, 0);
    buttons->addWidget(FRCBtn, 1, 2);
    // The buttons sit under the three field rows. The stretching row 5 pushes everything up, and
    // columns 0 and 2 share spare width in a 2:3 ratio.
    g->addLayout(buttons, 3, 1, 2, 3);
    g->setRowStretch(5, 1);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(2, 3);

    // The found segments beside the fields. Their place is kept while the list is hidden, so
    // the buttons stay where they are when it appears.
    ListBox4 = new QListWidget(this);
    ListBox4->setObjectName("ListBox4");
    ListBox4->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ListBox4->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox4->setMinimumWidth(170);
    QSizePolicy keep = ListBox4->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ListBox4->setSizePolicy(keep);
    ListBox4->hide();
    // The fields take three parts of the panel's width and the result list two.
    auto* panel = new QHBoxLayout(this);
    panel->addLayout(g, 3);
    panel->addWidget(ListBox4, 2);

    connect(holmc, &QListWidget::itemClicked, this, &SearchPanel::holmcClick);
    connect(FRBtn, &QPushButton::clicked, this, &SearchPanel::FRBtnClick);
    connect(NextBtn, &QPushButton::clicked, this, &SearchPanel::NextBtnClick);
    connect(AllBtn, &QPushButton::clicked, this, &SearchPanel::AllBtnClick);
    connect(RepBtn, &QPushButton::clicked, this, &SearchPanel::RepBtnClick);
    connect(FRCBtn, &QPushButton::clicked, this, &SearchPanel::FRCBtnClick);
    connect(ListBox4, &QListWidget::itemDoubleClicked, this, &SearchPanel::ListBox4DblClick);
    connect(ListBox4, &QWidget::customContextMenuRequested, this, &SearchPanel::ListBox4RightClick);
    // Shown by "Suchen" and "Ersetzen" of the workspace.
    hide();
}

void SearchPanel::showMode(bool substitute) {
    show();
    // Only substitute mode starts empty. Search mode keeps the last code and the earlier results,
    // so reopening it carries on from there.
    if (substitute) {
        clearResults();
        LabFEdit->clear();
        LabREdit->clear();
        RepEdit->clear();
    }
    LabFLabel->show();
    LabFEdit->show();
    // Search mode hides the replacement row, the found segment's line and OK together.
    for (QWidget* w : std::initializer_list<QWidget*>{LabRLabel, LabREdit, RepEdit, RepBtn})
        w->setVisible(substitute);
}

void SearchPanel::setRegisterCodes(const std::vector<std::string>& codes) {
    setListTexts(holmc, codes);
}

void SearchPanel::holmcClick() {
    QListWidgetItem* item = holmc->currentItem();
    if (!item)
        return;
    // In substitute mode no search starts. The first click fills the searched code and every later
    // click overwrites the replacement: clicking A, then B, then C leaves A searched and C as its
    // replacement.
    if (model_.substitute()) {
        (LabFEdit->text().isEmpty() ? LabFEdit : LabREdit)->setText(item->text());
        return;
    }
    LabFEdit->setText(item->text());
    // Only search mode tells the model that a code was chosen.
    model_.searchCodeChosen();
}

void SearchPanel::showFound(const std::string& resultText, const std::string& repText) {
    ListBox4->addItem(fromUtf8(resultText));
    // Every step appends, so the list grows with each find; scrolling keeps the newest line in
    // view.
    ListBox4->scrollToBottom();
    // Search mode passes an empty text, which leaves RepEdit as it was.
    if (!repText.empty())
        RepEdit->setText(fromUtf8(repText));
}

void SearchPanel::showArmed(bool armed) {
    RepBtn->setProperty("armed", armed);
    // An empty style sheet drops the highlight again.
    RepBtn->setStyleSheet(armed ? "QPushButton#RepBtn { background-color: #2e7d32; color: white; "
                                  "font-weight: bold; }"
                                : QString());
}

std::string SearchPanel::searched() const {
    return us(LabFEdit->text());
}

std::string SearchPanel::replacement() const {
    return us(LabREdit->text());
}

void SearchPanel::clearResults() {
    ListBox4->clear();
    ListBox4->hide();
}

// ---- The buttons and lists ------------------------------------------------------------------

void SearchPanel::searchStep(bool fromStart) {
    // The list is shown before the fields are checked, so even a refused step reveals it.
    ListBox4->show();
    if (!model_.searchFieldsReady(searched(), replacement(), ctx_.ui()))
        return;
    const int found = model_.searchStep(searched(), fromStart);
    // The armed state is refreshed even when the step found nothing (a negative row).
    showArmed(model_.armed());
    if (found < 0)
        return;
    const auto& row = model_.row(found);
    // Only substitute mode also fills RepEdit with the segment's positions and its code, for "OK".
    showFound(coding::foundRowText(row),
              model_.substitute() ? row.from + row.to + std::string(str::RepEditSep) + row.code
                                  : std::string());
    emit segmentFound(found);
}

void SearchPanel::FRBtnClick() {
    searchStep(true);
}

void SearchPanel::NextBtnClick() {
    searchStep(false);
}

void SearchPanel::AllBtnClick() {
    if (!model_.searchFieldsReady(searched(), replacement(), ctx_.ui()))
        return;
    // The listing takes the place of the step results, whose lines stay in the hidden list.
    ListBox4->hide();
    ctx_.showListing(coding::searchAllListing(
        ctx_.project().ProjectName, model_.paths().codingFile.string(), searched(), model_.rows()));
    if (model_.substitute()) {
        // The model prepares the replace-all, and replaceAllAsked lets the workspace put the
        // question.
        model_.askReplaceAll();
        showArmed(model_.armed());
        emit replaceAllAsked();
    }
}

void SearchPanel::RepBtnClick() {
    if (!coding::WorkspaceModel::replaceFieldsReady(searched(), replacement(), ctx_.ui()))
        return;
    // A replace everywhere hides "OK" before it runs. It stays hidden until showMode shows it for
    // substitution again.
    if (model_.replaceTarget() == coding::WorkspaceModel::ReplaceTarget::Everywhere)
        RepBtn->hide();
    ctx_.guarded([&] {
        // codesReplaced is emitted only when the model reports that it replaced.
        if (model_.replace(searched(), replacement(), ctx_.ui()))
            emit codesReplaced();
    });
    showArmed(model_.armed());
}

void SearchPanel::FRCBtnClick() {
    hide();
    // The result list is hidden but keeps its lines; only substitute mode or a double click
    // empties it.
    ListBox4->hide();
}

void SearchPanel::ListBox4DblClick() {
    clearResults();
}

void SearchPanel::ListBox4RightClick() {
    // The right click sends every line of the result list to the editor, whichever line was under
    // the mouse.
    ctx_.showInEditor(listTexts(ListBox4));
}

} // namespace torva::gui
