/*
 * Runs the table editor for data tables and truth tables. The constructor takes the kind and the
 * edit mode from the context's mode number, sizes the grid from two spin boxes, and in edit mode
 * shows a panel listing the existing tables of the result directory. Picking a file loads it into
 * the grid and syncs the spin boxes; changing a spin box resizes the grid. OK checks the cells for
 * the table kind and then opens the shared name panel, whose save button passes the grid and name
 * to qca::saveEditedTable, opens the saved file in the editor, reports it and accepts.
 */
#include "gui/qca/f_impldw.h"

#include "core/app/strings.h"
#include "core/app/strings_qca.h"
#include "core/text/paths.h"
#include "gui/app/widgets.h"
#include "gui/qca/qca_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torva::gui {

f_impldw::f_impldw(GuiContext& ctx, QWidget* parent)
    : FormDialog(ctx, parent), mode_(ctx.modeNumber()) {
    setObjectName("f_impldw");
    // Modes 151 and 153 give the truth-table kind and every other mode the data kind; editMode
    // separately picks 152 and 153, so each kind has a write mode and an edit mode.
    kind_ = (mode_ == 151 || mode_ == 153) ? qca::TableKind::Truth : qca::TableKind::Data;

    // Uses the Grid subclass, so Tab and the arrow keys stay on value cells; true makes the cells
    // editable.
    SG = makeNamed<qcagrid::Grid>("SG", this);
    qcagrid::setUp(SG, true);
    Label3 = makeLabel(this, "Label3", str::ImpldwRows);
    sprow = makeNamed<QSpinBox>("sprow", this);
    // Both spin boxes start at their minimums; the grid is sized to match at the end of the
    // constructor.
    sprow->setRange(qca::kMinCases, qca::kMaxCases);
    sprow->setValue(qca::kMinCases);
    Label4 = makeLabel(this, "Label4", str::ImpldwCols);
    spcol = makeNamed<QSpinBox>("spcol", this);
    spcol->setRange(qca::kMinConditions, qca::kMaxConditions);
    spcol->setValue(qca::kMinConditions);

    Panel4 = makeFramedPanel(this, "Panel4");
    Label2 = makeLabel(Panel4, "Label2", str::ImpldwChooseText);
    Edit1 = makeEdit(Panel4, "Edit1");
    Edit1->setReadOnly(true);
    FileListBox1 = makeList(Panel4, "FileListBox1");
    auto* panel4 = new QVBoxLayout(Panel4);
    panel4->addWidget(Label2);
    panel4->addWidget(Edit1);
    panel4->addWidget(FileListBox1);

    OKBtn = makeButton(this, "OKBtn", str::Ok);
    // Enter means OK until the name panel makes it "Speichern".
    OKBtn->setDefault(true);
    CancelBtn = makeButton(this, "CancelBtn", str::Cancel);

    // The helper builds the panel hidden and wires its cancel button itself; only the frame, field
    // and save button are kept here.
    const auto names = qcagrid::namePanel(this);
    p_name = names.p_name;
    e_name = names.e_name;
    b_savo = names.b_savo;

    // The lambdas ignore the new value and read both spin boxes, so either change resizes to the
    // full current shape.
    connect(sprow, &QSpinBox::valueChanged, this, [this] { sprowChange(); });
    connect(spcol, &QSpinBox::valueChanged, this, [this] { spcolChange(); });
    connect(FileListBox1, &QListWidget::itemClicked, this, [this] { FileListBox1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, &f_impldw::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &f_impldw::CancelBtnClick);
    connect(b_savo, &QPushButton::clicked, this, &f_impldw::b_savoClick);

    auto* grid = new QGridLayout(this);
    auto* spins = new QHBoxLayout;
    spins->addWidget(Label3);
    spins->addWidget(sprow);
    spins->addSpacing(16);
    spins->addWidget(Label4);
    spins->addWidget(spcol);
    spins->addStretch();
    grid->addLayout(spins, 0, 0);
    grid->addWidget(SG, 1, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(Panel4);
    side->addWidget(p_name);
    side->addStretch();
    grid->addLayout(side, 0, 1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    resize(900, 560);

    // The spin values were set before the connections, so no change handler ran; without this call
    // the grid would have no rows or columns.
    qcagrid::resize(SG, sprow->value(), spcol->value());
    Panel4->setVisible(editMode());
}

bool f_impldw::editMode() const {
    return mode_ == 152 || mode_ == 153;
}

void f_impldw::setPresets(const QString& title, const QString& name) {
    setWindowTitle(title);
    e_name->setText(name);
}

// The caption depends on the kind and ends with the project suffix.
void f_impldw::FormShow() {
    const str::Text caption =
        kind_ == qca::TableKind::Data ? str::ImpldwCaptionData : str::ImpldwCaptionTruth;
    setWindowTitle(qs(std::string(caption) + " " + projectSuffix(ctx_.project().ProjectName)));
    // listFiles receives the mask without its first character, as the file-name suffix; Edit1
    // shows the whole mask until a file is picked.
    if (editMode()) {
        const str::Text mask =
            kind_ == qca::TableKind::Data ? str::DataTableMask : str::TruthTableMask;
        Edit1->setText(qs(mask));
        ctx_.guarded(
            [&] { qcagrid::listFiles(FileListBox1, ctx_.project().ResDir, mask.substr(1)); });
    }
}

// qcagrid::resize keeps the existing cells and adds empty ones. Shrinking drops rows or columns
// and their contents.
void f_impldw::sprowChange() {
    qcagrid::resize(SG, sprow->value(), spcol->value());
}

void f_impldw::spcolChange() {
    qcagrid::resize(SG, sprow->value(), spcol->value());
}

void f_impldw::FileListBox1Click() {
    QListWidgetItem* item = FileListBox1->currentItem();
    if (!item)
        return;
    ctx_.guarded([&] {
        const auto path = text::resolveInDir(ctx_.project().ResDir, us(item->text()));
        // If loading fails, Edit1, the spin boxes and the grid keep their previous state.
        auto table = qca::loadTable(path, ctx_.ui());
        if (!table)
            return;
        Edit1->setText(item->text());
        // The spin edits follow the table read; their change handlers must not cut it.
        const QSignalBlocker rows(sprow);
        const QSignalBlocker cols(spcol);
        sprow->setValue(table->cases());
        spcol->setValue(table->conditions);
        // show clears the grid and resizes it itself, so the grid and the now silent spin boxes
        // agree on the table's shape.
        qcagrid::show(SG, *table);
    });
}

// The name is cleared first so the panel always opens empty. If the cells do not suit the kind,
// the panel stays hidden.
void f_impldw::OKBtnClick() {
    e_name->clear();
    if (!qca::cellsAcceptable(qcagrid::table(SG), kind_))
        return;
    qcagrid::showNamePanel(p_name, e_name, b_savo);
}

void f_impldw::CancelBtnClick() {
    reject();
}

// saved clears and refocuses the name only for an unsafe or declined name; any other failure keeps
// the dialog and the name as they are.
void f_impldw::b_savoClick() {
    ctx_.guarded([&] {
        const auto result = qca::saveEditedTable(ctx_.project(), ctx_.ui(), qcagrid::table(SG),
                                                 kind_, us(e_name->text()));
        if (!qcagrid::saved(result, e_name))
            return;
        // Opens the file that saveEditedTable reports as the table it saved.
        ctx_.openInEditor(result.table.string());
        ctx_.ui().inform(MessageKind::Message, qca::editedTableSavedMessage(result));
        accept();
    });
}

} // namespace torva::gui
