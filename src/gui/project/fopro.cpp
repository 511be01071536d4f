/*
 * Drives the open-project dialog. FormShow reads the open-project configuration into config_ and
 * lists the projects in the code directory. The first click on a project chooses it at once
 * through chooseProject and lists its data files. OK only confirms that a choice was made. config_
 * is shared between FormShow and flb2Click, which loads it itself if FormShow did not.
 */
#include "gui/project/fopro.h"

#include "core/app/strings.h"
#include "core/app/strings_project.h"
#include "core/project/project.h"
#include "gui/app/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace torva::gui {

fopro::fopro(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    setObjectName("fopro");
    setWindowTitle(qs(str::MainTitle) + ": " + qs(str::OpenProject));

    Label1 = makeLabel(this, "Label1", str::ChooseProject);
    flb2 = makeList(this, "flb2");
    Edit1 = makeEdit(this, "Edit1");
    Edit1->setReadOnly(true);
    Label2 = makeLabel(this, "Label2", str::TextsInProject);
    ListBox1 = makeList(this, "ListBox1");
    OKBtn = makeButton(this, "OKBtn", str::Ok);
    OKBtn->setDefault(true);
    CancBtn = makeButton(this, "CancBtn", str::Cancel);

    connect(flb2, &QListWidget::itemClicked, this, [this] { flb2Click(); });
    connect(OKBtn, &QPushButton::clicked, this, &fopro::OKBtnClick);
    connect(CancBtn, &QPushButton::clicked, this, &fopro::CancBtnClick);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(flb2, 1, 0, 3, 1);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(Label2, 2, 1);
    grid->addWidget(ListBox1, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancBtn);
    grid->addLayout(buttons, 4, 0, 1, 2);
    resize(620, 420);
}

void fopro::FormShow() {
    bool listed = false;
    // If anything inside guarded fails before the end, listed stays false.
    ctx_.guarded([&] {
        config_ = project::showOpenProject(ctx_.project());
        flb2->clear();
        for (const auto& prj : project::listProjects(ctx_.project().CodDir))
            flb2->addItem(QString::fromStdString(prj));
        listed = true;
    });
    // Only a listing that succeeded but found nothing gets this message.
    if (listed && flb2->count() == 0)
        ctx_.ui().inform(MessageKind::Message, str::NoProjectChooseNew);
    // On failure or an empty list the dialog closes as rejected. The zero-delay timer defers this
    // until exec's loop is running.
    if (!listed || flb2->count() == 0) {
        // Closed once the dialog is running (it is shown before exec starts its loop).
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void fopro::flb2Click() {
    QListWidgetItem* item = flb2->currentItem();
    // Both a selection and a current item are required before a project is taken.
    if (flb2->selectedItems().isEmpty() || !item) {
        ctx_.ui().inform(MessageKind::Message, str::NoProjectFileChosen);
        flb2->setFocus();
        return;
    }
    if (!Edit1->text().isEmpty()) {
        // The first choice stays in force: it was saved when it was made.
        ctx_.ui().inform(MessageKind::Message, str::ProjectAlreadyChosen);
        // A second click empties the fields and closes the dialog as rejected. The project chosen
        // first remains in force.
        Edit1->clear();
        ListBox1->clear();
        reject();
        return;
    }
    ctx_.guarded([&] {
        const std::string name = us(item->text());
        // config_ is loaded here if FormShow did not get it.
        if (!config_)
            config_ = project::showOpenProject(ctx_.project());
        Edit1->setText(item->text());
        auto result = project::chooseProject(ctx_.app(), *config_, name);
        ListBox1->clear();
        // If the project has no data-file result, the list is left empty.
        if (result.dataFiles)
            for (const auto& f : *result.dataFiles)
                ListBox1->addItem(QString::fromStdString(f));
    });
}

void fopro::OKBtnClick() {
    // OK requires a project already chosen by a click. Otherwise it points the user back to the
    // list.
    if (Edit1->text().isEmpty()) {
        ctx_.ui().inform(MessageKind::Message, str::NoProjectFileChosen);
        flb2->setFocus();
        return;
    }
    // Accepting only closes the dialog, because the project was already chosen when it was
    // clicked.
    accept();
}

void fopro::CancBtnClick() {
    reject();
}

} // namespace torva::gui
