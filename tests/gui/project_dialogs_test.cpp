/*
 * Drives the new-project dialog newpro and the open-project dialog fopro, both directly and
 * through the Mopen menu command. It checks their captions, how their lists behave, the messages
 * they raise and what they write. Each test builds its own GuiFixture and writes the data files,
 * code file and configuration it needs before constructing the dialog. It then compares
 * f.ui.messages, the context's project and mode number, and file contents. That order matters
 * because showing newpro already rewrites the configuration, and fopro lists the project files
 * present in cod. The two helpers keep the expected configuration text in one place.
 */
#include "gui/app/main_window.h"
#include "gui/menu/commands.h"
#include "gui/project/fopro.h"
#include "gui/project/newpro.h"
#include "gui_support.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace torva;
using namespace torva::test;

namespace {

// Path of the configuration file the dialogs read and rewrite; whether a test writes it before
// show decides whether show has anything to reset (compare newProjectRemovingAndNothingSelected).
std::filesystem::path ini(const GuiFixture& f) {
    return f.tree.config();
}
// Expected configuration text for a project; the argument order differs from configText, which
// takes name, list file, then kind. The kind is compared literally: show writes "text", a created
// project "Text".
std::string configLines(const GuiFixture& f, const std::string& kind, const std::string& name,
                        const std::string& nam) {
    return f.tree.configText(name, nam, kind);
}

} // namespace

// Each slot builds a fresh fixture, so no test depends on files or configuration left by another.
class ProjectDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void newProjectControlsAndCreation();
    void newProjectFileChosenTwice();
    void newProjectRemovingAndNothingSelected();
    void openProjectWithoutProjects();
    void openProjectChooseThenCancel();
    void openProjectSecondChoiceCloses();
    void openProjectFromTheMenu();
};

