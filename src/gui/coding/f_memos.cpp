/*
 * Builds the memo dialog and runs its three jobs on one memo file: save, delete and browse by a
 * chosen selection. The constructor lays out the key fields (data file, code, position, search
 * word) beside the memo text. It keeps the data file table SG2, the code list m_mcbox and the
 * selection group RG1 hidden, then calls FormShow, which sets memoFile_ from the project and fills
 * the table and the list. A press on the data file or code field clears it and opens its picker; a
 * pick fills the field and closes the picker again. Save, delete and browse pass the fields' text
 * with memoFile_ to the coding functions and close or refresh on the outcome.
 */
#include "gui/coding/f_memos.h"

#include "core/app/strings_coding.h"
#include "core/app/strings_workspace.h"
#include "core/app/work_file.h"
#include "core/coding/code_register.h"
#include "core/coding/memo.h"
#include "core/project/data_file_list.h"
#include "core/text/collation.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torva::gui {

f_memos::f_memos(GuiContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("f_memos");

    Label8 = new QLabel(qs(str::MemoFileLabel), this);
    Label8->setObjectName("Label8");
    e_mtext = new QLineEdit(this);
    e_mtext->setObjectName("e_mtext");
    // Read-only, so the data file comes only from SG2 or from presetSegment; the event filter
    // still clears it on a press.
    e_mtext->setReadOnly(true);
    e_mtext->setMaxLength(64);
    // One column, no headers, no editing, one row at a time: a plain picker of the project's data
    // files, shown only after a press on e_mtext.
    SG2 = new QTableWidget(0, 1, this);
    SG2->setObjectName("SG2");
    SG2->horizontalHeader()->hide();
    SG2->verticalHeader()->hide();
    SG2->horizontalHeader()->setStretchLastSection(true);
    SG2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG2->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG2->setSelectionMode(QAbstractItemView::SingleSelection);
    SG2->hide();

    Label11 = new QLabel(qs(str::MemoCodeLabel), this);
    Label11->setObjectName("Label11");
    e_mcode = new QLineEdit(this);
    e_mcode->setObjectName("e_mcode");
    e_mcode->setReadOnly(true);
    // The same 60-character bound that m_mcboxClick cuts a picked code to.
    e_mcode->setMaxLength(60);
    m_mcbox = new QListWidget(this);
    m_mcbox->setObjectName("m_mcbox");
    m_mcbox->hide();

    Label9 = new QLabel(qs(str::MemoPositionLabel), this);
    Label9->setObjectName("Label9");
    e_mfli = new QLineEdit(this);
    e_mfli->setObjectName("e_mfli");
    Label6 = new QLabel(qs(str::MemoSearchLabel), this);
    Label6->setObjectName("Label6");
    e_mwort = new QLineEdit(this);
    e_mwort->setObjectName("e_mwort");

    Label13 = new QLabel(qs(str::MemoTextLabel), this);
    Label13->setObjectName("Label13");
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName("m_memo");
    m_memo->setContextMenuPolicy(Qt::CustomContextMenu);

    RG1 = new QGroupBox(qs(str::MemoSelection), this);
    RG1->setObjectName("RG1");
    auto* rgLayout = new QVBoxLayout(RG1);
    auto* rgGroup = new QButtonGroup(this);
    // Each button's id in rgGroup is its index in this '@'-separated list. RG1Click casts that id
    // straight to coding::MemoSelection, so this order is what maps a button to a selection.
    const auto items = text::split(str::MemoSelectionItems, '@');
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(fromUtf8(items[i]), RG1);
        r->setObjectName(QStringLiteral("RG1_%1").arg(i));
        rgGroup->addButton(r, static_cast<int>(i));
        rgLayout->addWidget(r);
        RG1Items.push_back(r);
    }
    // RG1 appears only through b_mbrowseClick.
    RG1->hide();

    b_mnew = makeButton(this, "b_mnew", str::MemoNew);
    b_msave = makeButton(this, "b_msave", str::MemoSave);
    b_mdelete = makeButton(this, "b_mdelete", str::MemoDelete);
    b_mbrowse = makeButton(this, "b_mbrowse", str::MemoBrowse);
    b_mcancel = makeButton(this, "b_mcancel", str::Cancel);
    BitBtn1 = makeButton(this, "BitBtn1", str::Help);

    // The memo gets its filter on its viewport, because a QPlainTextEdit's mouse events arrive
    // there rather than at the widget itself.
    for (QWidget* w :
         {static_cast<QWidget*>(e_mtext), static_cast<QWidget*>(e_mcode),
          static_cast<QWidget*>(e_mfli), static_cast<QWidget*>(e_mwort), m_memo->viewport()})
        w->installEventFilter(this);
    // SG2 has a single column, so only the clicked row matters.
    connect(SG2, &QTableWidget::cellClicked, this, [this](int row, int) { SG2Click(row); });
    connect(SG2, &QTableWidget::cellDoubleClicked, this, [this](int, int) { SG2DblClick(); });
    connect(m_mcbox, &QListWidget::itemClicked, this, [this] { m_mcboxClick(); });
    connect(m_mcbox, &QListWidget::itemDoubleClicked, this, [this] { m_mcboxDblClick(); });
    connect(m_memo, &QWidget::customContextMenuRequested, this, [this] { m_memoRightClick(); });
    connect(rgGroup, &QButtonGroup::idClicked, this, &f_memos::RG1Click);
    connect(b_mnew, &QPushButton::clicked, this, &f_memos::b_mnewClick);
    connect(b_msave, &QPushButton::clicked, this, &f_memos::b_msaveClick);
    connect(b_mdelete, &QPushButton::clicked, this, &f_memos::b_mdeleteClick);
    connect(b_mbrowse, &QPushButton::clicked, this, &f_memos::b_mbrowseClick);
    connect(b_mcancel, &QPushButton::clicked, this, &f_memos::b_mcancelClick);
    connect(BitBtn1, &QPushButton::clicked, this, &f_memos::BitBtn1Click);

    auto* keys = new QGridLayout;
    keys->addWidget(Label8, 0, 0);
    keys->addWidget(e_mtext, 0, 1);
    keys->addWidget(SG2, 1, 1);
    keys->addWidget(Label11, 2, 0);
    keys->addWidget(e_mcode, 2, 1);
    keys->addWidget(m_mcbox, 3, 1);
    keys->addWidget(Label9, 4, 0);
    keys->addWidget(e_mfli, 4, 1);
    keys->addWidget(Label6, 5, 0, 1, 2);
    keys->addWidget(e_mwort, 6, 0, 1, 2);
    keys->addWidget(RG1, 7, 0, 1, 2);
    keys->setRowStretch(8, 1);
    keys->setColumnStretch(1, 1);
    auto* text = new QVBoxLayout;
    text->addWidget(Label13);
    text->addWidget(m_memo, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(keys, 2);
    top->addLayout(text, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_mnew, b_msave, b_mdelete, b_mbrowse})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(b_mcancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(860, 520);

    // Runs inside the constructor, so the table and the code list are filled before presetSegment
    // or exec is called.
    FormShow();
}

