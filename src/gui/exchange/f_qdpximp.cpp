/*
 * Builds the dialog that imports an archive as a new project, with a path field and chooser, a
 * field for the project name, a progress bar with an item label, and import and cancel buttons.
 * Both the chooser and outside callers go through setArchive, which fills the path and proposes a
 * name. b_okClick checks that a path was entered, then passes the path and the name to
 * exchange::importProject inside runLong. The import's outcome decides whether the dialog closes
 * or asks for another name.
 */
#include "gui/exchange/f_qdpximp.h"

#include "core/app/strings_exchange.h"
#include "core/exchange/qdpx_import.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>

namespace torva::gui {

f_qdpximp::f_qdpximp(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_qdpximp");
    setWindowTitle(qs(str::ImportQdpxTitle));

    l_file = makeLabel(this, "l_file", str::QdpxFileLabel);
    e_file = makeEdit(this, "e_file", 32767);
    b_choose = makeButton(this, "b_choose", str::QdpxChoose);
    l_name = makeLabel(this, "l_name", str::QdpxNewProjectLabel);
    e_name = makeEdit(this, "e_name", 100);
    pb_progress = makeProgressBar(this, "pb_progress");
    l_item = makeLabel(this, "l_item", "");
    b_ok = makeButton(this, "b_ok", str::QdpxImportButton);
    b_cancel = makeButton(this, "b_cancel", str::Cancel);

    connect(b_choose, &QPushButton::clicked, this, &f_qdpximp::b_chooseClick);
    connect(b_ok, &QPushButton::clicked, this, &f_qdpximp::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The progress label also says when the last step cannot be interrupted.
    showProgressIn(pb_progress, l_item);
    // The cancel button is connected to reject above and is also handed to LongRunDialog as the
    // stop button, so the same button serves both roles.
    setStopButton(b_cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(l_file, 0, 0, 1, 2);
    grid->addWidget(e_file, 1, 0);
    grid->addWidget(b_choose, 1, 1);
    grid->addWidget(l_name, 2, 0, 1, 2);
    grid->addWidget(e_name, 3, 0, 1, 2);
    grid->addWidget(pb_progress, 4, 0, 1, 2);
    grid->addWidget(l_item, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    grid->addLayout(buttons, 6, 0, 1, 2);
    resize(560, 240);
}

void f_qdpximp::setArchive(const QString& path) {
    e_file->setText(path);
    // The archive's name is the first proposal for the project's name.
    if (e_name->text().trimmed().isEmpty())
        e_name->setText(QFileInfo(path).completeBaseName());
}

void f_qdpximp::FormShow() {
    // With an archive given, the name is what is left to confirm.
    (e_file->text().isEmpty() ? e_file : e_name)->setFocus();
}

void f_qdpximp::b_chooseClick() {
    // The dialog opens in the project's result directory; cancelling it gives an empty string,
    // which leaves both fields unchanged.
    const QString file = QFileDialog::getOpenFileName(
        this, qs(str::ImportQdpxTitle), fromUtf8(ctx_.project().ResDir), qs(str::QdpxFilter));
    if (!file.isEmpty())
        setArchive(file);
}

void f_qdpximp::b_okClick() {
    // Only the path is trimmed, so a path of blanks counts as no file; the name goes to the import
    // exactly as typed.
    const std::string file = text::trim(us(e_file->text()));
    if (file.empty()) {
        ctx_.ui().inform(MessageKind::Message, str::QdpxNoFileChosen);
        e_file->setFocus();
        return;
    }
    runLong([&](const RunHooks& hooks) {
        const auto outcome =
            exchange::importProject(ctx_.app(), file, us(e_name->text()), ctx_.ui(), hooks).outcome;
        // Imported accepts and Stopped rejects the dialog, while Refused leaves everything as it
        // is; any other outcome keeps the dialog open for a new name.
        if (outcome == exchange::ImportOutcome::Imported)
            accept();
        else if (outcome == exchange::ImportOutcome::Stopped)
            QDialog::reject();
        else if (outcome != exchange::ImportOutcome::Refused)
            e_name->setFocus(); // the name is taken or not usable
    });
}

} // namespace torva::gui
