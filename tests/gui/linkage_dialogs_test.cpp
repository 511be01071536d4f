// The linkage dialogs f_lipre, f_lipre2 and f_licon, driven offscreen on a small project; each
// run writes the same files as its batch command.

#include "core/coding/coding_line.h"
#include "gui/app/main_window.h"
#include "gui/linkage/f_licon.h"
#include "gui/linkage/f_lipre.h"
#include "gui/linkage/f_lipre2.h"
#include "gui/menu/commands.h"
#include "gui_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <filesystem>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Builds one coding line in the project's segment format from start, end and code, so the fixtures
// never spell out the column layout.
std::string L(const std::string& from, const std::string& to, const std::string& code) {
    return coding::formatSegmentLine(from, to, code);
}

struct Project : GuiFixture {
    explicit Project(bool withRegister = true) {
        tree.writeConfig("p", "p.nam", "p.prj");
        writeFile(cod("p.nam"), crlf({"a.txt"}));
        writeFile(cod("a.aco"), crlf({L("0", "10", "/$I"), L("2", "3", "A"), L("5", "8", "B"),
                                      L("11", "20", "/$B"), L("12", "13", "B"), L("14", "15", "C"),
                                      L("40", "50", "A")}));
        if (withRegister)
            writeFile(cod("p.amc"), crlf({"/$B|1", "/$I|1", "A|2", "B|2", "C|1"}));
        // The fixture's context was built from tree.prg() before this constructor wrote the
        // config, so the project fields are set on it directly.
        useProject("p", "p.nam", "p.prj");
    }
};

QString fieldText(QWidget* parent, const char* name) {
    return child<QLineEdit>(parent, name)->text();
}

// The same choices as a batch command on a fresh copy of the project.
std::string batchWorkFile(const QStringList& args) {
    Project batch;
    QProcess p;
    p.start(TORVA8_BIN, QStringList({"--prg", QString::fromStdString(batch.tree.prg())}) + args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return "failed: " + p.readAllStandardError().toStdString();
    return readFile(batch.res("work.}}}"));
}

// Presses on column 1 of fromRow and releases on column 1 of toRow: a drag with no moves in
// between. Both items must exist, or visualItemRect gets a null item.
void cellPress(QTableWidget* sg, int fromRow, int toRow) {
    const QPoint from = sg->visualItemRect(sg->item(fromRow, 1)).center();
    const QPoint to = sg->visualItemRect(sg->item(toRow, 1)).center();
    QTest::mousePress(sg->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseRelease(sg->viewport(), Qt::LeftButton, {}, to);
}

} // namespace

class LinkageDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void predefinedRun();
    void predefinedWithoutRegister();
    void sequenceCodeWithBarRefused();
    void speakersRun();
    void constructionBuildSaveRun();
    void constructionLoad();
    void menuCommands();
};

