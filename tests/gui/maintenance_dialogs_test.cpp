// The code maintenance dialogs f_delcod, f_repco, f_mcdef, f_metaco, f_appm, f_multco,
// f_master and f_MCrek, driven offscreen on a small project P.

#include "gui/app/main_window.h"
#include "gui/maintenance/f_appm.h"
#include "gui/maintenance/f_delcod.h"
#include "gui/maintenance/f_master.h"
#include "gui/maintenance/f_mcdef.h"
#include "gui/maintenance/f_mcrek.h"
#include "gui/maintenance/f_metaco.h"
#include "gui/maintenance/f_multco.h"
#include "gui/maintenance/f_repco.h"
#include "gui/menu/commands.h"
#include "gui_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <filesystem>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Project P over two recordings with its configuration, list, coding files and register.
struct MaintFixture : GuiFixture {
    // Writes the configuration, the list file P.nam, two coding files and the register P.amc, all
    // in CRLF lines. It then selects project P and sets the context's mode number. The f_metaco
    // titles show that the dialogs read this number.
    explicit MaintFixture(int mode = 0) {
        tree.writeConfig("P", "P.nam");
        writeFile(cod("P.nam"), crlf({"a.mp3", "b.mp3"}));
        writeFile(cod("a.aco"), crlf({"    1    5Angst", "    1    5Freude", "    9   12Sorge"}));
        writeFile(cod("b.aco"), crlf({"    3    4Angst", "    7    8/$Interviewer"}));
        // Each register number equals the codings of that code across both files. Angst has one in
        // a.aco and one in b.aco, which gives 2.
        writeFile(cod("P.amc"), crlf({"/$Interviewer|1", "Angst|2", "Freude|1", "Sorge|1"}));
        useProject("P", "P.nam", "P.prj");
        ctx.modeNumber() = mode;
    }
    // Reads a file of the code directory by name.
    std::string get(const std::string& n) const { return readFile(cod(n)); }
    // Runs a batch command on this installation.
    void batch(const QStringList& args) const {
        QProcess p;
        p.start(TORVA8_BIN, QStringList({"--prg", QString::fromStdString(tree.prg())}) + args);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
    }
    // The bytes of every file of the code and metacode directories, by name.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        // Only the top level of cod, mco and mco/reg is read. Keys carry the directory prefix, so
        // files with the same name in two directories stay apart.
        for (const char* d : {"cod", "mco", "mco/reg"})
            for (const auto& e : fs::directory_iterator(tree.path() / d))
                if (e.is_regular_file())
                    files[std::string(d) + "/" + e.path().filename().string()] = readFile(e.path());
        return files;
    }
};

} // namespace

class MaintenanceDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void deleteCode();
    void replaceCode();
    void defineMetacode();
    void applyAndUndoMetacode();
    void metacodeSameDirectoriesChecksRegister();
    void multipleCodes();
    void deleteRegister();
    void reconstructRegister();
    void menuCommands();
};

