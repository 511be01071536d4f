/*
 * Runs the version-7 conversion dialog in steps: FormShow fills the project list, a click on a
 * project reads it into project_ and shows its overview, OK converts its coding files, and the
 * next button converts its register and memos. Each conversion shows its old and new views side by
 * side. project_ is the state the steps share: both conversions return early without it, and
 * choosing a project again brings back the OK step.
 */
#include "gui/convert/f_convert.h"

#include "core/app/strings.h"
#include "core/app/strings_convert.h"
#include "gui/app/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace torva::gui {

f_convert::f_convert(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_convert");

    // A title bar shows one line: the reminder is repeated with its line breaks on top.
    LabelWarning = makeLabel(this, "LabelWarning", {});
    Label1 = makeLabel(this, "Label1", str::ConvertChooseProject);
    Flb = makeList(this, "Flb");
    // Read-only, it shows the name of the project chosen in the list.
    Edit1 = makeEdit(this, "Edit1", 255);
    Edit1->setReadOnly(true);
    Label2 = makeLabel(this, "Label2", str::ConvertTextFiles);
    Ocode = makeList(this, "Ocode");
    Ncode = makeList(this, "Ncode");
    for (QListWidget* l : {Ocode, Ncode})
        l->setFont(QFont(QStringLiteral("Monospace")));

    OKBtn = makeButton(this, "OKBtn", str::Ok);
    OKBtn->setEnabled(false); // until a project file is chosen
    ContBtn = makeButton(this, "ContBtn", str::Next);
    // Hidden until the coding files are converted.
    ContBtn->hide();
    CancelBtn = makeButton(this, "CancelBtn", str::Close);
    HelpBtn = makeButton(this, "HelpBtn", str::Help);
    pb_progress = makeProgressBar(this, "pb_progress");
    pb_progress->hide();
    showProgressIn(pb_progress, nullptr, true);
    setStopButton(CancelBtn);

    // The clicked item is ignored; FlbClick reads the list's current item instead.
    connect(Flb, &QListWidget::itemClicked, this, [this] { FlbClick(); });
    connect(OKBtn, &QPushButton::clicked, this, &f_convert::OKBtnClick);
    connect(ContBtn, &QPushButton::clicked, this, &f_convert::ContBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &f_convert::HelpBtnClick);

    auto* grid = new QGridLayout(this);
    // The reminder spans all three columns on top.
    grid->addWidget(LabelWarning, 0, 0, 1, 3);
    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(Flb);
    left->addWidget(Edit1);
    // The project list, with its label and name field, fills the left column over rows 1 and 2.
    grid->addLayout(left, 1, 0, 2, 1);
    grid->addWidget(Label2, 1, 1, 1, 2);
    grid->addWidget(Ocode, 2, 1);
    grid->addWidget(Ncode, 2, 2);
    grid->addWidget(pb_progress, 3, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {OKBtn, ContBtn, HelpBtn, CancelBtn})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 3);
    // The old and new views share the extra width equally, and row 2 takes the extra height.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    resize(1000, 600);
}

void f_convert::setPresets(const QString& title, const QString& edit1) {
    LabelWarning->setText(title);
    // A copy is changed, so the label keeps its line breaks while the title shows them as spaces.
    setWindowTitle(QString(title).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    Edit1->setText(edit1);
}

void f_convert::FormShow() {
    bool close = false;
    ctx_.guarded([&] {
        const auto projects = coding::openV7Conversion(ctx_.project(), ctx_.ui());
        // With no list to show, the dialog is to be closed.
        close = !projects;
        if (projects)
            setListTexts(Flb, *projects);
    });
    // Closed once the dialog runs: a dialog cannot end before its modal loop has started.
    if (close)
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void f_convert::FlbClick() {
    QListWidgetItem* item = Flb->currentItem();
    if (!item)
        return;
    Edit1->setText(item->text());
    ctx_.guarded([&] {
        // The project is read by its name from the code directory; when that fails project_ is
        // empty and OK stays disabled.
        project_ = coding::readV7Project(ctx_.project().CodDir, us(item->text()), ctx_.ui());
        // Both views are cleared, so no results of an earlier project are left.
        Ocode->clear();
        Ncode->clear();
        if (project_)
            setListTexts(Ocode, project_->overview);
        // Converting begins with the coding files of the project just chosen.
        OKBtn->setEnabled(project_.has_value());
        // Even after a finished conversion, choosing a project starts again at the OK step.
        OKBtn->show();
        ContBtn->hide();
    });
}

void f_convert::OKBtnClick() {
    if (!project_)
        return;
    runLong([&](const RunHooks& hooks) {
        const auto r =
            coding::convertV7CodingFiles(ctx_.project().CodDir, *project_, ctx_.ui(), hooks);
        setListTexts(Ocode, r.oldView);
        setListTexts(Ncode, r.newView);
        // After the coding files, OK gives way to the next button for the register and memos.
        OKBtn->hide();
        ContBtn->setText(qs(str::Next));
        ContBtn->show();
    });
}

void f_convert::ContBtnClick() {
    if (!project_)
        return;
    runLong([&](const RunHooks& hooks) {
        const auto r =
            coding::convertV7RegisterAndMemos(ctx_.project().CodDir, *project_, ctx_.ui(), hooks);
        setListTexts(Ocode, r.oldView);
        setListTexts(Ncode, r.newView);
        // After the last step no step button remains until another project is chosen.
        ContBtn->hide();
    });
}

void f_convert::HelpBtnClick() {
    ctx_.ui().inform(MessageKind::Message, str::ConvertHelp);
}

} // namespace torva::gui
