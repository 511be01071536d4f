// The intercoder agreement dialog f_agree, driven offscreen.

#include "gui/agreement/f_agree.h"
#include "gui/app/main_window.h"
#include "gui/menu/commands.h"
#include "gui_support.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace torva;
using namespace torva::test;

// Each of the three slots builds its own Coders, so no files or context carry over from one slot
// to the next.
class AgreementDialogTest : public QObject {
    Q_OBJECT
private slots:
    void comparesAndOpensTheListing();
    void missingDirectoryKeepsTheDialogOpen();
    void menuEntryOpensTheDialog();
};

namespace {

// Project P with one data file: this coder's eins.aco codes Angst on 0-9 and Zorn on 10-19, the
// other directory's eins.aco codes only Angst on 0-9, and the catalogue Themen.cco holds only
// Zorn, so with the catalogue chosen the two coders differ on ten units.
struct Coders {
    GuiFixture f;
    // The second coder's code directory, which the tests give to the dialog through e_other.
    TempDir other;
    Coders() {
        f.useProject("P", "P.nam");
        writeFile(f.cod("P.nam"), crlf({"eins.mp3"}));
        writeFile(f.cod("eins.aco"), crlf({"    0    9Angst", "   10   19Zorn"}));
        writeFile(f.cod("Themen.cco"), crlf({"Zorn"}));
        writeFile(other.path() / "eins.aco", crlf({"    0    9Angst"}));
    }
};

} // namespace

void AgreementDialogTest::comparesAndOpensTheListing() {
    Coders c;
    gui::f_agree d(c.f.ctx);
    d.show();
    // Item 0 compares all codes; each catalogue found in the project's code directory follows it.
    auto* catalogue = child<QComboBox>(&d, "cb_catalogue");
    QCOMPARE(catalogue->count(), 2);
    QCOMPARE(catalogue->itemText(0), QString::fromUtf8("(alle Codes)"));
    QCOMPARE(catalogue->itemText(1), QString("Themen.cco"));
    // The overlap default of 90 is left as it is.
    QCOMPARE(child<QSpinBox>(&d, "se_overlap")->value(), 90);
    child<QLineEdit>(&d, "e_other")->setText(QString::fromStdString(c.other.str()));
    // Index 1 limits the comparison to the codes listed in Themen.cco, here only Zorn.
    catalogue->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(&d, "b_ok"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const auto res = c.f.tree.path() / "res";
    // The run opens exactly one file, the listing under res; the percentage in the CSV below is
    // (Beide + Keiner) / units = (0 + 10) / 20 = 50,0.
    QCOMPARE(c.f.opened, std::vector<std::string>{(res / "work.}}}").string()});
    // Only Zorn is compared: A codes 10-19 of the units 0..19, B nothing; kappa 0, alpha
    // 1 - 39 * 10 / (30 * 10).
    QCOMPARE(QString::fromStdString(readFile(res / "agreement.csv")),
             QString::fromStdString(crlf(
                 {"Code;Beide;Nur A;Nur B;Keiner;Übereinstimmung %;Kappa;Alpha",
                  "Zorn;0;10;0;10;50,0;0,0000;-0,3000", "Gesamt;0;10;0;10;50,0;0,0000;-0,3000"})));
}

void AgreementDialogTest::missingDirectoryKeepsTheDialogOpen() {
    Coders c;
    gui::f_agree d(c.f.ctx);
    d.show();
    // A path below the other directory that does not exist, so OK must fail before anything is
    // compared.
    child<QLineEdit>(&d, "e_other")->setText(QString::fromStdString(c.other.str() + "/fehlt"));
    QTest::mouseClick(child<QPushButton>(&d, "b_ok"), Qt::LeftButton);
    QVERIFY(d.isVisible());
    QCOMPARE(c.f.ui.messageTexts().back(),
             "Codeverzeichnis nicht gefunden: " + c.other.str() + "/fehlt");
    // Nothing is opened when the directory is missing.
    QVERIFY(c.f.opened.empty());
}

void AgreementDialogTest::menuEntryOpensTheDialog() {
    Coders c;
    gui::MainWindow w(c.f.ctx);
    gui::registerCommands(w, c.f.ctx);
    // MAgree is enabled because Coders has already set a project.
    QAction* a = w.action("MAgree");
    QVERIFY(a->isEnabled());
    bool seen = false;
    // The callback runs on the dialog once it is shown modally; it records whether the object name
    // and the title match.
    onNextModal([&](QWidget* d) {
        seen = d->objectName() == "f_agree" &&
               d->windowTitle() == QString::fromUtf8("Intercoder-Übereinstimmung");
        // Rejecting closes the modal dialog, so trigger can return and seen can be checked.
        static_cast<QDialog*>(d)->reject();
    });
    a->trigger();
    QVERIFY(seen);
}

// QTEST_MAIN supplies main() and runs the slots; the .moc include provides the meta-object code
// for the Q_OBJECT class declared in this file.
QTEST_MAIN(AgreementDialogTest)
#include "agreement_dialog_test.moc"