void LinkageDialogsTest::predefinedRun() {
    Project f;
    gui::f_lipre dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(dlg.windowTitle(),
             QString("Verknüpfungsstrukturen anwenden: Generelle Analyse (Projekt: p)"));
    // The structure choice panel is shown until a structure is picked.
    QVERIFY(child<QWidget>(&dlg, "p_select")->isVisible());
    QCOMPARE(child<QRadioButton>(&dlg, "RadioButton11")->text(),
             QString("10. ((Speaker-Code1 AND C2 [AND C3] [AND C4] ) -> 3, 4 in def. "
                     "dist.from 2))"));
    click(&dlg, "HelpBtn");
    // rfind(text, 0) == 0 tests that the last message starts with the given help text.
    QVERIFY(f.ui.messages.back().text.rfind(" Verknüpfungsstrukturen:", 0) == 0);

    // The button numbers run one ahead of the structure numbers, as RadioButton11's caption "10."
    // shows.
    click(&dlg, "RadioButton12"); // structure 11
    QVERIFY(!child<QWidget>(&dlg, "p_select")->isVisible());
    QVERIFY(child<QWidget>(&dlg, "pa12")->isVisible());
    QVERIFY(!child<QWidget>(&dlg, "pa1")->isVisible());
    QCOMPARE(child<QLabel>(&dlg, "pl122")->text(), QString(" ODER "));
    auto* list = child<QListWidget>(&dlg, "SrcList");
    QCOMPARE(listTexts(list), QStringList({"/$B", "/$I", "A", "B", "C"}));
    // The clicks fill the four slots in order: A, C, B, B, so the second slot, pe122, holds C.
    for (const char* code : {"A", "C", "B", "B"})
        clickListItem(list, code);
    QCOMPARE(fieldText(&dlg, "pe122"), QString("C"));
    // A double click empties a slot; the next code fills it again.
    QTest::mouseDClick(child<QLineEdit>(&dlg, "pe122"), Qt::LeftButton);
    QCOMPARE(fieldText(&dlg, "pe122"), QString());
    clickListItem(list, "B");
    // The double click and the B below leave the slots at A, B, B, B, the same --slots the batch
    // run gets below.
    clickListItem(list, "A"); // all slots filled: nothing happens
    QCOMPARE(fieldText(&dlg, "pe122"), QString("B"));
    // without its distance the entries are refused; the dialog stays usable for a corrected run
    child<QLineEdit>(&dlg, "dis121")->clear();
    // The empty distance field dis121 makes OK refuse the entries with the check message.
    click(&dlg, "OKBtn");
    QCOMPARE(QString::fromStdString(f.ui.messages.back().text),
             QString("Bitte, überprüfen Sie die Eingaben"));
    // After a refused run OK is still shown, so the corrected run below can go through the same
    // dialog.
    QVERIFY(child<QPushButton>(&dlg, "OKBtn")->isVisible());
    child<QLineEdit>(&dlg, "dis121")->setText("3");
    click(&dlg, "HelpBtn");
    QVERIFY(f.ui.messages.back().text.rfind(" Wählen Sie die kritischen Codes", 0) == 0);
    child<QLineEdit>(&dlg, "SeqCode")->setText("SEQ");
    // The one scripted "no" answers the question that OK asks. With that answer the work file is
    // still written and handed to the editor hook.
    f.ui.scriptAnswers({false});
    click(&dlg, "OKBtn");
    QCOMPARE(f.ui.questions.size(), std::size_t(1));
    // After a finished run the OK button is hidden.
    QVERIFY(!child<QPushButton>(&dlg, "OKBtn")->isVisible());
    QCOMPARE(f.opened, std::vector<std::string>{f.res("work.}}}").string()});
    QCOMPARE(readFile(f.res("work.}}}")),
             batchWorkFile({"linkage", "11", "--slots", "A", "B", "B", "B", "--distances", "3"}));
    // The segment 2–3 coded A in a.txt must appear in the output, with each bound right-aligned in
    // five characters.
    QVERIFY(readFile(f.res("work.}}}")).find("     2-    3: A") != std::string::npos);
    click(&dlg, "CancelBtn");
    // Cancel after the run leaves the application's output lines empty.
    QVERIFY(f.ctx.app().OutputLines.empty());
}

// A sequence code that would split its coding line is refused before the question; nothing is
// written and the dialog stays open for a corrected entry.
void LinkageDialogsTest::sequenceCodeWithBarRefused() {
    Project f;
    const std::string coding = readFile(f.cod("a.aco"));
    gui::f_lipre dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    click(&dlg, "RadioButton12"); // structure 11
    auto* list = child<QListWidget>(&dlg, "SrcList");
    for (const char* code : {"A", "B", "B", "B"})
        clickListItem(list, code);
    child<QLineEdit>(&dlg, "dis121")->setText("3");
    // The "|" in the sequence code would split a coding line.
    child<QLineEdit>(&dlg, "SeqCode")->setText("S|Q");
    // Had the question been asked, this default would let the run go ahead, so an empty questions
    // list proves the refusal came first.
    f.ui.defaultAnswer = true;
    click(&dlg, "OKBtn");
    QVERIFY(f.ui.questions.empty());
    QCOMPARE(QString::fromStdString(f.ui.messages.back().text),
             QString("Ein Code darf keinen Zeilenumbruch und kein \"|\" enthalten:\rS|Q"));
    QCOMPARE(readFile(f.cod("a.aco")), coding);
    QVERIFY(!fs::exists(f.res("work.}}}")));
    QVERIFY(child<QPushButton>(&dlg, "OKBtn")->isVisible());
}

void LinkageDialogsTest::predefinedWithoutRegister() {
    Project f(false);
    gui::f_lipre dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    // Without p.amc, f_lipre gives only this message and hides the structure choice.
    QCOMPARE(f.ui.messageTexts(),
             std::vector<std::string>{"Schlüsselwort oder Textsegment eingeben!"});
    QVERIFY(!child<QWidget>(&dlg, "p_select")->isVisible());

    gui::f_lipre2 speakers(f.ctx);
    QVERIFY(showAndWait(speakers));
    // f_lipre2 warns without a register and hides Panel1.
    QCOMPARE(f.ui.messages.back().kind, MessageKind::Warning);
    QVERIFY(!child<QWidget>(&speakers, "Panel1")->isVisible());
}