// Walks newpro from show to a created project: three files to choose from, a code file a.aco whose
// codes become the register, and a configuration naming an older project Alt.
void ProjectDialogsTest::newProjectControlsAndCreation() {
    GuiFixture f;
    for (const char* name : {"c.ogg", "a.mp3", "B.txt"})
        writeFile(f.tree.path() / name, "");
    // Codes appear with and without padding: "Angst " twice with a trailing blank and Wut glued to
    // its number, so the register at the end shows whether they count as one code.
    writeFile(f.cod("a.aco"), crlf({"    1   90/$Interviewer", "    5   17 Angst ", "   20   30Wut",
                                    "   40   50 Angst "}));
    writeFile(ini(f), configLines(f, "Text", "Alt", "Alt.nam"));

    gui::newpro d(f.ctx);
    QCOMPARE(d.objectName(), QString("newpro"));
    QCOMPARE(d.windowTitle(), QString("Neues Projekt: Projektname und Texte"));
    d.show();
    // shown: the configuration forgets the current project at once
    QCOMPARE(readFile(ini(f)), configLines(f, "text", "&", "&"));

    auto* files = child<QListWidget>(&d, "FileListBox1");
    auto* chosen = child<QListWidget>(&d, "ListBox1");
    auto* edit = child<QLineEdit>(&d, "Edit1");
    auto* reg = child<QListWidget>(&d, "ListBox2");
    auto* next = child<QPushButton>(&d, "BitBtn4");
    auto* close = child<QPushButton>(&d, "BitBtn5");
    QCOMPARE(child<QLabel>(&d, "Label1")->text(), QString(" Texte auswählen"));
    QCOMPARE(child<QLabel>(&d, "Label2")->text(), QString(" Diese Texte sind ausgewählt: "));
    QCOMPARE(child<QLabel>(&d, "Label3")->text(), QString("Projektname"));
    QCOMPARE(child<QLabel>(&d, "Label4")->text(), QString("Coderegister"));
    QCOMPARE(child<QPushButton>(&d, "BitBtn6")->text(), QString("Hilfe"));
    QCOMPARE(close->text(), QString("Abbruch"));
    // The name field starts as the placeholder ***; Weiter, the register list and its label stay
    // hidden until a file is chosen.
    QCOMPARE(edit->text(), QString("***"));
    QVERIFY(!next->isVisible());
    QVERIFY(!reg->isVisible());
    QVERIFY(!child<QLabel>(&d, "Label4")->isVisible());
    // The file list ignores case when sorting: a.mp3, B.txt, c.ogg, where a plain byte order would
    // put B.txt first.
    QCOMPARE(listTexts(files), (QStringList{"a.mp3", "B.txt", "c.ogg"}));

    // c.ogg, then a.mp3 together with the still selected c.ogg: c.ogg is listed twice
    clickListItem(files, "c.ogg");
    QCOMPARE(listTexts(chosen), QStringList{"c.ogg"});
    QVERIFY(next->isVisible());
    QCOMPARE(next->text(), QString("Weiter"));
    // A Ctrl click keeps c.ogg selected, so the click handler appends every selected file again
    // rather than only the new one; the chosen list comes out sorted.
    clickListItem(files, "a.mp3", Qt::ControlModifier);
    QCOMPARE(listTexts(chosen), (QStringList{"a.mp3", "c.ogg", "c.ogg"}));
    // a click in the chosen list takes the selected entry away
    clickListItem(chosen, "a.mp3");
    QCOMPARE(listTexts(chosen), (QStringList{"c.ogg", "c.ogg"}));
    clickListItem(chosen, "c.ogg"); // only the clicked one of the two is selected
    QCOMPARE(listTexts(chosen), QStringList{"c.ogg"});
    // Clearing the selection first makes the next click add only a.mp3, giving one entry per file.
    files->clearSelection();
    clickListItem(files, "a.mp3");
    QCOMPARE(listTexts(chosen), (QStringList{"a.mp3", "c.ogg"}));

    // the untouched name is refused
    QTest::mouseClick(next, Qt::LeftButton);
    // Weiter refuses the placeholder *** as a missing name, puts the focus back into the name
    // field and writes no list file.
    QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Projektname fehlt!"});
    QCOMPARE(d.focusWidget(), edit);
    QVERIFY(!std::filesystem::exists(f.cod("***.nam")));

    // The blanks around the name are dropped, giving Studie.nam and Studie.amc; the message count
    // stays at one, so no new message comes.
    edit->setText(" Studie ");
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(f.ui.messages.size(), size_t(1));
    QCOMPARE(readFile(f.cod("Studie.nam")), crlf({"a.mp3", "c.ogg"}));
    // The register counts per code: Angst occurs in two lines of a.aco, /$Interviewer and Wut in
    // one each.
    QCOMPARE(readFile(f.cod("Studie.amc")), crlf({"/$Interviewer|1", "Angst|2", "Wut|1"}));
    // The same configuration text goes to the installation file and to the project's own
    // Studie.prj, and the context switches to the new project.
    QCOMPARE(readFile(ini(f)), configLines(f, "Text", "Studie", "Studie.nam"));
    QCOMPARE(readFile(f.cod("Studie.prj")), configLines(f, "Text", "Studie", "Studie.nam"));
    QCOMPARE(f.ctx.project().ProjectName, std::string("Studie"));
    QVERIFY(reg->isVisible());
    QCOMPARE(listTexts(reg), (QStringList{"/$Interviewer|1", "Angst|2", "Wut|1"}));
    QVERIFY(!next->isVisible());
    // After creation the register shows, Weiter hides and Abbruch becomes Schließen.
    QCOMPARE(close->text(), QString("Schließen"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!d.isVisible());
}

// Selecting a file that is still selected adds it twice; the duplicate is caught only at Weiter.
void ProjectDialogsTest::newProjectFileChosenTwice() {
    GuiFixture f;
    writeFile(f.tree.path() / "a.mp3", "");
    writeFile(ini(f), configLines(f, "Text", "Alt", "Alt.nam"));
    gui::newpro d(f.ctx);
    d.show();
    auto* files = child<QListWidget>(&d, "FileListBox1");
    clickListItem(files, "a.mp3");
    clickListItem(files, "a.mp3"); // a second click while it is still selected
    QCOMPARE(listTexts(child<QListWidget>(&d, "ListBox1")), (QStringList{"a.mp3", "a.mp3"}));
    child<QLineEdit>(&d, "Edit1")->setText("P");
    QTest::mouseClick(child<QPushButton>(&d, "BitBtn4"), Qt::LeftButton);
    // The duplicate message rejects and hides the dialog and clears both the chosen list and the
    // name; neither P.nam nor P.prj is written, only the reset configuration that show wrote.
    QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"a.mp3 ist mehrfach ausgewählt!"});
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(child<QListWidget>(&d, "ListBox1")->count(), 0);
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QString());
    // nothing written but the reset of the show
    QVERIFY(!std::filesystem::exists(f.cod("P.nam")));
    QVERIFY(!std::filesystem::exists(f.cod("P.prj")));
    QCOMPARE(readFile(ini(f)), configLines(f, "text", "&", "&"));
}

