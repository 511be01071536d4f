/*
 * A dialog for building a table definition: codes clicked in the source list become columns on one
 * of three levels or become rows, and the result is named and saved; in mode 102 a stored
 * definition is first picked from a file list and loaded. def_ holds the definition. Each handler
 * that changes it calls a tables:: function and then refresh(), which rewrites the grids, rows
 * list and counters from def_. showLevel() decides which level's grids and whether the rows list
 * are visible. Confirming takes two steps: OKBtn checks the definition or switches panels and
 * swaps itself for OKBtn2, which saves and closes.
 */
#include "gui/tables/f_table.h"

#include "core/app/strings_tables.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torva::gui {

namespace {

// Every cell gets an empty item up front, so refresh() can call item(r, c)->setText without a null
// check. Two-column grids (label and code per row) get 30-pixel sections and a stretched last
// column; the one-row label grids keep 24-pixel columns.
QTableWidget* makeGrid(QWidget* parent, const char* name, int rows, int columns) {
    auto* g = makeNamed<QTableWidget>(name, rows, columns, parent);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setDefaultSectionSize(columns == 2 ? 30 : 24);
    g->verticalHeader()->setDefaultSectionSize(20);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            g->setItem(r, c, new QTableWidgetItem);
    if (columns == 2)
        g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Read-only field that starts at "0"; refresh() overwrites it with a count.
QLineEdit* makeCounter(QWidget* parent, const char* name) {
    auto* e = makeEdit(parent, name, 8);
    e->setReadOnly(true);
    e->setText(QStringLiteral("0"));
    e->setMaximumWidth(40);
    return e;
}

} // namespace

f_table::f_table(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    setObjectName("f_table");

    p_def = makePanel(this, "p_def");
    SrcList = makeList(p_def, "SrcList");
    Cbut = makeRadio(p_def, "Cbut", str::TabColumns);
    rbut = makeRadio(p_def, "rbut", str::TabRows);
    auto* kind = new QButtonGroup(this);
    kind->addButton(Cbut);
    kind->addButton(rbut);
    auto* levelGroup = new QButtonGroup(this);
    const std::array<str::Text, 3> levelCaptions = {str::TabLevel1, str::TabLevel2, str::TabLevel3};
    const std::array<const char*, 3> levelNames = {"c1but", "c2but", "c3but"};
    const std::array<const char*, 3> labelNames = {"C1G", "C2G", "C3G"};
    const std::array<const char*, 3> listNames = {"col1g", "col2g", "col3g"};
    const std::array<const char*, 3> counterNames = {"c1", "c2", "c3"};
    // Level l gets a radio button, a label grid with MaxColumns[l] columns and a list grid with
    // MaxColumns[l] rows. Both have the same size, so refresh() can use one index i for both
    // grids.
    for (std::size_t l = 0; l < 3; ++l) {
        const int size = static_cast<int>(tables::MaxColumns[l]);
        levelButtons[l] = makeRadio(p_def, levelNames[l],
                                    std::string(levelCaptions[l]) + std::string(str::TabLevel));
        levelGroup->addButton(levelButtons[l]);
        labelGrids[l] = makeGrid(p_def, labelNames[l], 1, size);
        labelGrids[l]->setFixedHeight(24);
        listGrids[l] = makeGrid(p_def, listNames[l], size, 2);
        counters[l] = makeCounter(p_def, counterNames[l]);
    }
    Label1 = makeLabel(p_def, "Label1", str::TabNotRecommended);
    rowbox = makeList(p_def, "rowbox");
    r1 = makeCounter(p_def, "r1");

    auto* defLayout = new QGridLayout(p_def);
    defLayout->addWidget(SrcList, 0, 0, 8, 1);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(Cbut);
    kinds->addWidget(rbut);
    kinds->addStretch();
    defLayout->addLayout(kinds, 0, 1, 1, 3);
    for (int l = 0; l < 3; ++l) {
        auto* row = new QHBoxLayout;
        row->addWidget(levelButtons[std::size_t(l)]);
        row->addWidget(counters[std::size_t(l)]);
        if (l == 2)
            row->addWidget(Label1);
        row->addStretch();
        defLayout->addLayout(row, 1 + l, 1, 1, 3);
        // All three label grids share cell (4,1) and all list grids share cell (5,1); showLevel()
        // keeps at most one of each visible, so they take turns in one place.
        defLayout->addWidget(labelGrids[std::size_t(l)], 4, 1, 1, 3);
        defLayout->addWidget(listGrids[std::size_t(l)], 5, 1, 1, 3);
    }
    auto* rowsLine = new QHBoxLayout;
    rowsLine->addWidget(makeLabel(p_def, "Label2", str::TabRows));
    rowsLine->addWidget(r1);
    rowsLine->addStretch();
    defLayout->addLayout(rowsLine, 6, 1, 1, 3);
    // rowbox shares cell (5,1) with the list grids; showLevel(level, true) hides the list grid and
    // shows rowbox in its place.
    defLayout->addWidget(rowbox, 5, 1, 1, 3);
    defLayout->setColumnStretch(0, 1);
    defLayout->setColumnStretch(1, 2);

    p_name = makePanel(this, "p_name");
    Label4 = makeLabel(p_name, "Label4", str::TabNameLabel);
    Edit1 = makeEdit(p_name, "Edit1", static_cast<int>(tables::MaxNameLength));
    // Keystrokes in the name field set keyPressed_, which lets OKBtnClick skip checkNewDefinition.
    Edit1->installEventFilter(this);
    auto* nameLayout = new QHBoxLayout(p_name);
    nameLayout->addWidget(Label4);
    nameLayout->addWidget(Edit1, 1);

    p_edit = makePanel(this, "p_edit");
    FileListBox1 = makeList(p_edit, "FileListBox1");
    // The filter sits on the viewport because mouse presses go to the viewport, not to the list
    // widget itself.
    FileListBox1->viewport()->installEventFilter(this);
    Edit2 = makeEdit(p_edit, "Edit2", 255);
    Edit2->setReadOnly(true);
    Memo1 = makeMemo(p_edit, "Memo1", str::TabChooseMemo);
    Memo1->setMaximumHeight(60);
    auto* editLayout = new QGridLayout(p_edit);
    editLayout->addWidget(Memo1, 0, 0);
    editLayout->addWidget(Edit2, 1, 0);
    editLayout->addWidget(FileListBox1, 2, 0);

    OKBtn = makeButton(this, "OKBtn", str::Ok);
    OKBtn2 = makeButton(this, "OKBtn2", str::Next);
    CancelBtn = makeButton(this, "CancelBtn", str::Cancel);
    HelpBtn = makeButton(this, "HelpBtn", str::Help);
    // OKBtn2 is shown only after OKBtnClick has run.
    OKBtn2->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpBtn);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(OKBtn2);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(p_edit, 1);
    layout->addWidget(p_def, 1);
    layout->addWidget(p_name);
    layout->addLayout(buttons);

