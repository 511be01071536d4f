/*
 * Runs the new-project dialog. FormShow loads a configuration and fills the left list with the
 * base files; clicks move selected files into chosen_ or drop them from it, and Weiter passes
 * chosen_ and the typed name to project::createProject. chosen_ is the only source of the
 * right-hand list: showChosen rebuilds that list from it and shows Weiter only while chosen_ is
 * non-empty. config_ is set on show, or on Weiter if FormShow did not set it. After a successful
 * creation the dialog shows the register lines it got back and relabels the cancel button as a
 * close button, which accepts.
 */
#include "gui/project/newpro.h"

#include "core/app/strings.h"
#include "core/app/strings_project.h"
#include "core/project/project.h"
#include "core/text/collation.h"
#include "gui/app/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace torva::gui {

// Builds two columns: the base files on the left, spanning five grid rows, and the chosen files,
// name field and hidden register list on the right.
newpro::newpro(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    setObjectName("newpro");
    setWindowTitle(qs(str::NewProjectTitle));

    Label1 = makeLabel(this, "Label1", str::ChooseTexts);
    FileListBox1 = makeList(this, "FileListBox1");
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Label2 = makeLabel(this, "Label2", str::ChosenTexts);
    ListBox1 = makeList(this, "ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Label3 = makeLabel(this, "Label3", str::ProjectNameLabel);
    Edit1 = makeEdit(this, "Edit1");
    // This is real text, not a Qt placeholder, so createProject receives it unless the user edits
    // the field.
    Edit1->setText(qs(str::ProjectNamePlaceholder));
    Label4 = makeLabel(this, "Label4", str::CodeRegisterLabel);
    // The register label and ListBox2 stay hidden until a creation returns register lines.
    Label4->hide();
    ListBox2 = makeList(this, "ListBox2");
    ListBox2->hide();
    BitBtn4 = makeButton(this, "BitBtn4", str::Next);
    // Enter creates the project once "Weiter" is shown.
    BitBtn4->setDefault(true);
    BitBtn4->hide();
    BitBtn5 = makeButton(this, "BitBtn5", str::Cancel);
    BitBtn6 = makeButton(this, "BitBtn6", str::Help);

    // The handlers read the selection state from the list, so with ExtendedSelection one click can
    // act on several rows.
    connect(FileListBox1, &QListWidget::itemClicked, this, [this] { FileListBox1Click(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, &newpro::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &newpro::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &newpro::BitBtn6Click);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(FileListBox1, 1, 0, 5, 1);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(ListBox1, 1, 1);
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(Edit1, 3, 1);
    grid->addWidget(Label4, 4, 1);
    grid->addWidget(ListBox2, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn4);
    buttons->addWidget(BitBtn5);
    buttons->addWidget(BitBtn6);
    grid->addLayout(buttons, 6, 0, 1, 2);
    resize(720, 520);
}

// Weiter is hidden again on every show, even if chosen_ is non-empty; it reappears only when a
// click calls showChosen.
void newpro::FormShow() {
    // Opening this dialog forgets the current project in torva8.ini at once.
    ctx_.guarded([&] {
        config_ = project::showNewProject(ctx_.app());
        FileListBox1->clear();
        for (const auto& f : project::listBaseFiles(ctx_.project()))
            FileListBox1->addItem(QString::fromStdString(f));
    });
    BitBtn4->hide();
}

// Sorts chosen_ in place, so the list rows and the vector later passed to createProject have the
// same order. Weiter's text is reset on each call.
void newpro::showChosen() {
    text::sortCaseBlind(chosen_);
    ListBox1->clear();
    for (const auto& f : chosen_)
        ListBox1->addItem(QString::fromStdString(f));
    BitBtn4->setText(qs(str::Next));
    BitBtn4->setVisible(!chosen_.empty());
}

void newpro::FileListBox1Click() {
    const auto selected = FileListBox1->selectedItems();
    // A ctrl-click that deselects the last selected row arrives here with nothing selected.
    if (selected.isEmpty()) {
        ctx_.ui().inform(MessageKind::Message, str::NoFileChosen);
        return;
    }
    // In list order; a file already chosen is added again (creating then refuses it).
    for (int row = 0; row < FileListBox1->count(); ++row)
        if (FileListBox1->item(row)->isSelected())
            chosen_.push_back(us(FileListBox1->item(row)->text()));
    showChosen();
}

// Keeps the unselected rows, so every selected row is removed. If a name appears twice, each copy
// goes only if its own row was selected.
void newpro::ListBox1Click() {
    std::vector<std::string> kept;
    for (int row = 0; row < ListBox1->count(); ++row)
        if (!ListBox1->item(row)->isSelected())
            kept.push_back(us(ListBox1->item(row)->text()));
    chosen_ = std::move(kept);
    showChosen();
}

void newpro::BitBtn4Click() {
    ctx_.guarded([&] {
        if (!config_)
            config_ = project::showNewProject(ctx_.app());
        auto result =
            project::createProject(ctx_.project(), *config_, us(Edit1->text()), chosen_, ctx_.ui());
        // NameMissing and InvalidName keep all state, so the user can retype the name and press
        // Weiter again. ChosenTwice empties the choice and the name and closes the dialog as
        // rejected.
        switch (result.outcome) {
        case project::CreateOutcome::NameMissing:
        case project::CreateOutcome::InvalidName:
            Edit1->setFocus();
            return;
        case project::CreateOutcome::ChosenTwice:
            chosen_.clear();
            ListBox1->clear();
            Edit1->clear();
            reject();
            return;
        // Problems with the data-file list leave the dialog exactly as it was.
        case project::CreateOutcome::NoDataFileList:
        case project::CreateOutcome::InvalidDataFileName:
            return;
        case project::CreateOutcome::Created:
            break;
        }
        ListBox2->clear();
        for (const auto& line : result.registerLines)
            ListBox2->addItem(QString::fromStdString(line));
        // The register label and list are shown only for a non-empty result; otherwise they stay
        // hidden.
        if (!result.registerLines.empty()) {
            Label4->show();
            ListBox2->show();
        }
        // After a creation only the relabelled close button and help remain.
        BitBtn4->hide();
        BitBtn5->setText(qs(str::Close));
    });
}

// Accepts under either label, so the caller sees Accepted even when the user leaves with the
// cancel button.
void newpro::BitBtn5Click() {
    accept();
}

// The help button's handler has an empty body.
void newpro::BitBtn6Click() {}

} // namespace torva::gui