// Without a configuration file show writes nothing; removing the last chosen file hides Weiter
// again.
void ProjectDialogsTest::newProjectRemovingAndNothingSelected() {
    GuiFixture f;
    writeFile(f.tree.path() / "a.mp3", "");
    gui::newpro d(f.ctx);
    d.show();
    QVERIFY(!std::filesystem::exists(ini(f))); // without a file nothing is written at show
    auto* files = child<QListWidget>(&d, "FileListBox1");
    clickListItem(files, "a.mp3");
    QVERIFY(child<QPushButton>(&d, "BitBtn4")->isVisible());
    clickListItem(child<QListWidget>(&d, "ListBox1"), "a.mp3");
    QCOMPARE(child<QListWidget>(&d, "ListBox1")->count(), 0);
    QVERIFY(!child<QPushButton>(&d, "BitBtn4")->isVisible());
    files->clearSelection();
    // Calling the click handler with nothing selected reports the empty choice, with its leading
    // blank.
    d.FileListBox1Click();
    QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{" Keine Datei ausgewählt!"});
    // Abbruch closes without writing anything
    QTest::mouseClick(child<QPushButton>(&d, "BitBtn5"), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QVERIFY(!std::filesystem::exists(ini(f)));
}

// Mopen with no project file in cod: notes.PRJ, with its upper-case extension, does not count, so
// the dialog reports this and closes, the mode number is back at 0 and no configuration appears.
void ProjectDialogsTest::openProjectWithoutProjects() {
    GuiFixture f;
    writeFile(f.cod("notes.PRJ"), "");
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    w.runCommand("Mopen"); // returns: the dialog closes itself
    QCOMPARE(f.ui.messageTexts(),
             std::vector<std::string>{
                 "Kein Projekt vorhanden!\r\r  \"Neues Projekt\" im Menu \"Projekt\" auswählen!"});
    QCOMPARE(f.ctx.modeNumber(), 0);
    QVERIFY(!std::filesystem::exists(ini(f)));
}

