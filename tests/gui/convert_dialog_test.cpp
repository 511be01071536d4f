// The conversion dialog f_convert offscreen: the demo's version-7 project chosen from the menu
// "Werkzeuge", its overview, the steps OK and Weiter, the help; then the converted project in
// the coding workspace with its memo marks. Without a project file the dialog closes itself.
#include "fake_player.h"
#include "gui/app/main_window.h"
#include "gui/coding/faudioan.h"
#include "gui/menu/commands.h"
#include "gui_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <map>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// The text the dialog shows in LabelWarning; its window title is this text with each newline
// replaced by a space.
const char* const Warning =
    "ACHTUNG:\nZuerst alle zu konvertierenden Dateien des Projekts\nvom Verzeichnis ..\\cod von "
    "TORVA 7\nins Verzeichnis ..\\cod von TORVA 8 kopieren.\nAlso die Datenfiles (z.B. "
    "poet*.*) des Projekts\nund alle Dateien, die mit dem Namen des Projekts\nbeginnen.";

// Builds a fresh tree from the demo, so that every test starts from the version-7 project and none
// of them sees files converted by an earlier run.
struct DemoFixture {
    GuiFixture f;
    DemoFixture() {
        const fs::path demo(TORVA8_DEMO);
        // the project as committed, even after someone has tried the demo: a ".v7" copy
        // holds the original bytes
        for (const auto& e : fs::directory_iterator(demo / "cod"))
            if (e.path().extension() != ".v7")
                fs::copy_file(e.path(), cod(e.path().filename().string()));
        // This second pass has to run after the first: it overwrites the copied file with the
        // bytes of its ".v7" copy. directory_iterator gives no order, so one pass could not
        // guarantee that the ".v7" bytes win.
        for (const auto& e : fs::directory_iterator(demo / "cod"))
            if (e.path().extension() == ".v7")
                writeFile(cod(e.path().stem().string()), readFile(e.path()));
        // Empty files carrying the names of the demo's top-level files, so the data files named by
        // the project exist in the tree; only their paths are checked later.
        for (const auto& e : fs::directory_iterator(demo))
            if (e.is_regular_file())
                writeFile(f.tree.path() / e.path().filename(), "");
    }
    // Path of a file in the tree's code directory.
    fs::path cod(const std::string& name) const { return f.tree.path() / "cod" / name; }
    // Maps each file name in the code directory to its content, so comparing two snapshots catches
    // any file that was changed, added or removed.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(f.tree.path() / "cod"))
            files[e.path().filename().string()] = readFile(e.path());
        return files;
    }
};

} // namespace

class ConvertDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void demoProjectThroughTheMenu();
    void secondConversionChangesNothing();
    void withoutProjectFileTheDialogCloses();
};

namespace {
// The handler that was installed before initTestCase. The filter below has to be a captureless
// lambda to convert to QtMessageHandler, so it reaches that handler through this variable.
QtMessageHandler previousHandler = nullptr;
} // namespace

// Runs once, before the first test slot.
void ConvertDialogTest::initTestCase() {
    // The workspace's video area is a native window; the offscreen platform cannot size it.
    previousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            // Only messages that start with this prefix are dropped.
            if (message.startsWith("This plugin does not support"))
                return;
            // Every other message goes to the earlier handler unchanged.
            previousHandler(type, context, message);
        });
}