void MaintenanceDialogsTest::deleteCode() {
    MaintFixture f;
    gui::f_delcod dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(dlg.windowTitle(), QString("Code in  a l l e n  Dateien löschen"));
    QCOMPARE(child<QLabel>(&dlg, "Label2")->text(), QString("Dieser Code wird gelöscht:"));
    auto* box = child<QListWidget>(&dlg, "mc_box");
    auto* edit = child<QLineEdit>(&dlg, "Edit1");
    // The list shows the register's codes without their numbers, in register order.
    QCOMPARE(listTexts(box), QStringList({"/$Interviewer", "Angst", "Freude", "Sorge"}));
    // the chosen code leaves the list; the one chosen before returns to it
    clickListItem(box, "Freude");
    clickListItem(box, "Angst");
    QCOMPARE(edit->text(), QString("Angst"));
    QCOMPARE(listTexts(box), QStringList({"/$Interviewer", "Freude", "Sorge"}));
    // Clicking the field clears it and puts its code back into the list.
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(listTexts(box), QStringList({"/$Interviewer", "Angst", "Freude", "Sorge"}));
    // OK without a chosen code says so and changes nothing
    const auto unchosen = f.snapshot();
    click(&dlg, "b_ok");
    QCOMPARE(f.ui.messages.size(), size_t(1));
    QCOMPARE(f.ui.messages[0].kind, MessageKind::Information);
    QCOMPARE(f.ui.messages[0].text, std::string("Kein Code ausgewählt."));
    QVERIFY(f.snapshot() == unchosen);
    // OK stays visible after the refusal, so the dialog can still be used.
    QVERIFY(!child<QPushButton>(&dlg, "b_ok")->isHidden());
    f.ui.messages.clear();
    clickListItem(box, "Angst");
    click(&dlg, "b_ok");
    // Both Angst codings are gone, and a.ac_ keeps a.aco's bytes from before the change.
    QCOMPARE(f.get("a.aco"), crlf({"    1    5Freude", "    9   12Sorge"}));
    QCOMPARE(f.get("a.ac_"), crlf({"    1    5Angst", "    1    5Freude", "    9   12Sorge"}));
    QCOMPARE(f.get("P.amc"), crlf({"/$Interviewer|1", "Freude|1", "Sorge|1"}));
    // After a successful run OK is hidden and Cancel turns into Schließen, so a second run from
    // the same dialog is not offered.
    QVERIFY(child<QPushButton>(&dlg, "b_ok")->isHidden());
    QCOMPARE(child<QPushButton>(&dlg, "b_cancel")->text(), QString("Schließen"));
    QCOMPARE(f.ui.messageTexts(),
             (std::vector<std::string>{"2 Codierungen in 2 Dateien gelöscht."}));

    // A second, untouched project runs the same deletion as a batch command. Its files, backups
    // included, must match the dialog's byte for byte.
    MaintFixture batch;
    batch.batch({"delete-code", "Angst"});
    QVERIFY(f.snapshot() == batch.snapshot());
}

void MaintenanceDialogsTest::replaceCode() {
    // Mode 502 is the value the menu's MRep entry sets, as menuCommands checks.
    MaintFixture f(502);
    gui::f_repco dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    auto* find = child<QLineEdit>(&dlg, "e_find");
    auto* replace = child<QLineEdit>(&dlg, "e_replace");
    QCOMPARE(find->placeholderText(), QString("Alter Code (Feld leeren durch Doppelklick)"));
    QCOMPARE(replace->placeholderText(), QString("Neuer Code:"));
    auto* holmc = child<QListWidget>(&dlg, "holmc");
    // The first click fills the old-code field and the second fills the new-code field. The list
    // selection is empty afterwards.
    clickListItem(holmc, "Angst");
    clickListItem(holmc, "Sorge");
    QCOMPARE(find->text(), QString("Angst"));
    QCOMPARE(replace->text(), QString("Sorge"));
    QVERIFY(holmc->selectedItems().isEmpty());
    // a double-click empties a field; the next click fills it again
    QTest::mouseDClick(replace, Qt::LeftButton);
    QCOMPARE(replace->text(), QString());
    clickListItem(holmc, "Freude");
    QCOMPARE(replace->text(), QString("Freude"));

    click(&dlg, "b_OK"); // " NEIN "
    // The confirmation was asked once and answered no, so no backup a.ac_ was written.
    QCOMPARE(f.ui.questions.size(), size_t(1));
    QVERIFY(!fs::exists(f.cod("a.ac_")));
    // scriptAnswers queues a yes for the next question, so the second OK carries out the
    // replacement.
    f.ui.scriptAnswers({true});
    click(&dlg, "b_OK");
    QCOMPARE(f.get("a.aco"), crlf({"    1    5Freude", "    1    5Freude", "    9   12Sorge"}));
    // Angst's two codings join Freude's one and give Freude|3. Angst's line is gone, and Freude's
    // line moves to the end.
    QCOMPARE(f.get("P.amc"), crlf({"/$Interviewer|1", "Sorge|1", "Freude|3"}));
    QCOMPARE(find->text(), QString());
    // The find field is emptied and the list is rebuilt from the new register.
    QCOMPARE(listTexts(holmc), QStringList({"/$Interviewer", "Freude", "Sorge"}));
    QCOMPARE(child<QPushButton>(&dlg, "BitBtn2")->text(), QString("Schließen"));

    MaintFixture batch;
    // --yes gives the answer that the dialog asked for.
    batch.batch({"replace-code", "Angst", "Freude", "--yes"});
    QVERIFY(f.snapshot() == batch.snapshot());
}

