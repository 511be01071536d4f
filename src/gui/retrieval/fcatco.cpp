/*
 * Offers two pages in one QStackedLayout: a create view, where codes of the register are moved
 * into a selection and saved under a name, and Panel2, which lists the existing catalogues with a
 * preview. selection_ is the shared state: showSelection mirrors it into SelBox in order, clicks
 * in mcBox add to it, clicks in SelBox remove from it, and BitBtn1Click saves it. FormShow fills
 * the register list and, in mode 50 only, switches to Panel2. There BitBtn7Click loads the chosen
 * catalogue into selection_, fills in its name and returns to the create view, so editing ends in
 * the same save path as creating.
 */
#include "gui/retrieval/fcatco.h"

#include "core/app/config.h"
#include "core/app/strings_retrieval.h"
#include "core/retrieval/catalogue.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace torva::gui {

fcatco::fcatco(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    setObjectName("fcatco");

    createView_ = makePanel(this, "createView");
    Label1 = makeLabel(createView_, "Label1", str::CatLabel1);
    mcBox = makeList(createView_, "mcBox");
    // Extended selection lets one click on mcBox add several codes at once, because mcBoxClick
    // takes every selected item.
    mcBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SelBox = makeList(createView_, "SelBox");
    Label2 = makeLabel(createView_, "Label2", str::CatLabel2);
    Edit1 = makeEdit(createView_, "Edit1");
    // The filter lets a double-click empty the name field; Edit2 gets the same filter below.
    Edit1->installEventFilter(this);
    BitBtn1 = makeButton(createView_, "BitBtn1", str::Ok);
    BitBtn1->setDefault(true);
    BitBtn2 = makeButton(createView_, "BitBtn2", str::Cancel);
    BitBtn3 = makeButton(createView_, "BitBtn3", str::Help);
    // MessBtn is hidden and has no text; when clicked it only repeats the save.
    MessBtn = makeButton(createView_, "MessBtn", "");
    MessBtn->hide();

    auto* grid = new QGridLayout(createView_);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(mcBox, 1, 0, 3, 1);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(SelBox, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setRowStretch(2, 1);

    Panel2 = makePanel(this, "Panel2");
    Label3 = makeLabel(Panel2, "Label3", str::CatLabel3);
    FileListBox1 = makeList(Panel2, "FileListBox1");
    Edit2 = makeEdit(Panel2, "Edit2");
    Edit2->installEventFilter(this);
    Memo1 = makeMemo(Panel2, "Memo1");
    BitBtn7 = makeButton(Panel2, "BitBtn7", str::Next);
    BitBtn8 = makeButton(Panel2, "BitBtn8", str::Cancel);
    auto* panelGrid = new QGridLayout(Panel2);
    panelGrid->addWidget(Label3, 0, 0);
    panelGrid->addWidget(FileListBox1, 1, 0, 2, 1);
    panelGrid->addWidget(Edit2, 1, 1);
    panelGrid->addWidget(Memo1, 2, 1);
    auto* panelButtons = new QHBoxLayout;
    panelButtons->addStretch();
    panelButtons->addWidget(BitBtn7);
    panelButtons->addWidget(BitBtn8);
    panelGrid->addLayout(panelButtons, 3, 0, 1, 2);
    panelGrid->setRowStretch(2, 1);

    // The edit panel covers the whole dialog while it is shown.
    pages_ = new QStackedLayout(this);
    pages_->addWidget(createView_);
    pages_->addWidget(Panel2);
    pages_->setCurrentWidget(createView_);

    connect(mcBox, &QListWidget::itemClicked, this, &fcatco::mcBoxClick);
    connect(SelBox, &QListWidget::itemClicked, this, &fcatco::SelBoxClick);
    connect(BitBtn1, &QPushButton::clicked, this, &fcatco::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &fcatco::BitBtn3Click);
    connect(MessBtn, &QPushButton::clicked, this, &fcatco::MessBtnClick);
    connect(FileListBox1, &QListWidget::itemClicked, this, &fcatco::FileListBox1Click);
    connect(BitBtn7, &QPushButton::clicked, this, &fcatco::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &fcatco::BitBtn8Click);
    resize(640, 480);
}

// Returning true consumes the double-click, so the line edit does not handle it as well.
bool fcatco::eventFilter(QObject* watched, QEvent* event) {
    // A double-click clears the name fields.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == Edit1 || watched == Edit2)) {
        static_cast<QLineEdit*>(watched)->clear();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void fcatco::FormShow() {
    ProjectState& p = ctx_.project();
    // The project name is read from the configuration first because both captions contain it.
    readProjectName(p, ConfigFile::load(p.ProgDir));
    setWindowTitle(
        qs(std::string(str::CatCreateCaption) + p.ProjectName + std::string(str::CatCaptionEnd)));
    const auto codes = retrieval::catalogueRegisterCodes(p);
    // Without a register, the method returns before the mode 50 check, so Panel2 is never shown
    // and the create view stays empty.
    if (!codes) {
        ctx_.ui().inform(MessageKind::Message, str::CatNoRegister);
        return;
    }
    for (const auto& c : *codes)
        mcBox->addItem(qs(c));

    // Only mode 50 goes on to the edit panel; in every other mode the create view stays.
    if (ctx_.modeNumber() != 50)
        return;
    setWindowTitle(
        qs(std::string(str::CatEditCaption) + p.ProjectName + std::string(str::CatCaptionEnd)));
    BitBtn7->setText(qs(str::Next));
    BitBtn8->setText(qs(str::Cancel));
    // The labels stay hidden on the create view after BitBtn7Click returns to it.
    Label1->hide();
    Label2->hide();
    Label3->setText(qs(str::CatLabel3));
    showPanel2(true);
    for (const auto& name : retrieval::listCatalogues(p))
        FileListBox1->addItem(qs(name));
    if (FileListBox1->count() == 0)
        ctx_.ui().inform(MessageKind::Message, str::CatNothingToEdit);
}

void fcatco::showPanel2(bool shown) {
    pages_->setCurrentWidget(shown ? Panel2 : createView_);
}

void fcatco::showSelection() {
    SelBox->clear();
    for (const auto& c : selection_)
        SelBox->addItem(qs(c));
}

// Every selected row is collected, not only the clicked one, and addToSelection merges them into
// selection_.
void fcatco::mcBoxClick() {
    std::vector<std::string> chosen;
    for (int i = 0; i < mcBox->count(); ++i)
        if (mcBox->item(i)->isSelected())
            chosen.push_back(us(mcBox->item(i)->text()));
    text::addToSelection(selection_, chosen);
    showSelection();
}

void fcatco::SelBoxClick(QListWidgetItem* item) {
    const int row = SelBox->row(item);
    // SelBox is built from selection_ in order, so a row number is also an index into selection_;
    // the bounds check covers a missing item (row -1).
    if (row < 0 || static_cast<std::size_t>(row) >= selection_.size())
        return;
    selection_.erase(selection_.begin() + row);
    showSelection();
}

void fcatco::BitBtn1Click() {
    ctx_.guarded([this] {
        const auto r =
            retrieval::saveCatalogue(ctx_.project(), us(Edit1->text()), selection_, ctx_.ui());
        // The field shows r.shownName whatever the outcome. A missing or unsafe name, or a
        // declined overwrite, puts the focus back there for a new name; an empty selection or a
        // dismissed question leaves the focus where it is.
        Edit1->setText(qs(r.shownName));
        switch (r.outcome) {
        case retrieval::SaveCatalogueOutcome::Saved:
            accept();
            break;
        case retrieval::SaveCatalogueOutcome::NoName:
        case retrieval::SaveCatalogueOutcome::UnsafeName:
        case retrieval::SaveCatalogueOutcome::Declined:
            Edit1->setFocus();
            break;
        case retrieval::SaveCatalogueOutcome::EmptySelection:
        case retrieval::SaveCatalogueOutcome::Dismissed:
            break;
        }
    });
}

void fcatco::MessBtnClick() {
    // The overwrite question is part of saving: it comes when the name is taken.
    BitBtn1Click();
}

void fcatco::BitBtn3Click() {
    ctx_.ui().inform(MessageKind::Message, str::CatHelp);
}

void fcatco::FileListBox1Click() {
    const auto chosen = FileListBox1->selectedItems();
    if (chosen.isEmpty())
        return;
    Edit2->setText(chosen.first()->text());
    // The preview shows the chosen catalogue only: "Weiter" takes that one.
    Memo1->clear();
    // The preview is filled from the file named in Edit2, which was just set from the clicked
    // item.
    ctx_.guarded([&] {
        const auto path = text::resolveInDir(ctx_.project().CodDir, us(Edit2->text()));
        for (const auto& line : retrieval::loadCatalogue(path))
            Memo1->appendPlainText(qs(line));
    });
}

void fcatco::BitBtn7Click() {
    // Without a chosen catalogue, "Weiter" does nothing.
    if (Edit2->text().isEmpty())
        return;
    ctx_.guarded([this] {
        const std::string file = us(Edit2->text());
        // The last four characters are dropped from the file name, so "Name.cco" becomes "Name" in
        // the name field, and saving again offers that catalogue's own name.
        Edit1->setText(qs(text::cpDropRight(file, 4)));
        const auto path = text::resolveInDir(ctx_.project().CodDir, file);
        // The loaded codes are merged into what selection_ already holds. If loading throws, the
        // steps after it do not run and Panel2 stays shown.
        text::addToSelection(selection_, retrieval::loadCatalogue(path));
        showSelection();
        showPanel2(false);
    });
}

void fcatco::BitBtn8Click() {
    // modeNumber() is assigned through, so the context's mode is reset to 0 before the dialog is
    // rejected.
    ctx_.modeNumber() = 0;
    reject();
}

} // namespace torva::gui