// The dialog is modal, so all inspection happens inside the onNextModal callback. It stores what
// it sees in the locals below, and the checks run after runCommand returns.
void ConvertDialogTest::demoProjectThroughTheMenu() {
    DemoFixture d;
    gui::MainWindow w(d.f.ctx);
    gui::registerCommands(w, d.f.ctx);

    QString title, label, edit1, chosen;
    QStringList projects, overview, oldCoding, newCoding, oldRest, newRest;
    bool contHidden = false, okHidden = false, contShown = false, contHiddenAtEnd = false;
    QString contText;
    // Starts at -1, so if the callback never runs, the comparison with 0 fails.
    int mode = -1;
    onNextModal([&](QWidget* dlg) {
        mode = d.f.ctx.modeNumber();
        title = dlg->windowTitle();
        label = child<QLabel>(dlg, "LabelWarning")->text();
        edit1 = child<QLineEdit>(dlg, "Edit1")->text();
        contHidden = !child<QPushButton>(dlg, "ContBtn")->isVisible();
        auto* flb = child<QListWidget>(dlg, "Flb");
        projects = listTexts(flb);
        // Choosing poet.prj copies its name into Edit1 and fills Ocode with the project's
        // overview.
        clickListItem(flb, "poet.prj");
        chosen = child<QLineEdit>(dlg, "Edit1")->text();
        overview = listTexts(child<QListWidget>(dlg, "Ocode"));

        // OK performs the first step, which shows the coding files old beside new; after it OK is
        // hidden and ContBtn appears.
        clickShown(dlg, "OKBtn");
        oldCoding = listTexts(child<QListWidget>(dlg, "Ocode"));
        newCoding = listTexts(child<QListWidget>(dlg, "Ncode"));
        okHidden = !child<QPushButton>(dlg, "OKBtn")->isVisible();
        contShown = child<QPushButton>(dlg, "ContBtn")->isVisible();
        contText = child<QPushButton>(dlg, "ContBtn")->text();

        // Weiter performs the next step, which shows the code register and the memos; after it
        // ContBtn is hidden as well.
        clickShown(dlg, "ContBtn");
        oldRest = listTexts(child<QListWidget>(dlg, "Ocode"));
        newRest = listTexts(child<QListWidget>(dlg, "Ncode"));
        contHiddenAtEnd = !child<QPushButton>(dlg, "ContBtn")->isVisible();
        // The help text arrives as a message through the fixture's ui; Cancel then closes the
        // dialog so runCommand can return.
        clickShown(dlg, "HelpBtn");
        clickShown(dlg, "CancelBtn");
    });
    w.runCommand("MConvert");

    // The mode number is 0 both while the dialog is open and after it closes.
    QCOMPARE(mode, 0);
    QCOMPARE(d.f.ctx.modeNumber(), 0);
    QCOMPARE(label, QString(Warning));
    QCOMPARE(title, QString(Warning).replace('\n', ' '));
    QCOMPARE(edit1, QString("*.prj"));
    QVERIFY(contHidden);
    // Flb lists the *.prj files of the code directory.
    QCOMPARE(projects, QStringList({"Demo.prj", "poet.prj"}));
    QCOMPARE(chosen, QString("poet.prj"));
    QCOMPARE(overview, QStringList({"poet1.mp3", "poet2.txt", " ", "Code: -Datei :", "   poet1.aco",
                                    "   poet2.aco", " ", "Coderegister:", "   poet.amc",
                                    "Memo-Datei :", "   poet.ame"}));
    // Two file-name headings, the 12 lines of poet1.aco and the 15 lines of poet2.aco; the heading
    // for poet2.aco therefore sits at index 1 + 12 = 13.
    QCOMPARE(oldCoding.size(), 2 + 12 + 15);
    QCOMPARE(oldCoding.first(), QString("poet1.aco"));
    // Old lines hold their two numbers in columns 1-10 and 11-20, padded with spaces; new lines
    // use five-character columns.
    QCOMPARE(oldCoding[1], QString("         0       334/Alter: 60-70") + QString(47, ' '));
    QCOMPARE(oldCoding[13], QString("poet2.aco"));
    // each new line beside its old one
    QCOMPARE(newCoding.size(), oldCoding.size());
    QCOMPARE(newCoding[0], QString("poet1.aco"));
    QCOMPARE(newCoding[5], QString("   12   95Ängste"));
    QCOMPARE(newCoding[13], QString("poet2.aco"));
    QCOMPARE(newCoding[14], QString("    1   20/Alter: 60-70"));
    QVERIFY(okHidden);
    QVERIFY(contShown);
    QCOMPARE(contText, QString("Weiter"));
    // The register step starts with a heading line followed by 12 entries, each a code and a
    // number separated by "|".
    QCOMPARE(oldRest.first(), QString("Coderegister: poet.amc"));
    QCOMPARE(oldRest.size(), 13);
    QCOMPARE(oldRest[11], QString("Ängste|2"));
    QCOMPARE(newRest, QStringList({"Memos: poet.ame",
                                   "poet1.mp3|a|   12|b|Ängste|c|Die Angst vor dem leeren Blatt "
                                   "kommt früh zur Sprache.@",
                                   "poet1.mp3|a|  210|b|Übergänge|c|Übergang vom Beruf zum "
                                   "Schreiben nach dem Tod des Mannes.@",
                                   "poet1.mp3|a|  250|b|Schreiben|c|Schreiben als tägliches "
                                   "Ritual - vgl. Transkript poet2.@"}));
    // After the last step there is no further Weiter.
    QVERIFY(contHiddenAtEnd);
    // The help is one message, with its lines separated by "\r".
    QCOMPARE(d.f.ui.messageTexts(),
             std::vector<std::string>(
                 {" ACHTUNG: \r Kopieren Sie zuerst alle Dateien des Projekts,\r das konvertiert "
                  "werden soll \r aus dem Ordner \\cod von TORVA 7 \r in den Ordner \\cod von "
                  "TORVA 8. \r Die Namen dieser Dateien beginnen alle mit dem Namen\r des "
                  "Projekts (z.B.: poet*.*) \r\r Die Konvertierungsfunktion benötigt die "
                  "Projektdatei *.prj,\r in der die Dateien des Projekts verzeichnet sind.\r "
                  "Wählen Sie die passende Projektdatei aus (*.prj) \r und klicken Sie dann auf "
                  "\"OK\"."}));
    // Conversion keeps the version-7 bytes in a ".v7" copy beside each file, the copy that
    // DemoFixture restores from.
    QVERIFY(fs::exists(d.cod("poet1.aco.v7")));

    // The converted project in the coding workspace: the recording plays, memos are marked.
    const std::string b = d.f.tree.base();
    // A configuration that names the project poet, the tree's base directory with its cod, mco,
    // res and prg directories, and poet.nam, so the workspace opens the converted project.
    writeFile(d.f.tree.path() / "prg" / "torva8.ini",
              crlf({"1", "text", "poet", b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                    "poet.nam", "C:\\Program Files\\Notepad++\\notepad++.exe"}));
    FakePlayer* fake = nullptr;
    // The factory keeps a raw pointer to the player it creates, while ownership passes out through
    // the unique_ptr.
    gui::faudioan ws(d.f.ctx, [&fake] {
        auto p = std::make_unique<FakePlayer>();
        fake = p.get();
        return p;
    });
    ws.show();
    auto* sg1 = child<QTableWidget>(&ws, "SG1");
    QCOMPARE(sg1->rowCount(), 2);
    QCOMPARE(sg1->item(0, 1)->text(), QString("poet1.mp3"));
    clickGridCell(sg1, 0, 1);
    // Selecting the first row has made the workspace create its player.
    QVERIFY(fake);
    QTest::mouseClick(child<QPushButton>(&ws, "PlayBtn"), Qt::LeftButton);
    // The recording is played from the tree's root directory, where DemoFixture created the empty
    // file.
    QCOMPARE(fake->played, QString::fromStdString((d.f.tree.path() / "poet1.mp3").string()));
    auto* cg = child<QTableWidget>(&ws, "CG");
    // CG shows the 12 code lines of poet1.aco. The three memos all belong to poet1.mp3, so exactly
    // three rows carry an X.
    QCOMPARE(cg->rowCount(), 12);
    int marked = 0;
    for (int r = 0; r < cg->rowCount(); ++r)
        marked += cg->item(r, 0)->text() == "X" ? 1 : 0;
    QCOMPARE(marked, 3);
}