void MaintenanceDialogsTest::defineMetacode() {
    MaintFixture f;
    {
        gui::f_mcdef dlg(f.ctx);
        QVERIFY(showAndWait(dlg));
        QCOMPARE(dlg.windowTitle(), QString("Definition eines Metacodes aufstellen/ändern"));
        // OK starts hidden. NOBtn opens the definition page and hides the yes/no page.
        QVERIFY(child<QPushButton>(&dlg, "OKBtn")->isHidden());
        click(&dlg, "NOBtn");
        QVERIFY(child<QWidget>(&dlg, "p_define")->isVisible());
        QVERIFY(!child<QWidget>(&dlg, "p_janein")->isVisible());
        auto* codes = child<QListWidget>(&dlg, "ListBox1");
        clickListItem(codes, "Sorge");
        clickListItem(codes, "Angst");
        clickListItem(codes, "Angst");
        // Clicking Angst twice leaves it in the list once, and it stands before Sorge even though
        // Sorge was clicked first.
        QCOMPARE(listTexts(child<QListWidget>(&dlg, "ListBox2")), QStringList({"Angst", "Sorge"}));
        // a register code is no metacode
        child<QLineEdit>(&dlg, "Edit1")->setText("Freude");
        // Freude is a register code, so OK rejects it and empties the field.
        click(&dlg, "OKBtn");
        QCOMPARE(child<QLineEdit>(&dlg, "Edit1")->text(), QString());
        child<QLineEdit>(&dlg, "Edit1")->setText("Emotion");
        click(&dlg, "OKBtn");
        QVERIFY(child<QWidget>(&dlg, "p_savenam")->isVisible());
        // Enter in the name field saves, as the OK beside it does
        auto* name = child<QLineEdit>(&dlg, "e_savenam");
        name->setText("gefuehle");
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        // The metacode name, 7 characters plus 53 spaces, fills 60 characters and is followed by
        // one code per line.
        QCOMPARE(f.get("gefuehle.mcd"), crlf({"Emotion" + std::string(53, ' '), "Angst", "Sorge"}));
        QCOMPARE(f.ui.messages.back().text, std::string("Metacode-Definition gespeichert!"));
    }
    // the saved definition is offered for change; its codes leave the register list
    gui::f_mcdef dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    // YesBtn leads to the page listing the saved definitions.
    click(&dlg, "YesBtn");
    QVERIFY(child<QWidget>(&dlg, "p_seldef")->isVisible());
    // chosen with the keyboard: an arrow key, then Space acts as the click
    auto* definitions = child<QListWidget>(&dlg, "mecobox");
    definitions->setFocus();
    QTest::keyClick(definitions, Qt::Key_Down);
    QCOMPARE(definitions->currentItem()->text(), QString("gefuehle.mcd"));
    QTest::keyClick(definitions, Qt::Key_Space);
    // the name without the file's padding, shown from its first character
    auto* metacode = child<QLineEdit>(&dlg, "Edit1");
    QCOMPARE(metacode->text(), QString("Emotion"));
    QCOMPARE(metacode->cursorPosition(), 0);
    // the field takes the 60 characters the file holds, no more
    metacode->clear();
    QTest::keyClicks(metacode, QString(61, 'x'));
    QCOMPARE(metacode->text(), QString(60, 'x'));
    QCOMPARE(listTexts(child<QListWidget>(&dlg, "ListBox1")),
             QStringList({"/$Interviewer", "Freude"}));
    click(&dlg, "b_help");
    // Only the first 32 characters of the help text are compared.
    QCOMPARE(f.ui.messages.back().text.substr(0, 32),
             std::string(" Schreiben sie den Namen des neu"));
}

