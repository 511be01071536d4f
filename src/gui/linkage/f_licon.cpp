/*
 * Builds the linkage construction dialog from panels shown in turn: p_load chooses between a new
 * construction (Button1) and a saved one (Button2), p_selec picks a saved construction from a
 * list, and Panel4 holds the five-row grid SG with the code register, operator buttons, distance
 * field and save and run controls. SG is the state these steps share. Operators fill column 0 and
 * register codes fill column 1, each going into the first free row. grid() and setGrid() convert
 * SG to and from linkage::Grid for saving, loading and running. A filter on the grid's viewport
 * clears a cell on double-click and swaps two rows on a drag.
 */
#include "gui/linkage/f_licon.h"

#include "core/app/strings_linkage.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"
#include "gui/linkage/linkage_widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torva::gui {

f_licon::f_licon(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_licon");

    // p_load, p_selec, Panel4 and p_name all start hidden; FormShow reveals p_load, and the
    // buttons move on from there.
    p_load = makePanel(this, "p_load");
    Button1 = makeButton(p_load, "Button1", str::LiConCreate);
    Button2 = makeButton(p_load, "Button2", str::LiConLoad);
    b_defcancel = makeButton(p_load, "b_defcancel", str::Cancel);
    auto* load = new QHBoxLayout(p_load);
    load->addWidget(Button1);
    load->addWidget(Button2);
    load->addWidget(b_defcancel);
    p_load->hide();

    p_selec = makePanel(this, "p_selec");
    FileListBox1 = makeList(p_selec, "FileListBox1");
    Memo1 = makeMemo(p_selec, "Memo1", str::LiConChoose);
    Memo1->setMaximumHeight(50);
    Edit2 = makeEdit(p_selec, "Edit2", 255);
    Edit2->setReadOnly(true);
    Edit2->setText(qs(str::LiConMask));
    b_SOK = makeButton(p_selec, "b_SOK", str::Ok);
    b_SCA = makeButton(p_selec, "b_SCA", str::Cancel);
    auto* selec = new QGridLayout(p_selec);
    selec->addWidget(Memo1, 0, 0, 1, 2);
    selec->addWidget(Edit2, 1, 0, 1, 2);
    selec->addWidget(FileListBox1, 2, 0, 1, 2);
    selec->addWidget(b_SOK, 3, 0);
    selec->addWidget(b_SCA, 3, 1);
    p_selec->hide();

    Panel4 = makePanel(this, "Panel4");
    // SG has five rows and two columns, matching the five rows that grid() and setGrid() walk.
    // Every cell gets an item below because cell() and setCell() use item() without a null check.
    SG = makeNamed<QTableWidget>("SG", 5, 2, Panel4);
    SG->setHorizontalHeaderLabels({qs(str::LiConOperator), qs(str::LiConCode)});
    SG->setColumnWidth(0, 125);
    SG->setColumnWidth(1, 430);
    SG->verticalHeader()->setDefaultSectionSize(30);
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->setSelectionMode(QAbstractItemView::NoSelection);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c)
            SG->setItem(r, c, new QTableWidgetItem);
    // The filter goes on the viewport because a table's mouse events arrive there rather than at
    // the table itself.
    SG->viewport()->installEventFilter(this);
    SrcList = makeList(Panel4, "SrcList");
    A_btn = makeButton(Panel4, "A_btn", str::LiConAndButton);
    O_Btn = makeButton(Panel4, "O_Btn", str::LiConOrButton);
    N_btn = makeButton(Panel4, "N_btn", str::LiConNotButton);
    N_btn->setToolTip(qs(str::LiConNotHint));
    p_dist = makePanel(Panel4, "p_dist");
    m_dist = makeMemo(p_dist, "m_dist", str::LiConDistanceMemo);
    m_dist->setMaximumHeight(80);
    Edit1 = makeEdit(p_dist, "Edit1", 10);
    Edit1->setText("30");
    auto* dist = new QVBoxLayout(p_dist);
    dist->addWidget(m_dist);
    dist->addWidget(Edit1);
    p_save = makePanel(Panel4, "p_save");
    b_save = makeButton(p_save, "b_save", str::LiConSave);
    b_GO = makeButton(p_save, "b_GO", str::LiConGo);
    auto* save = new QHBoxLayout(p_save);
    save->addWidget(b_save);
    save->addWidget(b_GO);
    p_name = makePanel(Panel4, "p_name");
    e_name = makeEdit(p_name, "e_name", 34);
    b_savo = makeButton(p_name, "b_savo", str::LiConNameOk);
    b_savc = makeButton(p_name, "b_savc", str::Cancel);
    auto* name = new QHBoxLayout(p_name);
    name->addWidget(e_name);
    name->addWidget(b_savo);
    name->addWidget(b_savc);
    p_name->hide();
    Label1 = makeLabel(Panel4, "Label1", str::LinkSequenceLabel);
    Edit3 = makeEdit(Panel4, "Edit3", 60);
    PB1 = makeProgressBar(Panel4, "PB1");
    PB1->hide();
    startBlinking(Label1);
    auto* operators = new QHBoxLayout;
    operators->addWidget(A_btn);
    operators->addWidget(O_Btn);
    operators->addWidget(N_btn);
    auto* right = new QVBoxLayout;
    right->addWidget(SrcList, 1);
    right->addLayout(operators);
    right->addWidget(p_dist);
    auto* work = new QGridLayout(Panel4);
    work->addWidget(SG, 0, 0);
    work->addLayout(right, 0, 1);
    work->addWidget(Label1, 1, 0);
    work->addWidget(Edit3, 2, 0);
    work->addWidget(p_save, 3, 0);
    work->addWidget(p_name, 4, 0);
    work->addWidget(PB1, 5, 0, 1, 2);
    Panel4->hide();

    Panel1 = makePanel(this, "Panel1");
    CancelBtn = makeButton(Panel1, "CancelBtn", str::Cancel);
    HelpBtn = makeButton(Panel1, "HelpBtn", str::Help);
    OKBtn = makeButton(Panel1, "OKBtn", str::Ok);
    // OKBtn starts hidden, and Button1Click hides it again whenever the work panel opens.
    OKBtn->hide();
    auto* side = new QVBoxLayout(Panel1);
    side->addWidget(CancelBtn);
    side->addWidget(HelpBtn);
    side->addWidget(OKBtn);
    side->addStretch();

    auto* layout = new QHBoxLayout(this);
    auto* main = new QVBoxLayout;
    main->addWidget(p_load);
    main->addWidget(p_selec, 1);
    main->addWidget(Panel4, 1);
    layout->addLayout(main, 1);
    layout->addWidget(Panel1);

    connect(Button1, &QPushButton::clicked, this, &f_licon::Button1Click);
    // Only the slots that call into core, which are listing, loading, saving and running
    // constructions, go through ctx_.guarded; the other slots only change widgets.
    connect(Button2, &QPushButton::clicked, this,
            [this] { ctx_.guarded([this] { Button2Click(); }); });
    connect(b_defcancel, &QPushButton::clicked, this, &f_licon::reject);
    connect(FileListBox1, &QListWidget::itemClicked, this, &f_licon::FileListBox1Click);
    connect(b_SOK, &QPushButton::clicked, this, [this] { ctx_.guarded([this] { b_SOKClick(); }); });
    // b_SCA hides only the selection panel, so p_load stays visible and a new construction can
    // still be started.
    connect(b_SCA, &QPushButton::clicked, p_selec, &QWidget::hide);
    connect(SrcList, &QListWidget::itemClicked, this, &f_licon::SrcListClick);
    connect(A_btn, &QPushButton::clicked, this, [this] { operatorClick(str::LiConAnd); });
    connect(O_Btn, &QPushButton::clicked, this, [this] { operatorClick(str::LiConOr); });
    connect(N_btn, &QPushButton::clicked, this, [this] { operatorClick(str::LiConNot); });
    connect(b_save, &QPushButton::clicked, this, &f_licon::b_saveClick);
    enterPresses(e_name, b_savo);
    enterPresses(Edit1, b_GO);
    connect(b_savo, &QPushButton::clicked, this,
            [this] { ctx_.guarded([this] { b_savoClick(); }); });
    connect(b_savc, &QPushButton::clicked, this, &f_licon::b_savcClick);
    connect(b_GO, &QPushButton::clicked, this, [this] { ctx_.guarded([this] { b_GOClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, &f_licon::reject);
    showProgressIn(PB1, nullptr, true);
    // CancelBtn both rejects the dialog and is registered as the stop button for runs.
    setStopButton(CancelBtn);
    connect(HelpBtn, &QPushButton::clicked, this, &f_licon::HelpBtnClick);
    resize(900, 520);
}

void f_licon::FormShow() {
    setWindowTitle(
        qs(std::string(str::LiConTitle) + ": " + projectSuffix(ctx_.project().ProjectName)));
    // Each time the dialog is shown, the grid is reset from a default Grid, so nothing from an
    // earlier opening remains.
    setGrid({});
    // The new-or-load choice appears only when the register codes could be filled; otherwise only
    // the side buttons in Panel1 are usable.
    if (fillRegisterCodes(ctx_, SrcList, MessageKind::Message))
        p_load->show();
}

QString f_licon::cell(int row, int column) const {
    return SG->item(row, column)->text();
}

void f_licon::setCell(int row, int column, const QString& text) {
    SG->item(row, column)->setText(text);
}

linkage::Grid f_licon::grid() const {
    linkage::Grid g;
    // Row r of the table becomes g[r], with column 0 going to op and column 1 to code.
    for (int r = 0; r < 5; ++r)
        g[static_cast<std::size_t>(r)] = {us(cell(r, 0)), us(cell(r, 1))};
    return g;
}

void f_licon::setGrid(const linkage::Grid& g) {
    for (int r = 0; r < 5; ++r) {
        setCell(r, 0, qs(g[static_cast<std::size_t>(r)].op));
        setCell(r, 1, qs(g[static_cast<std::size_t>(r)].code));
    }
}

// b_SOKClick also ends here after loading, so a new construction and a loaded one reach the same
// panel state.
void f_licon::Button1Click() {
    Panel4->show();
    Panel1->show();
    p_load->hide();
    b_defcancel->hide();
    OKBtn->hide();
}

void f_licon::Button2Click() {
    // The list is rebuilt on each click, so constructions saved since the last visit also appear.
    FileListBox1->clear();
    for (const auto& name : linkage::listConstructions(ctx_.project()))
        FileListBox1->addItem(qs(name));
    p_selec->show();
}

void f_licon::FileListBox1Click() {
    if (auto* item = FileListBox1->currentItem())
        Edit2->setText(item->text());
}

void f_licon::b_SOKClick() {
    // Edit2 holds the mask text until a file in the list is clicked, so equal text means no file
    // was chosen.
    if (Edit2->text() == qs(str::LiConMask)) {
        ctx_.ui().inform(MessageKind::Message, str::LiConNothingChosen);
        return;
    }
    // If loading gives nothing, the grid keeps its contents, yet the dialog still moves on to the
    // work panel.
    if (const auto g = linkage::loadConstruction(ctx_.project(), us(Edit2->text())))
        setGrid(*g);
    p_selec->hide();
    Button1Click();
}

void f_licon::SrcListClick() {
    auto* item = SrcList->currentItem();
    if (!item)
        return;
    // The code goes into the first row whose code cell is blank or only whitespace; when all five
    // rows are filled, the click does nothing.
    for (int r = 0; r < 5; ++r) {
        if (cell(r, 1).trimmed().isEmpty()) {
            setCell(r, 1, item->text());
            return;
        }
    }
}

void f_licon::operatorClick(std::string_view op) {
    // The operator goes into the first row whose operator cell is empty, independently of the
    // codes. Unlike the code column, this check is not trimmed, so a cell holding a space counts
    // as filled.
    for (int r = 0; r < 5; ++r) {
        if (cell(r, 0).isEmpty()) {
            setCell(r, 0, qs(op));
            return;
        }
    }
}

void f_licon::SGDblClick() {
    // rowAt and columnAt give -1 outside any cell, so a double-click below the last row or beside
    // the columns clears nothing.
    if (pressedRow_ >= 0 && pressedColumn_ >= 0)
        setCell(pressedRow_, pressedColumn_, {});
}

bool f_licon::eventFilter(QObject* watched, QEvent* event) {
    // Press records the cell under the pointer and double-click clears it; a release over a row
    // swaps that row with the pressed one. Example: press on row 3 and release on row 1, and both
    // op and code of rows 1 and 3 are exchanged; then row 0's operator is set to UND.
    if (watched == SG->viewport()) {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease ||
            event->type() == QEvent::MouseButtonDblClick) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const int row = SG->rowAt(at.y());
            if (event->type() == QEvent::MouseButtonPress) {
                pressedRow_ = row;
                pressedColumn_ = SG->columnAt(at.x());
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                pressedRow_ = row;
                pressedColumn_ = SG->columnAt(at.x());
                // Qt sends press, release, double-click, then release; the double-click sets the
                // pressed cell itself, so the release after it lands on the same row and swaps
                // nothing.
                SGDblClick();
            } else if (row >= 0) {
                // Dragging one row onto another swaps them; row 1 always leads with UND.
                if (pressedRow_ >= 0 && pressedRow_ != row) {
                    for (int c = 0; c < 2; ++c) {
                        const QString moved = cell(pressedRow_, c);
                        setCell(pressedRow_, c, cell(row, c));
                        setCell(row, c, moved);
                    }
                }
                setCell(0, 0, qs(str::LiConAnd));
            }
        }
    }
    // The event is never consumed here; the base filter's answer is returned, so the table still
    // handles the click.
    return QDialog::eventFilter(watched, event);
}