    connect(SrcList, &QListWidget::itemClicked, this, [this] { SrcListClick(); });
    connect(Cbut, &QRadioButton::clicked, this, &f_table::CbutClick);
    connect(rbut, &QRadioButton::clicked, this, &f_table::rbutClick);
    // l runs 1..3 as the level numbers that levelClick and colgClick expect; the arrays are
    // indexed with l - 1.
    for (int l = 1; l <= 3; ++l) {
        connect(levelButtons[std::size_t(l - 1)], &QRadioButton::clicked, this,
                [this, l] { levelClick(l); });
        connect(listGrids[std::size_t(l - 1)], &QTableWidget::cellClicked, this,
                [this, l](int row, int) { colgClick(l, row); });
    }
    connect(rowbox, &QListWidget::itemClicked, this, [this] { rowboxClick(); });
    connect(OKBtn, &QPushButton::clicked, this, &f_table::OKBtnClick);
    connect(OKBtn2, &QPushButton::clicked, this, &f_table::OKBtn2Click);
    connect(CancelBtn, &QPushButton::clicked, this, &f_table::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &f_table::HelpBtnClick);
    connect(FileListBox1, &QListWidget::itemClicked, this, [this] { FileListBox1Click(); });
    resize(820, 620);
}

bool f_table::eventFilter(QObject* watched, QEvent* event) {
    // No method here clears keyPressed_, so one keystroke counts for the rest of the dialog's
    // life.
    if (watched == Edit1 && event->type() == QEvent::KeyPress)
        keyPressed_ = true;
    // A click into the empty file list tells that there is nothing to edit.
    if (watched == FileListBox1->viewport() && event->type() == QEvent::MouseButtonPress &&
        FileListBox1->count() == 0)
        ctx_.ui().inform(MessageKind::Message, str::TabNothingToEdit);
    // The filter only watches: the result comes from QDialog::eventFilter, so the widgets still
    // get their events.
    return QDialog::eventFilter(watched, event);
}