void MaintenanceDialogsTest::applyAndUndoMetacode() {
    // Mode 170 selects the replacing variant of f_metaco. The snapshot is taken before the
    // definition is written, so it holds the project's starting bytes.
    MaintFixture f(170);
    const auto before = f.snapshot();
    writeFile(f.cod("gefuehle.mcd"), crlf({"Emotion" + std::string(53, ' '), "Angst", "Sorge"}));
    {
        gui::f_metaco dlg(f.ctx);
        QVERIFY(showAndWait(dlg));
        QCOMPARE(dlg.windowTitle(),
                 QString("Codes durch einen Metacode ersetzen (Projekt: P.prj)"));
        clickListItem(child<QListWidget>(&dlg, "mecobox"), "gefuehle.mcd");
        QCOMPARE(listTexts(child<QListWidget>(&dlg, "ListBox2")), QStringList({"Angst", "Sorge"}));
        click(&dlg, "OKBtn");
        // Angst and Sorge in a.aco both become Emotion. With b.aco's Angst that makes three, as
        // Emotion|3 shows.
        QCOMPARE(f.get("a.aco"),
                 crlf({"    1    5Emotion", "    1    5Freude", "    9   12Emotion"}));
        QCOMPARE(f.get("P.amc"), crlf({"/$Interviewer|1", "Emotion|3", "Freude|1"}));
        // The apply step leaves a set file under mco/reg, which f_appm lists and restores from.
        QVERIFY(fs::exists(f.mco("reg/$$mco00a.mco")));
        QCOMPARE(f.ui.messageTexts(),
                 (std::vector<std::string>{"Metacodedateien erzeugt!",
                                           "3 Codierungen in 2 Dateien ersetzt."}));
        QCOMPARE(child<QPushButton>(&dlg, "CancelBtn")->text(), QString("Schließen"));
        QVERIFY(child<QPushButton>(&dlg, "OKBtn")->isHidden());
    }
    // Mode 301 is the value MUndoMC sets, as menuCommands checks.
    f.ctx.modeNumber() = 301;
    gui::f_appm undo(f.ctx);
    QVERIFY(showAndWait(undo));
    QCOMPARE(undo.windowTitle(), QString("Zurück: Alte Codes wieder herstellen"));
    auto* sets = child<QListWidget>(&undo, "ListBox1");
    QCOMPARE(listTexts(sets), QStringList({"Emotion"}));
    // the set's fields appear beside the list without moving it
    const QRect listPlace = sets->geometry();
    clickListItem(sets, "Emotion");
    QCoreApplication::processEvents();
    // processEvents lets the layout settle, so any shift of the list would show up in its
    // geometry.
    QCOMPARE(sets->geometry(), listPlace);
    QCOMPARE(child<QLineEdit>(&undo, "Edit1")->text(), QString("Emotion"));
    QCOMPARE(child<QLineEdit>(&undo, "Edit2")->text(), QString("a.mco"));
    QVERIFY(!child<QLineEdit>(&undo, "e_dat")->text().isEmpty());
    QCOMPARE(listTexts(child<QListWidget>(&undo, "ListBox2")),
             QStringList({"    1 Angst", "    1 Freude", "    9 Sorge"}));
    click(&undo, "OKBtn");
    QCOMPARE(f.ui.messages.back().text, std::string("Satz $mco00 wiederhergestellt: 2 Dateien."));
    // Undo brings a.aco, b.aco and P.amc back to their bytes from before the apply.
    QCOMPARE(f.get("a.aco"), before.at("cod/a.aco"));
    QCOMPARE(f.get("b.aco"), before.at("cod/b.aco"));
    QCOMPARE(f.get("P.amc"), before.at("cod/P.amc"));

    // mode 171 through the dialog writes what the batch command writes
    MaintFixture add(171), batch;
    for (const auto* m : {&add, &batch})
        writeFile(m->cod("gefuehle.mcd"), crlf({"Emotion", "Angst", "Sorge"}));
    gui::f_metaco dlg(add.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(dlg.windowTitle(), QString("Metacode hinzufügen (Projekt: P.prj)"));
    clickListItem(child<QListWidget>(&dlg, "mecobox"), "gefuehle.mcd");
    click(&dlg, "OKBtn");
    batch.batch({"metacode", "apply", "gefuehle", "--add"});
    QVERIFY(add.snapshot() == batch.snapshot());
    // Adding keeps Angst and inserts Emotion right after it, with the same leading fields.
    QCOMPARE(add.get("b.aco"),
             crlf({"    3    4Angst", "    3    4Emotion", "    7    8/$Interviewer"}));
}

// Opening either metacode dialog with one directory for codes and metacodes says so, and
// still says when there is no register.
void MaintenanceDialogsTest::metacodeSameDirectoriesChecksRegister() {
    // Both metacode modes are checked. Without P.amc and with McoDir equal to CodDir, each must
    // give the two messages below in this order and leave OK hidden.
    for (int mode : {170, 171}) {
        MaintFixture f(mode);
        fs::remove(f.cod("P.amc"));
        f.ctx.project().McoDir = f.ctx.project().CodDir;
        gui::f_metaco dlg(f.ctx);
        QVERIFY(showAndWait(dlg));
        std::vector<std::string> texts;
        for (const auto& m : f.ui.messages)
            texts.push_back(m.text);
        QCOMPARE(texts, (std::vector<std::string>{
                            "Originalcodes und Metacodes müssen in\runterschiedlichen "
                            "Verzeichnissen gespeichert werden!",
                            "Noch kein Coderegister verfügbar!"}));
        QVERIFY(child<QPushButton>(&dlg, "OKBtn")->isHidden());
    }
}

void MaintenanceDialogsTest::multipleCodes() {
    MaintFixture f;
    gui::f_multco dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(dlg.windowTitle(), QString("Multiple Codes hinzufügen"));
    // the example fills two fields and hides OK until it is taken back
    click(&dlg, "b_beispiel");
    QCOMPARE(child<QLineEdit>(&dlg, "e_codeentry")->text(), QString("/$Interviewer"));
    QCOMPARE(child<QLineEdit>(&dlg, "mult1_e")->text(), QString("$nicht zählen"));
    QVERIFY(child<QPushButton>(&dlg, "entryb_ok")->isHidden());
    click(&dlg, "b_beispiel");
    QCOMPARE(child<QLineEdit>(&dlg, "e_codeentry")->text(), QString());
    auto* box = child<QListWidget>(&dlg, "mc_Box");
    clickListItem(box, "/$Interviewer");
    clickListItem(box, "Freude");
    child<QLineEdit>(&dlg, "mult2_e")->setText("Frage");
    click(&dlg, "entryb_ok");
    // The only /$Interviewer coding, in b.aco, gains Frage and Freude with the same leading
    // fields. The register counts rise to Frage|1 and Freude|2.
    QCOMPARE(f.get("b.aco"), crlf({"    3    4Angst", "    7    8/$Interviewer", "    7    8Frage",
                                   "    7    8Freude"}));
    QCOMPARE(f.get("P.amc"),
             crlf({"/$Interviewer|1", "Angst|2", "Frage|1", "Freude|2", "Sorge|1"}));
    // After the entry, the entry page and the example button are no longer shown.
    QVERIFY(!child<QWidget>(&dlg, "p_entry")->isVisible());
    QVERIFY(!child<QPushButton>(&dlg, "b_beispiel")->isVisible());

    MaintFixture batch;
    // The batch form takes the code first, then the two codes added beside it.
    batch.batch({"multiple-codes", "/$Interviewer", "Freude", "Frage"});
    QVERIFY(f.snapshot() == batch.snapshot());
}

void MaintenanceDialogsTest::deleteRegister() {
    MaintFixture f;
    {
        gui::f_master dlg(f.ctx);
        QVERIFY(showAndWait(dlg));
        QCOMPARE(dlg.windowTitle(), QString("Coderegister löschen!"));
        // Opening the dialog has set ProjectLabel to P, which the last case of menuCommands relies
        // on.
        QCOMPARE(f.ctx.project().ProjectLabel, std::string("P"));
        // BtnJA stays hidden until BtnOK has shown the register for confirmation.
        QVERIFY(child<QPushButton>(&dlg, "BtnJA")->isHidden());
        click(&dlg, "BtnOK");
        QCOMPARE(listTexts(child<QListWidget>(&dlg, "ListBox1")),
                 QStringList({"/$Interviewer|1", "Angst|2", "Freude|1", "Sorge|1"}));
        QVERIFY(child<QWidget>(&dlg, "Panel2")->isVisible());
        click(&dlg, "BtnJA");
        // BtnJA removes P.amc.
        QVERIFY(!fs::exists(f.cod("P.amc")));
        QCOMPARE(f.ui.messages.back().kind, MessageKind::Information);
        QCOMPARE(child<QPushButton>(&dlg, "BtnCancel")->text(), QString("Schließen"));
    }
    gui::f_master dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    click(&dlg, "BtnOK");
    QCOMPARE(listTexts(child<QListWidget>(&dlg, "ListBox1")),
             QStringList({"", "", "", " Kein", " Coderegister", " vorhanden!"}));
    QVERIFY(child<QPushButton>(&dlg, "BtnJA")->isHidden());
}

void MaintenanceDialogsTest::reconstructRegister() {
    MaintFixture f;
    // The editor path is set so that it can be found again in the rewritten torva8.ini.
    f.ctx.project().EditorPath = "C:\\ed.exe";
    // A stale register that must be replaced entirely.
    writeFile(f.cod("P.amc"), crlf({"alt|9"}));
    gui::f_MCrek dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(dlg.windowTitle(), QString("Coderegister rekonstruieren (Projekt: P.prj)"));
    QCOMPARE(child<QLineEdit>(&dlg, "Edit1")->text(), QString("*.nam"));
    click(&dlg, "bb_OK");
    // OK before a list file has been chosen only warns.
    QCOMPARE(f.ui.messages.back().text, std::string("Kein Dateiverzeichnis ausgewählt!"));
    clickListItem(child<QListWidget>(&dlg, "flb"), "P.nam");
    QVERIFY(child<QListWidget>(&dlg, "ListBox1")->isVisible());
    QCOMPARE(listTexts(child<QListWidget>(&dlg, "ListBox1")), QStringList({"a.mp3", "b.mp3"}));
    click(&dlg, "bb_OK");
    // The register is rebuilt from a.aco and b.aco with the same lines MaintFixture wrote, and
    // alt|9 is gone.
    QCOMPARE(f.get("P.amc"), crlf({"/$Interviewer|1", "Angst|2", "Freude|1", "Sorge|1"}));
    QCOMPARE(child<QLabel>(&dlg, "progress")->text(), QString("Fertig"));
    QVERIFY(child<QPushButton>(&dlg, "bb_OK")->isHidden());
    const std::string b = f.tree.base();
    // The rebuild also rewrites torva8.ini with absolute directories under the tree base and an
    // empty line between the list file name and the editor path.
    QCOMPARE(readFile(f.tree.path() / "prg" / "torva8.ini"),
             crlf({"1", "text", "P", b, b + "/cod", b + "/mco", b + "/res", b + "/prg", "P.nam", "",
                   "C:\\ed.exe"}));
}

void MaintenanceDialogsTest::menuCommands() {
    MaintFixture f;
    gui::MainWindow w(f.ctx);
    // registerCommands attaches the program's dialogs and their mode numbers to the menu items.
    registerCommands(w, f.ctx);
    struct Case {
        const char* item;
        int mode;
        const char* dialog;
        const char* title;
    };
    for (const Case& c :
         {Case{"MDefMC", 0, "f_mcdef", "Definition eines Metacodes aufstellen/ändern"},
          Case{"MAddMC", 171, "f_metaco", "Metacode hinzufügen (Projekt: P.prj)"},
          Case{"MRepMC", 170, "f_metaco", "Codes durch einen Metacode ersetzen (Projekt: P.prj)"},
          Case{"MUndoMC", 301, "f_appm", "Zurück: Alte Codes wieder herstellen"},
          Case{"MinsertMC", 0, "f_multco", "Multiple Codes hinzufügen"},
          Case{"MDel", 0, "f_delcod", "Code in  a l l e n  Dateien löschen"},
          Case{"MRep", 502, "f_repco", "Code in  a l l e n  Dateien ersetzen"},
          Case{"MDelMaC", 0, "f_master", "Coderegister löschen!"},
          // the deletion dialog has set ProjectLabel to the plain name of line 2
          Case{"MreconMaC", 0, "f_MCrek", "Coderegister rekonstruieren (Projekt: P)"}}) {
        QString seen, title;
        int mode = -1;
        // Each case arms the modal hook before runCommand. The hook records the object name, title
        // and mode number while the dialog is open, then rejects it.
        onNextModal([&](QWidget* d) {
            seen = d->objectName();
            title = d->windowTitle();
            mode = f.ctx.modeNumber();
            static_cast<QDialog*>(d)->reject();
        });
        w.runCommand(c.item);
        QCOMPARE(seen, QString(c.dialog));
        QCOMPARE(mode, c.mode);
        QCOMPARE(title, QString(c.title));
        // After every dialog the mode number is back to 0.
        QCOMPARE(f.ctx.modeNumber(), 0);
    }
}

QTEST_MAIN(MaintenanceDialogsTest)
#include "maintenance_dialogs_test.moc"