void f_memos::FormShow() {
    ctx_.guarded([&] {
        ProjectState& p = ctx_.project();
        // Without a configuration the dialog still opens, for the project it has.
        coding::openMemoProject(p, ctx_.ui());
        setWindowTitle(qs(str::MemoTitle) + fromUtf8(projectSuffix(p.ProjectName)));
        // Set only here; every save, delete, browse and listing in this dialog uses this path.
        memoFile_ = coding::memoFilePath(p);
        std::vector<std::string> codes = coding::loadRegisterCodes(coding::registerPath(p));
        // Sorted case-blind, so the picker's order doesn't depend on the order of the register
        // file.
        text::sortCaseBlind(codes);
        setListTexts(m_mcbox, codes);
        // The table is emptied first, so when readDataFileList yields nothing it stays empty.
        SG2->setRowCount(0);
        if (auto files = project::readDataFileList(project::dataFileListPath(p))) {
            SG2->setRowCount(static_cast<int>(files->size()));
            for (std::size_t i = 0; i < files->size(); ++i)
                SG2->setItem(static_cast<int>(i), 0, new QTableWidgetItem(fromUtf8((*files)[i])));
        }
    });
}

void f_memos::presetSegment(const std::string& dataFile, const std::string& code,
                            const std::string& start, const std::vector<std::string>& texts) {
    e_mtext->setText(fromUtf8(dataFile));
    e_mcode->setText(fromUtf8(code));
    e_mfli->setText(fromUtf8(start));
    m_memo->setPlainText(joinedLines(texts));
    RG1->hide();
}

std::vector<std::string> f_memos::memoText() const {
    // Save and the right-click export both take the text through coding::editorLines, so both see
    // the same lines.
    return coding::editorLines(us(m_memo->toPlainText()));
}

bool f_memos::eventFilter(QObject* watched, QEvent* event) {
    // Only presses and double clicks are handled here; every other event goes to the base filter.
    // Each handled case returns false, so the widget still gets its event.
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool dbl = event->type() == QEvent::MouseButtonDblClick;
    if (!press && !dbl)
        return QDialog::eventFilter(watched, event);
    // On the memo text only a double click acts; a press there changes nothing.
    if (watched == m_memo->viewport()) {
        if (dbl)
            m_memoDblClick();
        return false;
    }
    // clear() also works on the read-only e_mtext and e_mcode. A double click on them is preceded
    // by a press, so their picker opens as well.
    if (dbl) {
        // A double click empties the field.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            edit->clear();
        return false;
    }
    // A press on e_mfli or e_mwort passes through unchanged.
    if (watched == e_mtext)
        e_mtextClick();
    else if (watched == e_mcode)
        e_mcodeClick();
    return false;
}

void f_memos::e_mtextClick() {
    e_mtext->clear();
    SG2->show();
}

void f_memos::e_mcodeClick() {
    e_mcode->clear();
    m_mcbox->show();
}

void f_memos::SG2Click(int row) {
    // A click on an empty cell gives no item; the table then only closes, leaving the field empty
    // from the press.
    if (QTableWidgetItem* item = SG2->item(row, 0))
        e_mtext->setText(item->text());
    SG2->hide();
}