void f_table::FormShow() {
    // Any mode number other than 102 is treated as 101.
    mode_ = ctx_.modeNumber() == 102 ? 102 : 101;
    const ProjectState& p = ctx_.project();
    setWindowTitle(qs(std::string(mode_ == 101 ? str::TabCaptionCreate : str::TabCaptionEdit) +
                      projectSuffix(p.ProjectName)));
    // Mode 102 starts with only the file list; OKBtnClick shows the definition and name panels
    // later.
    p_edit->setVisible(mode_ == 102);
    p_def->setVisible(mode_ == 101);
    p_name->setVisible(mode_ == 101);
    HelpBtn->setVisible(mode_ == 101);
    if (mode_ == 102)
        setListTexts(FileListBox1, tables::listDefinitions(p));
    // Each show resets to columns mode on level 1. def_ itself is not cleared here.
    Cbut->setChecked(true);
    levelButtons[0]->setChecked(true);
    level_ = 1;
    refresh();
    showLevel(1, false);
    const auto codes = tables::registerCodes(p);
    // Without register codes the user is told so and SrcList is not filled.
    if (!codes) {
        ctx_.ui().inform(MessageKind::Message, tables::nothingCodedMessage(p));
        return;
    }
    setListTexts(SrcList, *codes);
}

// For each level, rows below codes.size() get a label and a code and the rest are blanked, so
// removed columns vanish. Example: 2 codes in a grid of 5 rows fill rows 0–1, clear rows 2–4 and
// set the counter to "2".
void f_table::refresh() {
    for (int l = 1; l <= 3; ++l) {
        const auto& codes = def_.level(l);
        QTableWidget* labels = labelGrids[std::size_t(l - 1)];
        QTableWidget* list = listGrids[std::size_t(l - 1)];
        for (int i = 0; i < list->rowCount(); ++i) {
            const bool used = static_cast<std::size_t>(i) < codes.size();
            const QString label =
                used ? qs(tables::columnLabel(l, static_cast<std::size_t>(i))) : QString();
            labels->item(0, i)->setText(label);
            list->item(i, 0)->setText(label);
            list->item(i, 1)->setText(used ? fromUtf8(codes[std::size_t(i)]) : QString());
        }
        counters[std::size_t(l - 1)]->setText(QString::number(codes.size()));
    }
    setListTexts(rowbox, def_.rows);
    r1->setText(QString::number(def_.rows.size()));
}

// Level 0 hides all grids. With rows set, the chosen level's label grid stays visible but its list
// grid gives way to rowbox.
void f_table::showLevel(int level, bool rows) {
    for (int l = 1; l <= 3; ++l) {
        labelGrids[std::size_t(l - 1)]->setVisible(l == level);
        listGrids[std::size_t(l - 1)]->setVisible(l == level && !rows);
    }
    rowbox->setVisible(rows);
}

void f_table::SrcListClick() {
    QListWidgetItem* item = SrcList->currentItem();
    if (!item)
        return;
    const std::string code = us(item->text());
    // In columns mode the code goes to the current level_. Otherwise it becomes a row and the view
    // switches to the rows list.
    if (Cbut->isChecked()) {
        tables::addColumn(def_, level_, code, ctx_.ui());
    } else {
        tables::addRow(def_, code, ctx_.ui());
        showLevel(level_, true);
    }
    refresh();
}

// Going back to columns always starts again at level 1.
void f_table::CbutClick() {
    Cbut->setChecked(true);
    levelButtons[0]->setChecked(true);
    level_ = 1;
    showLevel(1, false);
}

