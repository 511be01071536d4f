#include "gui/agreement/f_agree.h"

#include "core/agreement/agreement_run.h"
#include "core/app/strings_agreement.h"
#include "core/retrieval/catalogue.h"
#include "gui/app/widgets.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace torva::gui {

f_agree::f_agree(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_agree");
    setWindowTitle(qs(str::AgrTitle));

    e_other = makeEdit(this, "e_other");
    b_browse = makeButton(this, "b_browse", str::AgrBrowse);
    auto* other = new QHBoxLayout;
    other->addWidget(e_other, 1);
    other->addWidget(b_browse);

    se_overlap = makeNamed<QSpinBox>("se_overlap", this);
    se_overlap->setRange(1, 100);
    se_overlap->setValue(90);
    se_overlap->setSuffix(QStringLiteral(" %"));

    cb_catalogue = makeNamed<QComboBox>("cb_catalogue", this);

    Edit2 = makeEdit(this, "Edit2");
    Edit2->setReadOnly(true);
    Gauge = makeProgressBar(this, "Gauge");

    auto* form = new QFormLayout;
    form->addRow(qs(str::AgrOtherDirLabel), other);
    form->addRow(qs(str::AgrOverlapLabel), se_overlap);
    form->addRow(qs(str::AgrCatalogueLabel), cb_catalogue);
    form->addRow(qs(str::AgrRunning), Edit2);
    form->addRow(QString(), Gauge);

    b_ok = makeButton(this, "b_ok", str::Ok);
    b_ok->setDefault(true);
    b_cancel = makeButton(this, "b_cancel", str::Cancel);
    b_help = makeButton(this, "b_help", str::Help);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(b_help);
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(b_browse, &QPushButton::clicked, this, &f_agree::b_browseClick);
    connect(b_ok, &QPushButton::clicked, this, &f_agree::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &f_agree::reject);
    connect(b_help, &QPushButton::clicked, this, &f_agree::b_helpClick);
    showProgressIn(Gauge, Edit2);
    setStopButton(b_cancel);
}

void f_agree::FormShow() {
    cb_catalogue->clear();
    cb_catalogue->addItem(qs(str::AgrAllCodes));
    for (const auto& name : retrieval::listCatalogues(ctx_.project()))
        cb_catalogue->addItem(qs(name));
}

void f_agree::b_browseClick() {
    const QString dir =
        QFileDialog::getExistingDirectory(this, qs(str::AgrOtherDirLabel), e_other->text());
    if (!dir.isEmpty())
        e_other->setText(dir);
}

void f_agree::b_helpClick() {
    ctx_.ui().inform(MessageKind::Message, str::AgrHelp);
}

void f_agree::b_okClick() {
    agreement::AgreementRequest request;
    request.otherCodDir = us(e_other->text().trimmed());
    request.overlapPercent = se_overlap->value();
    if (cb_catalogue->currentIndex() > 0)
        request.catalogueFile = us(cb_catalogue->currentText());

    runLong([&](const RunHooks& hooks) {
        const auto outcome = agreement::runAgreement(ctx_.app(), request, ctx_.ui(), hooks).outcome;
        if (outcome == agreement::AgreementOutcome::Completed)
            accept();
        else if (outcome == agreement::AgreementOutcome::Stopped)
            QDialog::reject();
        // Otherwise the message has been shown and the choices stay for another try.
    });
}

} // namespace torva::gui
