#include "gui/exchange/f_qdpxexp.h"

#include "core/app/strings_exchange.h"
#include "core/exchange/qdpx_export.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "gui/app/progress_interaction.h"
#include "gui/app/widgets.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>

namespace torva::gui {

f_qdpxexp::f_qdpxexp(GuiContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("f_qdpxexp");
    setWindowTitle(qs(str::ExportQdpxTitle));
    const ProjectState& p = ctx_.project();
    const bool current = !text::trim(p.ProjectName).empty() && p.ProjectName != str::NoValue;

    l_project = makeLabel(this, "l_project",
                          std::string(str::QdpxProjectLabel) + " " +
                              (current ? p.ProjectName : std::string()));
    l_file = makeLabel(this, "l_file", str::QdpxFileLabel);
    e_file = makeEdit(this, "e_file", 32767);
    if (current)
        e_file->setText(fromUtf8(text::joinPath(p.ResDir, p.ProjectName + ".qdpx")));
    b_choose = makeButton(this, "b_choose", str::QdpxChoose);
    pb_progress = makeProgressBar(this, "pb_progress");
    pb_progress->setRange(0, 100);
    pb_progress->setValue(0);
    l_item = makeLabel(this, "l_item", "");
    b_ok = makeButton(this, "b_ok", str::QdpxExportButton);
    b_cancel = makeButton(this, "b_cancel", str::Cancel);

    connect(b_choose, &QPushButton::clicked, this, &f_qdpxexp::b_chooseClick);
    connect(b_ok, &QPushButton::clicked, this, &f_qdpxexp::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);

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

void f_qdpxexp::b_chooseClick() {
    // The program asks itself before it replaces an existing archive.
    const QString file = QFileDialog::getSaveFileName(this, qs(str::ExportQdpxTitle),
                                                      e_file->text(), qs(str::QdpxFilter), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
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
    if (!text::endsWith(text::toLower(file), str::QdpxExtension))
        file += std::string(str::QdpxExtension);
    e_file->setText(fromUtf8(file));
    ProgressInteraction ui(ctx_.ui(), [this](int percent, std::string_view item) {
        pb_progress->setValue(percent);
        l_item->setText(qs(item));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    b_ok->setEnabled(false);
    auto outcome = exchange::ExportOutcome::Declined;
    ctx_.guarded([&] { outcome = exchange::exportProject(ctx_.project(), file, ui).outcome; });
    b_ok->setEnabled(true);
    if (outcome == exchange::ExportOutcome::Exported) {
        pb_progress->setValue(100);
        accept();
    } else if (outcome != exchange::ExportOutcome::Declined) {
        reject();
    }
}

} // namespace torva::gui