void f_table::rbutClick() {
    // The button group is exclusive, so checking Cbut unchecks rbut and the click is undone.
    if (def_.level(1).empty()) {
        // Rows need a column first.
        Cbut->setChecked(true);
        return;
    }
    rbut->setChecked(true);
    showLevel(level_, true);
}

void f_table::checkLevel(int level) {
    levelButtons[std::size_t(level - 1)]->setChecked(true);
}

void f_table::levelClick(int level) {
    // In rows mode the level can't change: the current level's button is checked again.
    if (!Cbut->isChecked()) {
        checkLevel(level_); // in rows mode the choice is undone
        return;
    }
    // Level 3 needs codes on level 2 and a yes to the question; otherwise the previous level's
    // button is checked again. Level 2 has no such check.
    if (level == 3) {
        if (def_.level(2).empty()) {
            checkLevel(level_);
            return;
        }
        if (!ctx_.ui().ask(str::TabQuestionTitle, str::TabSaveQuestion)) {
            checkLevel(level_);
            showLevel(level_, false);
            return;
        }
    }
    level_ = level;
    showLevel(level, false);
}

void f_table::colgClick(int level, int row) {
    QTableWidgetItem* label = listGrids[std::size_t(level - 1)]->item(row, 0);
    // Grid row i shows column i of the level, and an empty label means the row is past the level's
    // codes, so clicks there do nothing.
    if (!label || label->text().isEmpty())
        return;
    tables::removeColumn(def_, level, static_cast<std::size_t>(row));
    refresh();
}

void f_table::rowboxClick() {
    const int row = rowbox->currentRow();
    // currentRow() is -1 when no row is current.
    if (row < 0)
        return;
    tables::removeRow(def_, static_cast<std::size_t>(row));
    refresh();
}

void f_table::OKBtnClick() {
    // In mode 101 the definition is checked only while the name field has had no keystroke; a
    // failed check keeps the dialog on this step.
    if (mode_ == 101) {
        HelpBtn->show();
        if (!keyPressed_ && !tables::checkNewDefinition(def_, ctx_.ui()))
            return;
    } else {
        p_edit->hide();
        p_def->show();
        HelpBtn->show();
        p_name->show();
        // The definition is saved back under its own name unless another one is typed.
        const std::string chosen = us(Edit2->text());
        // The test lowercases the file name but cuts the extension's length from the name as
        // typed, so the name keeps its own capitals. Example: with an extension of 4 characters,
        // "Study1" plus it becomes "Study1".
        if (Edit1->text().isEmpty() && text::endsWith(text::toLower(chosen), str::TabExtension))
            Edit1->setText(fromUtf8(chosen.substr(0, chosen.size() - str::TabExtension.size())));
    }
    // From here on, the next confirmation goes through OKBtn2Click.
    OKBtn->hide();
    OKBtn2->show();
}

void f_table::OKBtn2Click() {
    // Saved closes the dialog. NameWithDot and Declined put the returned shownName into the field.
    // NoName and UnsafeName leave the text as it is. Every case except Saved returns focus to the
    // name field.
    ctx_.guarded([this] {
        const auto r = tables::saveDefinition(ctx_.project(), us(Edit1->text()), def_, ctx_.ui());
        switch (r.outcome) {
        case tables::SaveOutcome::Saved:
            accept();
            return;
        case tables::SaveOutcome::NameWithDot:
        case tables::SaveOutcome::Declined:
            Edit1->setText(fromUtf8(r.shownName));
            break;
        case tables::SaveOutcome::NoName:
        case tables::SaveOutcome::UnsafeName:
            break;
        }
        Edit1->setFocus();
    });
}

void f_table::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Message, str::TabDefinitionHelp);
}

void f_table::FileListBox1Click() {
    QListWidgetItem* item = FileListBox1->currentItem();
    if (!item)
        return;
    // Edit2 keeps the chosen file name, and OKBtnClick later uses it as the default save name.
    Edit2->setText(item->text());
    ctx_.guarded([this] {
        auto loaded = tables::loadDefinition(ctx_.project(), us(Edit2->text()), ctx_.ui());
        // If loading fails, def_ keeps its earlier content.
        if (loaded.outcome != tables::LoadOutcome::Loaded)
            return;
        def_ = std::move(loaded.definition);
        refresh();
    });
}

} // namespace torva::gui