// Saving replaces the save and distance panels with the name panel, and it sets row 0's operator
// to UND just as a drag does.
void f_licon::b_saveClick() {
    p_save->hide();
    p_dist->hide();
    p_name->show();
    e_name->clear();
    e_name->setFocus();
    setCell(0, 0, qs(str::LiConAnd));
}

void f_licon::b_savoClick() {
    linkage::Grid g = grid();
    // The grid is written back after the call, so whatever the save left in g is what the table
    // shows.
    const auto r = linkage::saveConstruction(ctx_.project(), g, us(e_name->text()), ctx_.ui());
    setGrid(g);
    // clearName empties the name field for another try; only the Saved outcome returns to the save
    // and distance panels, otherwise the name panel stays open.
    if (r.clearName) {
        e_name->clear();
        e_name->setFocus();
    }
    if (r.outcome == linkage::SaveConstructionOutcome::Saved) {
        p_name->hide();
        p_save->show();
        p_dist->show();
    }
}

void f_licon::b_savcClick() {
    p_name->hide();
    p_save->show();
    p_dist->show();
    e_name->clear();
}

void f_licon::b_GOClick() {
    // The run is built from the grid, the distance text and the sequence field, all as raw text.
    linkage::ConstructionRun run;
    run.grid = grid();
    run.distance = us(Edit1->text());
    run.sequenceField = us(Edit3->text());
    // Grid, distance and the clearName flag are read back from run after the call, so any changes
    // made to them reach the widgets; runEndsDialog on the result decides whether the dialog
    // closes.
    runLong([&](const RunHooks& hooks) {
        const auto result = linkage::runConstruction(ctx_.app(), run, ctx_.ui(), hooks);
        setGrid(run.grid);
        Edit1->setText(qs(run.distance));
        if (run.clearName)
            e_name->clear();
        if (runEndsDialog(result))
            QDialog::reject();
    });
}

void f_licon::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Message, str::LiConHelp);
}

} // namespace torva::gui