void LinkageDialogsTest::speakersRun() {
    Project f;
    gui::f_lipre2 dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(
        dlg.windowTitle(),
        QString("Verknüpfungsstrukturen anwenden: Vergleich von 2 Sprechern (Projekt: p.prj)"));
    QCOMPARE(child<QLabel>(&dlg, "Label8")->text(), QString("Sprecher 1:"));
    click(&dlg, "RadioButton3");
    QVERIFY(child<QWidget>(&dlg, "p_select")->isVisible());
    QVERIFY(child<QLineEdit>(&dlg, "Edit7")->isVisible());
    QVERIFY(!child<QLineEdit>(&dlg, "Edit4")->isVisible());
    QCOMPARE(child<QLabel>(&dlg, "Label5")->text(), QString(" ODER "));
    auto* list = child<QListWidget>(&dlg, "SrcList");
    clickListItem(list, "/$I");
    // Each speaker code taken moves from the list into the next speaker field, which leaves only
    // A, B and C.
    clickListItem(list, "/$B");
    QCOMPARE(fieldText(&dlg, "Edit1"), QString("/$I"));
    QCOMPARE(fieldText(&dlg, "Edit2"), QString("/$B"));
    QCOMPARE(listTexts(list), QStringList({"A", "B", "C"}));
    // A speaker code put back goes to its place in the list.
    QTest::mouseDClick(child<QLineEdit>(&dlg, "Edit1"), Qt::LeftButton);
    QCOMPARE(listTexts(list), QStringList({"/$I", "A", "B", "C"}));
    clickListItem(list, "/$I");
    for (const char* code : {"A", "C", "B"})
        clickListItem(list, code);
    QCOMPARE(fieldText(&dlg, "Edit3"), QString("A"));
    QCOMPARE(fieldText(&dlg, "Edit6"), QString("C"));
    QCOMPARE(fieldText(&dlg, "Edit7"), QString("B"));
    click(&dlg, "OKBtn");
    QCOMPARE(readFile(f.res("work.}}}")),
             batchWorkFile({"speakers", "3", "/$I", "/$B", "--codes", "A", "C", "B"}));
    // The B at 12–13 lies inside /$B's span of 11–20, so it must appear in the speaker comparison.
    QVERIFY(readFile(f.res("work.}}}")).find("   12-   13: B") != std::string::npos);
    QVERIFY(f.ctx.app().OutputLines.empty());
}

void LinkageDialogsTest::constructionBuildSaveRun() {
    Project f;
    gui::f_licon dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(dlg.windowTitle(), QString("Verknüpfungen konstruieren:  (Projekt: p)"));
    QVERIFY(child<QWidget>(&dlg, "p_load")->isVisible());
    click(&dlg, "Button1");
    QVERIFY(child<QWidget>(&dlg, "Panel4")->isVisible());
    auto* sg = child<QTableWidget>(&dlg, "SG");
    auto* list = child<QListWidget>(&dlg, "SrcList");
    // The three codes go into rows 0–2 of column 1 in click order: B, A, C.
    clickListItem(list, "B");
    clickListItem(list, "A");
    clickListItem(list, "C");
    // The operator buttons fill the operator column row by row, giving NICHT, UND and ODER.
    click(&dlg, "N_btn");
    click(&dlg, "A_btn");
    click(&dlg, "O_Btn");
    QCOMPARE(sg->item(0, 0)->text(), QString(" NICHT"));
    // Row 2 dragged onto row 1: the rows swap and row 1 leads with UND.
    cellPress(sg, 1, 0);
    QCOMPARE(sg->item(0, 1)->text(), QString("A"));
    QCOMPARE(sg->item(0, 0)->text(), QString(" UND"));
    QCOMPARE(sg->item(1, 1)->text(), QString("B"));
    QCOMPARE(sg->item(1, 0)->text(), QString(" NICHT"));
    // A double click empties the cell; the button fills the first empty operator cell again.
    QTest::mouseDClick(sg->viewport(), Qt::LeftButton, {},
                       sg->visualItemRect(sg->item(1, 0)).center());
    QCOMPARE(sg->item(1, 0)->text(), QString());
    // A_btn fills the operator cell that the double click emptied, row 1, rather than appending.
    click(&dlg, "A_btn");
    QCOMPARE(sg->item(1, 0)->text(), QString(" UND"));

    click(&dlg, "b_save");
    QVERIFY(child<QWidget>(&dlg, "p_name")->isVisible());
    // Enter in the name field saves, as "OK" beside it does
    auto* name = child<QLineEdit>(&dlg, "e_name");
    name->setText("paar");
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!child<QWidget>(&dlg, "p_name")->isVisible());
    QCOMPARE(readFile(f.cod("paar.ali")),
             crlf({" UND", "A", " UND", "B", " ODER", "C", "", "", "", ""}));

    // Enter in the distance field runs the search, as "LOS!" does
    auto* distance = child<QLineEdit>(&dlg, "Edit1");
    distance->setText("6");
    QTest::keyClick(distance, Qt::Key_Return);
    QCOMPARE(readFile(f.res("work.}}}")),
             batchWorkFile({"construct", "--row", "UND", "A", "--row", "UND", "B", "--row", "ODER",
                            "C", "--distance", "6"}));
    QVERIFY(readFile(f.res("work.}}}")).find(" --> Datei: a.txt-----") != std::string::npos);
    // A second run is allowed. Refused, its message comes while the controls stay in their
    // places (no progress bar pushes them aside).
    auto* go = child<QPushButton>(&dlg, "b_GO");
    auto* save = child<QPushButton>(&dlg, "b_save");
    // The positions of the two buttons in dialog coordinates, compared at the moment of the
    // message and afterwards.
    const auto places = [&] {
        return QList<QPoint>({go->mapTo(&dlg, QPoint()), save->mapTo(&dlg, QPoint())});
    };
    const QList<QPoint> before = places();
    // Records the button positions when inform is called. Pending events are processed first, so a
    // layout change queued by the run would already have moved them.
    struct PlacesAtMessage : RecordingInteraction {
        std::function<void()> seen;
        void inform(MessageKind kind, std::string_view text) override {
            seen();
            RecordingInteraction::inform(kind, text);
        }
    } ui;
    QList<QPoint> atMessage;
    ui.seen = [&] {
        QCoreApplication::processEvents();
        atMessage = places();
    };
    // The local recorder replaces the fixture's for the refused run, and the fixture's is restored
    // before the local one goes out of scope.
    f.ctx.setInteraction(&ui);
    child<QLineEdit>(&dlg, "Edit1")->setText("x");
    click(&dlg, "b_GO");
    QCOMPARE(ui.messages.back().text, std::string("Nur Ziffern als Eingabe erlaubt!"));
    // A refused distance is cleared from the field.
    QCOMPARE(fieldText(&dlg, "Edit1"), QString());
    QCOMPARE(atMessage, before);
    QCoreApplication::processEvents();
    QCOMPARE(places(), before);
    f.ctx.setInteraction(&f.ui);
}