void f_memos::SG2DblClick() {
    SG2->hide();
    e_mtext->clear();
}

void f_memos::m_mcboxClick() {
    if (QListWidgetItem* item = m_mcbox->currentItem())
        e_mcode->setText(item->text().left(60));
    m_mcbox->hide();
}

void f_memos::m_mcboxDblClick() {
    m_mcbox->hide();
    e_mcode->clear();
}

void f_memos::m_memoDblClick() {
    // The lists close; the text stays (a double click also selects a word to copy it).
    SG2->hide();
    m_mcbox->hide();
}

void f_memos::m_memoRightClick() {
    // Exports the four keys and the text as typed to the editor without saving anything.
    ctx_.showInEditor(coding::memoTextExport(us(e_mtext->text()), us(e_mcode->text()),
                                             us(e_mfli->text()), memoText()));
}

void f_memos::b_mnewClick() {
    m_memo->clear();
    m_memo->setFocus();
}

void f_memos::b_msaveClick() {
    // Stays false unless the lambda reaches the assignment with Saved, so the dialog closes only
    // after a real save.
    bool saved = false;
    ctx_.guarded([&] {
        const auto outcome = coding::saveMemo(memoFile_, us(e_mtext->text()), us(e_mfli->text()),
                                              us(e_mcode->text()), memoText(), ctx_.ui());
        // With no data file named, the cursor goes to that field. Other refusals leave it where it
        // was.
        if (outcome == coding::MemoSaveOutcome::NoFileName)
            e_mtext->setFocus();
        saved = outcome == coding::MemoSaveOutcome::Saved;
    });
    if (!saved)
        return;
    m_memo->clear();
    accept();
}

void f_memos::b_mdeleteClick() {
    bool deleted = false;
    ctx_.guarded([&] {
        auto result = coding::deleteMemos(memoFile_, us(e_mtext->text()), us(e_mfli->text()),
                                          us(e_mcode->text()), ctx_.ui());
        // Only the outcome is used; a delete that finds nothing leaves the dialog and its fields
        // as they are.
        deleted = result.outcome == coding::MemoDeleteOutcome::Deleted;
    });
    if (!deleted)
        return;
    e_mtext->clear();
    e_mcode->clear();
    e_mfli->clear();
    m_memo->clear();
    accept();
}

void f_memos::b_mbrowseClick() {
    m_memo->clear();
    // Browsing needs an existing memo file; without one there is only the message and RG1 stays
    // hidden.
    if (!std::filesystem::exists(memoFile_)) {
        ctx_.ui().inform(MessageKind::Message, str::NoMemos);
        return;
    }
    // Delete disappears while the selection group is shown.
    b_mdelete->hide();
    // Qt refuses to uncheck an auto-exclusive radio button, so exclusivity is switched off around
    // setChecked(false). The group then opens with no choice marked.
    for (QRadioButton* r : RG1Items) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    RG1->show();
}

void f_memos::RG1Click(int item) {
    ctx_.guarded([&] {
        coding::MemoQuery query;
        // The button id becomes the selection, and the key fields and search word become the
        // query's filters.
        query.selection = static_cast<coding::MemoSelection>(item);
        query.file = us(e_mtext->text());
        query.code = us(e_mcode->text());
        query.word = us(e_mwort->text());
        auto listing = coding::listMemos(memoFile_, query, ctx_.ui());
        // When listMemos yields nothing, no field changes and RG1 stays open for another choice.
        if (!listing)
            return;
        // The mode number is 32 only for the showListing call and is put back right after, so the
        // workspace's mode is unchanged afterwards.
        int& mode = ctx_.modeNumber();
        const int before = mode;
        mode = 32;
        // The old result goes first, so the editor never shows it as the new one.
        std::error_code ec;
        std::filesystem::remove(workFilePath(ctx_.project()), ec);
        ctx_.showListing(listing->lines);
        mode = before;
        m_memo->setPlainText(joinedLines(listing->memoLines));
        // Clears the fields that don't belong to the next query. All and Text keep only the search
        // word; Code keeps the data file and the code; File keeps only the data file.
        switch (query.selection) {
        case coding::MemoSelection::All:
        case coding::MemoSelection::Text:
            e_mtext->clear();
            e_mcode->clear();
            e_mfli->clear();
            break;
        case coding::MemoSelection::Code:
            e_mwort->clear();
            e_mfli->clear();
            break;
        case coding::MemoSelection::File:
            e_mcode->clear();
            e_mwort->clear();
            e_mfli->clear();
            break;
        }
        RG1->hide();
    });
}

void f_memos::b_mcancelClick() {
    // Cancel empties the keys and the text, then closes with Rejected.
    e_mtext->clear();
    e_mcode->clear();
    e_mfli->clear();
    m_memo->clear();
    reject();
}

void f_memos::BitBtn1Click() {
    // Only shows the help text; the dialog stays as it is.
    ctx_.ui().inform(MessageKind::Message, str::MemoHelp);
}

} // namespace torva::gui