// Converting the already converted project leaves every file as it is and names each skipped file
// together with the reason.
void ConvertDialogTest::secondConversionChangesNothing() {
    DemoFixture d;
    auto convert = [&] {
        gui::MainWindow w(d.f.ctx);
        gui::registerCommands(w, d.f.ctx);
        onNextModal([&](QWidget* dlg) {
            clickListItem(child<QListWidget>(dlg, "Flb"), "poet.prj");
            clickShown(dlg, "OKBtn");
            clickShown(dlg, "ContBtn");
            clickShown(dlg, "CancelBtn");
        });
        w.runCommand("MConvert");
    };
    convert();
    // The first conversion produces no message at all.
    QVERIFY(d.f.ui.messages.empty());
    const auto before = d.snapshot();
    convert();
    // The second run changed, added and removed nothing in the code directory.
    QCOMPARE(d.snapshot(), before);
    // Each file type is rejected by its own test: coding files need numbers in columns 1-10 and
    // 11-20, register lines must not contain "|", and memo lines must not have "|" in the file
    // name or the position.
    const std::string skipped = "Nicht umgewandelt, weil nicht im Format von Version 7\r(schon "
                                "umgewandelt oder beschädigt?):";
    QCOMPARE(d.f.ui.messageTexts(),
             std::vector<std::string>(
                 {skipped + "\r   poet1.aco (Zeile 1: keine Zahlen in den Spalten 1-10 und 11-20)"
                            "\r   poet2.aco (Zeile 1: keine Zahlen in den Spalten 1-10 und 11-20)",
                  skipped + "\r   poet.amc (Zeile 1: enthält \"|\")"
                            "\r   poet.ame (Zeile 1: \"|\" in Dateiname oder Position)"}));
}

// With no project, the command shows one warning and the dialog closes on its own.
void ConvertDialogTest::withoutProjectFileTheDialogCloses() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    bool stillOpen = false;
    // Should the dialog stay, the test closes it after a while and fails.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        // Only a dialog that is still modal at the timeout counts as left open.
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            stillOpen = true;
            dlg->reject();
        }
    });
    guard.start(3000);
    w.runCommand("MConvert");
    QVERIFY(!stillOpen);
    // Exactly one message is raised, a warning.
    QCOMPARE(f.ui.messages.size(), std::size_t{1});
    QCOMPARE(f.ui.messages[0].kind, MessageKind::Warning);
    QCOMPARE(f.ui.messages[0].text,
             std::string("Kein Projekt vorhanden!\r\r  \"Neues Projekt\" im Menu \"Projekt\" "
                         "auswählen!"));
    // The failed open leaves the mode number at 0.
    QCOMPARE(f.ctx.modeNumber(), 0);
}

QTEST_MAIN(ConvertDialogTest)
#include "convert_dialog_test.moc"