void ProjectDialogsTest::openProjectChooseThenCancel() {
    GuiFixture f;
    // notes.PRJ is left out of the list below, while Alpha.prj and Studie.prj are listed in sorted
    // order.
    for (const char* name : {"Studie.prj", "Alpha.prj", "notes.PRJ"})
        writeFile(f.cod(name), "");
    writeFile(f.cod("Studie.nam"), crlf({"a.mp3", "b.txt"}));
    writeFile(ini(f), configLines(f, "text", "&", "&"));
    gui::fopro d(f.ctx);
    QCOMPARE(d.objectName(), QString("fopro"));
    QCOMPARE(d.windowTitle(), QString("Analyse Qualitativer Daten: Projekt öffnen"));
    d.show();
    QCOMPARE(child<QLabel>(&d, "Label1")->text(), QString("Projekt auswählen:"));
    QCOMPARE(child<QLabel>(&d, "Label2")->text(), QString("Textdateien in diesem Projekt: "));
    QCOMPARE(child<QPushButton>(&d, "OKBtn")->text(), QString("OK"));
    QCOMPARE(child<QPushButton>(&d, "CancBtn")->text(), QString("Abbruch"));
    auto* list = child<QListWidget>(&d, "flb2");
    QCOMPARE(listTexts(list), (QStringList{"Alpha.prj", "Studie.prj"}));

    // OK before a choice
    QTest::mouseClick(child<QPushButton>(&d, "OKBtn"), Qt::LeftButton);
    // OK without a choice only raises a message; the dialog stays open.
    QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Keine Projektdatei ausgewählt!"});
    QVERIFY(d.isVisible());

    // The click fills Edit1 and lists the texts of Studie.nam in ListBox1.
    clickListItem(list, "Studie.prj");
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QString("Studie.prj"));
    QCOMPARE(listTexts(child<QListWidget>(&d, "ListBox1")), (QStringList{"a.mp3", "b.txt"}));
    // in force at the click already
    QCOMPARE(readFile(ini(f)), configLines(f, "text", "Studie", "Studie.nam"));
    QTest::mouseClick(child<QPushButton>(&d, "CancBtn"), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    // Abbruch does not undo the choice: configuration and context keep Studie, and no message
    // beyond the first is raised.
    QCOMPARE(readFile(ini(f)), configLines(f, "text", "Studie", "Studie.nam"));
    QCOMPARE(f.ctx.project().ProjectName, std::string("Studie"));
    QCOMPARE(f.ctx.project().NamFileName, std::string("Studie.nam"));
    QCOMPARE(f.ui.messages.size(), size_t(1));
}

// A second click in the project list is refused: the dialog closes, Edit1 and ListBox1 are emptied
// and the first choice, Alpha, stays in force.
void ProjectDialogsTest::openProjectSecondChoiceCloses() {
    GuiFixture f;
    for (const char* name : {"Studie.prj", "Alpha.prj"})
        writeFile(f.cod(name), "");
    writeFile(ini(f), configLines(f, "text", "&", "&"));
    gui::fopro d(f.ctx);
    d.show();
    auto* list = child<QListWidget>(&d, "flb2");
    clickListItem(list, "Alpha.prj");
    QVERIFY(d.isVisible());
    clickListItem(list, "Studie.prj");
    QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{" Ein Projekt wurde schon ausgewählt!"});
    QVERIFY(!d.isVisible());
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QString());
    QCOMPARE(child<QListWidget>(&d, "ListBox1")->count(), 0);
    QCOMPARE(readFile(ini(f)), configLines(f, "text", "Alpha", "Alpha.nam"));
}

// The modal dialog is handled in the onNextModal callback, registered before runCommand; it picks
// Studie.prj and confirms with OK, after which the project is set and the mode number is 0 again.
void ProjectDialogsTest::openProjectFromTheMenu() {
    GuiFixture f;
    writeFile(f.cod("Studie.prj"), "");
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    QString seen;
    onNextModal([&](QWidget* d) {
        seen = d->objectName();
        clickListItem(child<QListWidget>(d, "flb2"), "Studie.prj");
        QTest::mouseClick(child<QPushButton>(d, "OKBtn"), Qt::LeftButton);
    });
    w.runCommand("Mopen");
    QCOMPARE(seen, QString("fopro"));
    QCOMPARE(f.ctx.project().ProjectName, std::string("Studie"));
    QCOMPARE(f.ctx.modeNumber(), 0);
}

QTEST_MAIN(ProjectDialogsTest)
#include "project_dialogs_test.moc"