void LinkageDialogsTest::constructionLoad() {
    Project f;
    // The saved construction must exist before the dialog is built, so that it appears in the file
    // list.
    writeFile(f.cod("gespeichert.ali"), crlf({" UND", "A", " NICHT", "B"}));
    gui::f_licon dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    click(&dlg, "Button2");
    QVERIFY(child<QWidget>(&dlg, "p_selec")->isVisible());
    // With no file chosen, b_SOK refuses with this message and the list stays open.
    click(&dlg, "b_SOK");
    QCOMPARE(f.ui.messages.back().text,
             std::string("Keine Verknüpfung ausgewählt und/oder nichts gespeichert"));
    clickListItem(child<QListWidget>(&dlg, "FileListBox1"), "gespeichert.ali");
    QCOMPARE(fieldText(&dlg, "Edit2"), QString("gespeichert.ali"));
    click(&dlg, "b_SOK");
    QVERIFY(child<QWidget>(&dlg, "Panel4")->isVisible());
    auto* sg = child<QTableWidget>(&dlg, "SG");
    QCOMPARE(sg->item(1, 0)->text(), QString(" NICHT"));
    QCOMPARE(sg->item(1, 1)->text(), QString("B"));
    // The file holds two rows, so row 2 stays empty.
    QCOMPARE(sg->item(2, 1)->text(), QString());
    click(&dlg, "b_GO");
    QCOMPARE(readFile(f.res("work.}}}")),
             batchWorkFile({"construct", "--row", "UND", "A", "--row", "NICHT", "B"}));
}

void LinkageDialogsTest::menuCommands() {
    Project f;
    gui::MainWindow w(f.ctx);
    // Binds the menu item names to their commands, so runCommand can open each dialog.
    registerCommands(w, f.ctx);
    for (const auto& [item, dialog] :
         {std::pair{"MGenL", "f_lipre"}, std::pair{"MSpeakL", "f_lipre2"},
          std::pair{"MConsL", "f_licon"}}) {
        QString seen;
        // Armed before runCommand, because runCommand only returns once the modal dialog has
        // closed. The zero-delay timer fires inside the dialog's own event loop and rejects it.
        onNextModal([&](QWidget* d) {
            seen = d->objectName();
            static_cast<QDialog*>(d)->reject();
        });
        w.runCommand(item);
        QCOMPARE(seen, QString(dialog));
        // Closing a linkage dialog leaves the mode number at 0.
        QCOMPARE(f.ctx.modeNumber(), 0);
    }
}

QTEST_MAIN(LinkageDialogsTest)
#include "linkage_dialogs_test.moc"
