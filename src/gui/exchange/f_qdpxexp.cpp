/*
 * Runs the QDPX export dialog: FormShow names the current project and proposes an archive in the
 * result directory, the choose button picks a file, and OK completes the name, exports through
 * exchange::exportProject and ends the dialog by the outcome.
 */
#include "gui/exchange/f_qdpxexp.h"

#include "core/app/strings_exchange.h"
#include "core/exchange/qdpx_export.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>

namespace torva::gui {

f_qdpxexp::f_qdpxexp(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_qdpxexp");
    setWindowTitle(qs(str::ExportQdpxTitle));
    l_project = makeLabel(this, "l_project", str::QdpxProjectLabel);
    l_file = makeLabel(this, "l_file", str::QdpxFileLabel);
    e_file = makeEdit(this, "e_file", 32767);
    b_choose = makeButton(this, "b_choose", str::QdpxChoose);
    pb_progress = makeProgressBar(this, "pb_progress");
    l_item = makeLabel(this, "l_item", "");
    b_ok = makeButton(this, "b_ok", str::QdpxExportButton);
    b_cancel = makeButton(this, "b_cancel", str::Cancel);

    connect(b_choose, &QPushButton::clicked, this, &f_qdpxexp::b_chooseClick);
    connect(b_ok, &QPushButton::clicked, this, &f_qdpxexp::b_okClick);
    // Enter in the file field starts the export.
    b_ok->setDefault(true);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    showProgressIn(pb_progress, l_item);
    setStopButton(b_cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(l_project, 0, 0, 1, 2);
    grid->addWidget(l_file, 1, 0, 1, 2);
    grid->addWidget(e_file, 2, 0);
    grid->addWidget(b_choose, 2, 1);
    grid->addWidget(pb_progress, 3, 0, 1, 2);
    grid->addWidget(l_item, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    resize(560, 200);
}

void f_qdpxexp::FormShow() {
    const ProjectState& p = ctx_.project();
    // A project counts as current only when its name is not blank and not the NoValue placeholder.
    const bool current = !text::trim(p.ProjectName).empty() && p.ProjectName != str::NoValue;
    l_project->setText(
        qs(std::string(str::QdpxProjectLabel) + " " + (current ? p.ProjectName : std::string())));
    // Filled only while empty, so a file typed or chosen before reopening is kept; for project
    // "Study" it proposes Study.qdpx in ResDir.
    if (current && e_file->text().isEmpty())
        e_file->setText(fromUtf8(text::joinPath(p.ResDir, p.ProjectName + ".qdpx")));
}

void f_qdpxexp::b_chooseClick() {
    // The program asks itself before it replaces an existing archive.
    const QString file = QFileDialog::getSaveFileName(this, qs(str::ExportQdpxTitle),
                                                      e_file->text(), qs(str::QdpxFilter), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    // A cancelled file dialog returns an empty name and leaves the field as it was.
    if (!file.isEmpty())
        e_file->setText(file);
}

void f_qdpxexp::b_okClick() {
    std::string file = text::trim(us(e_file->text()));
    if (file.empty()) {
        ctx_.ui().inform(MessageKind::Message, str::QdpxNoFileChosen);
        e_file->setFocus();
        return;
    }
    // The test is on the lower-cased name, so a name ending in the extension in capitals is kept
    // as it is; any other gets str::QdpxExtension appended.
    if (!text::endsWith(text::toLower(file), str::QdpxExtension))
        file += std::string(str::QdpxExtension);
    // The field shows the name actually used for the export.
    e_file->setText(fromUtf8(file));
    runLong([&](const RunHooks& hooks) {
        const auto outcome =
            exchange::exportProject(ctx_.project(), file, ctx_.ui(), hooks).outcome;
        // Exported closes with accept, Declined keeps the dialog open for another file, and any
        // other outcome rejects it.
        if (outcome == exchange::ExportOutcome::Exported)
            accept();
        else if (outcome != exchange::ExportOutcome::Declined)
            QDialog::reject();
    });
}

} // namespace torva::gui
