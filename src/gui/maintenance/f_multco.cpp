/*
 * Drives the multiple-codes dialog. The register's codes fill mc_Box, and each click fills the
 * first empty of four fields: the base code, then three added codes. OK runs insertMultipleCodes
 * as a long run. The example toggle puts fixed texts into the base and first added field, hides
 * OK, and protects those two fields from double-click clearing. It also colours them blue, while
 * the others are red. example_ is the state that mc_BoxClick, eventFilter and colourFields all
 * consult.
 */
#include "gui/maintenance/f_multco.h"

#include "core/app/strings_maintenance.h"
#include "core/maintenance/multiple_codes.h"
#include "gui/app/sorted_list.h"
#include "gui/app/widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace torva::gui {

f_multco::f_multco(GuiContext& ctx, QWidget* parent) : LongRunDialog(ctx, parent) {
    setObjectName("f_multco");
    p_entry = makePanel(this, "p_entry");
    Label1 = makeLabel(p_entry, "Label1", str::MultLabel1);
    e_codeentry = makeEdit(p_entry, "e_codeentry", 32767);
    e_codeentry->setReadOnly(true);
    mc_Box = makeList(p_entry, "mc_Box");
    mult1_e = makeEdit(p_entry, "mult1_e", 32767);
    mult2_e = makeEdit(p_entry, "mult2_e", 32767);
    mult3_e = makeEdit(p_entry, "mult3_e", 32767);
    // Double-clicks on all four fields are routed to eventFilter, which clears the field.
    for (QLineEdit* e : {e_codeentry, mult1_e, mult2_e, mult3_e})
        e->installEventFilter(this);
    entryb_ok = makeButton(p_entry, "entryb_ok", str::Ok);
    entryb_cancel = makeButton(p_entry, "entryb_cancel", str::Cancel);
    auto* entry = new QGridLayout(p_entry);
    entry->addWidget(Label1, 0, 0);
    entry->addWidget(e_codeentry, 1, 0);
    entry->addWidget(mult1_e, 2, 0);
    entry->addWidget(mult2_e, 3, 0);
    entry->addWidget(mult3_e, 4, 0);
    entry->addWidget(mc_Box, 0, 1, 6, 1);
    auto* entryButtons = new QHBoxLayout;
    entryButtons->addWidget(entryb_ok);
    entryButtons->addWidget(entryb_cancel);
    entry->addLayout(entryButtons, 5, 0);
    entry->setRowStretch(5, 1);

    b_beispiel = makeButton(this, "b_beispiel", str::MultExample);
    b_cancel = makeButton(this, "b_cancel", str::Close);
    pb_progress = makeProgressBar(this, "pb_progress");
    pb_progress->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(b_beispiel);
    buttons->addStretch();
    buttons->addWidget(b_cancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(p_entry, 1);
    all->addWidget(pb_progress);
    all->addLayout(buttons);

    connect(mc_Box, &QListWidget::itemClicked, this, &f_multco::mc_BoxClick);
    keysClickCurrentItem(mc_Box);
    connect(entryb_ok, &QPushButton::clicked, this, &f_multco::entryb_okClick);
    connect(entryb_cancel, &QPushButton::clicked, this, &f_multco::entryb_cancelClick);
    connect(b_beispiel, &QPushButton::clicked, this, &f_multco::b_beispielClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The progress bar and Close as stop button are wired to the long-run machinery. The bar stays
    // hidden until a run shows it.
    showProgressIn(pb_progress, nullptr, true);
    setStopButton(b_cancel);
    // example_ is false here, so all four fields start red.
    colourFields();
    resize(600, 420);
}

bool f_multco::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // The example's two fields stay as they are while it is shown.
        if (edit && !(example_ && (edit == e_codeentry || edit == mult1_e))) {
            // Returning true consumes the double-click, so the line edit itself never receives it.
            edit->clear();
            return true;
        }
    }
    // All other events, and double-clicks on the two example fields while the example is shown, go
    // on to the base class.
    return LongRunDialog::eventFilter(watched, event);
}

void f_multco::colourFields() {
    const QString red = QStringLiteral("QLineEdit { color: red; }");
    const QString blue = QStringLiteral("QLineEdit { color: blue; }");
    for (QLineEdit* e : {e_codeentry, mult1_e, mult2_e, mult3_e})
        e->setStyleSheet(red);
    if (example_) {
        e_codeentry->setStyleSheet(blue);
        mult1_e->setStyleSheet(blue);
    }
}

void f_multco::FormShow() {
    p_entry->show();
    // Showing makes the entry panel visible again after a successful run hid it, and empties the
    // base and first added field.
    e_codeentry->clear();
    mult1_e->clear();
    mult2_e->clear();
    setWindowTitle(qs(str::MultCaption));
    // If the register cannot be read, mc_Box stays empty.
    if (const auto codes = maintenance::multipleCodesRegister(ctx_.project(), ctx_.ui()))
        fillSorted(mc_Box, *codes);
}

void f_multco::mc_BoxClick(QListWidgetItem* item) {
    // While the example is shown, clicks are ignored so the example texts are not overwritten.
    if (!item || example_)
        return;
    // Fields fill in order: base, then added 1, 2 and 3. For example, with base and mult1_e
    // filled, a click goes to mult2_e. With all four filled, the click does nothing.
    for (QLineEdit* e : {e_codeentry, mult1_e, mult2_e, mult3_e}) {
        if (e->text().isEmpty()) {
            e->setText(item->text());
            return;
        }
    }
}

void f_multco::b_beispielClick() {
    example_ = !example_;
    if (example_) {
        e_codeentry->setText(qs(str::MultExampleBase));
        mult1_e->setText(qs(str::MultExampleAdded));
        // OK is hidden so the example texts cannot be inserted as real codes.
        entryb_ok->hide();
    } else {
        e_codeentry->clear();
        mult1_e->clear();
        entryb_ok->show();
    }
    colourFields();
}

void f_multco::entryb_okClick() {
    runLong([this](const RunHooks& hooks) {
        // All three added fields are passed even when empty, so unused slots arrive as empty
        // strings.
        const std::array<std::string, 3> added = {us(mult1_e->text()), us(mult2_e->text()),
                                                  us(mult3_e->text())};
        const auto r = maintenance::insertMultipleCodes(ctx_.project(), us(e_codeentry->text()),
                                                        added, ctx_.ui(), hooks);
        // Only an Inserted outcome hides the entry panel and the example button, leaving Close as
        // the one action.
        if (r.outcome != maintenance::MultipleOutcome::Inserted)
            return;
        p_entry->hide();
        b_beispiel->hide();
    });
}

void f_multco::entryb_cancelClick() {
    // All four fields are cleared, the base code too, so the choice starts again from the list.
    for (QLineEdit* e : {e_codeentry, mult1_e, mult2_e, mult3_e})
        e->clear();
}

} // namespace torva::gui
