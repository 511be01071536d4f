/*
 * Drives the main window and its helper windows offscreen and checks their fixed German captions,
 * menu order and behaviour. Most slots build their own GuiFixture, so the project tree, the
 * recorded messages and the list of opened editor paths start empty for each case. Commands are
 * attached with registerCommand as a mode number plus a factory that returns a QDialog for a given
 * parent. runCommand puts that mode number into the context while the dialog runs and leaves 0
 * behind afterwards. Modal windows are answered from inside their own event loop through
 * onNextModal, which is armed before the call that opens them, because that call blocks until the
 * window closes.
 */
#include "core/app/strings.h"
#include "gui/app/editor_launcher.h"
#include "gui/app/f_distan.h"
#include "gui/app/gui_interaction.h"
#include "gui/app/main_window.h"
#include "gui/app/paged_text_view.h"
#include "gui/app/qt_german.h"
#include "gui_support.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using namespace torva;
using namespace torva::test;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void titleAndMenuTree();
    void menuHierarchy();
    void itemsWithoutDialogAreDisabled();
    void modeNumberIsResetHoweverTheDialogEnds();
    void codingWorkspaceGuardWithoutConfiguration();
    void firstShowReadsConfiguration();
    void firstShowCompletesAnInterruptedChange();
    void distanceDialog();
    void workFileAndEditor();
    void viewerWhenNoEditorExists();
    void questionClosedWithoutAnswer();
    void viewerReadsALargeFileInPages();
    void endClosesTheViewers();
    void windowsFitTheScreen();
    void qtDialogsSpeakGerman();
};

void MainWindowTest::titleAndMenuTree() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    QCOMPARE(w.objectName(), QString("mmenu"));
    QCOMPARE(w.windowTitle(), QString("Analyse Qualitativer Daten"));
    // Each pair is an action's object name and its exact caption. The captions hold UTF-8 umlauts
    // and are compared through QString::fromUtf8, so a wrong source encoding shows up as a
    // mismatch.
    const std::vector<std::pair<const char*, const char*>> items = {
        {"MProject", "Projekt"},
        {"MNew", "Neues Projekt"},
        {"Mopen", "Projekt öffnen"},
        {"MEnd", "ENDE"},
        {"MAnalysis", "Methoden der Analyse"},
        {"MQual", "Q U A L I tative Inhaltsanalyse"},
        {"MRetrieve", "Suche"},
        {"MCodeCatalog", "Codekatalog"},
        {"McreateC", "Codekatalog erstellen"},
        {"MedC", "Codekatalog editieren"},
        {"MPartC", "Bestimmte/r Code/s"},
        {"MCodeStructures", "Codestrukturen"},
        {"NestedC", "Eingebettete Codes"},
        {"SubC", "Untergeordnete Codes"},
        {"SuperC", "Übergeordnete Codes"},
        {"MOverlappC", "Überlappende Codes"},
        {"MMultipleC", "Multiple Codes"},
        {"MCodeseq", "Codesequenzen"},
        {"MUnusedC", "NICHT verwendete"},
        {"MCountC", "Codes zählen"},
        {"MWonC", "Codes bearbeiten"},
        {"MMetaC", "Meta-Codes"},
        {"MDefMC", "Definition erstellen/ändern"},
        {"MAddMC", "Metacode hinzufügen"},
        {"MRepMC", "Codes durch einen Metacode ersetzen"},
        {"MUndoMC", "Zurück: Alte Codes wieder herstellen"},
        {"MinsertMC", "Multiple Codes einsetzen"},
        {"MDel", "Code in allen Dateien löschen"},
        {"MRep", "Code in allen Dateien ersetzen"},
        {"MDelMaC", "Coderegister löschen"},
        {"MreconMaC", "Coderegister rekonstruieren"},
        {"MTab", "Tabellen"},
        {"MCreateT", "Tabelle erstellen"},
        {"MenuItem18", "Tabelle editieren"},
        {"MAnFT", "Analyse: Häufigkeiten"},
        {"MAnCT", "Analyse: Codes"},
        {"MLink", "Verknüpfungen"},
        {"MApplyL", "Verknüpfungsstrukturen anwenden"},
        {"MGenL", "Generelle Analyse"},
        {"MSpeakL", "Vergleich von 2 Sprechern"},
        {"MConsL", "Verknüpfungen konstruieren"},
        {"MQCA", "QCA/Implikanten"},
        {"MWriteDT", "Datentabelle schreiben"},
        {"MEditDT", "Datentabelle editieren"},
        {"MWriteTT", "Wahrheits(wert)tabelle schreiben"},
        {"MenuItem17", "Wahrheitstabelle editieren"},
        {"MTTfromDT", "Datentabelle in Wahrheitstabelle umwandeln"},
        {"MenuItem14", "QCA durchführen TORVA-Style"},
        {"MenuItem19", "Kriterium: WAHR"},
        {"MenuItem20", "Kriterium: FALSCH"},
        {"MMemos", "Memos"},
        {"MTools", "Werkzeuge"},
        {"MConvert", "Dateien umwandeln: Version 7 -> Version 8"},
        {"MAgree", "Intercoder-Übereinstimmung"},
        {"MHelp", "Hilfe"},
        {"MContent", "Inhalt"},
        {"MenuItem6", "Über TORVA 8"},
    };
    for (const auto& [name, caption] : items) {
        QAction* a = w.action(name);
        // QVERIFY2 reports the name that is missing and ends the slot there.
        QVERIFY2(a != nullptr, name);
        QCOMPARE(a->objectName(), QString(name));
        QCOMPARE(a->text(), QString::fromUtf8(caption));
    }
    // the menu bar holds the nine top-level items in order
    QStringList top;
    // Only actions placed directly on the menu bar are listed, so nested items such as MNew must
    // not appear in this list.
    for (QAction* a : w.menuBar()->actions())
        top << a->objectName();
    QCOMPARE(top, QStringList({"MProject", "MAnalysis", "MRetrieve", "MWonC", "MTab", "MLink",
                               "MQCA", "MMemos", "MTools", "MHelp"}));
}

void MainWindowTest::menuHierarchy() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    // Lists the direct children of one item's submenu in their order, writing "-" for a separator
    // so the grouping is checked along with the order.
    auto childNames = [&](const char* menu) {
        QStringList names;
        for (QAction* a : w.action(menu)->menu()->actions())
            names << (a->isSeparator() ? QString("-") : a->objectName());
        return names;
    };
    QCOMPARE(childNames("MProject"),
             QStringList({"MNew", "Mopen", "-", "MExportQdpx", "MImportQdpx", "-", "MEnd"}));
    QCOMPARE(childNames("MRetrieve"), QStringList({"MCodeCatalog", "-", "MPartC", "MCodeStructures",
                                                   "MUnusedC", "-", "MCountC"}));
    // NestedC and MenuItem14 are items that carry their own submenus, one level below a top-level
    // menu.
    QCOMPARE(childNames("NestedC"), QStringList({"SubC", "SuperC"}));
    QCOMPARE(childNames("MMetaC"),
             QStringList({"MDefMC", "-", "MAddMC", "MRepMC", "-", "MUndoMC"}));
    QCOMPARE(childNames("MenuItem14"), QStringList({"MenuItem19", "MenuItem20"}));
    QCOMPARE(w.action("MMemos")->menu(), nullptr); // a top-level command
}

void MainWindowTest::itemsWithoutDialogAreDisabled() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    QVERIFY(!w.action("MTab")->menu()->actions().isEmpty());
    // A leaf item stays disabled until a command is registered for it. MEnd is enabled without
    // one.
    QVERIFY(!w.action("MCreateT")->isEnabled());
    QVERIFY(w.action("MEnd")->isEnabled());
    // Registering alone enables the item at once; the menu is not rebuilt for it.
    w.registerCommand("MCreateT", {101, [](QWidget* p) { return new QDialog(p); }});
    QVERIFY(w.action("MCreateT")->isEnabled());
}

void MainWindowTest::modeNumberIsResetHoweverTheDialogEnds() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    int seen = -1;
    // The factory records the mode number current while it runs. It then queues reject on the
    // dialog itself, so the modal loop started by runCommand ends without outside help.
    w.registerCommand("MAnFT", {113, [&](QWidget* p) {
                                    seen = f.ctx.modeNumber();
                                    auto* d = new QDialog(p);
                                    QTimer::singleShot(0, d, &QDialog::reject);
                                    return d;
                                }});
    // runCommand returns only after the dialog has closed, so both the recorded value and the
    // reset can be checked right after it.
    w.runCommand("MAnFT");
    QCOMPARE(seen, 113);
    // After the rejected dialog the mode is back to 0, so no later command sees 113.
    QCOMPARE(f.ctx.modeNumber(), 0);

    // an error escaping from the dialog's creation is shown, and the mode is reset all the same
    w.registerCommand("MAnCT", {112, [&](QWidget*) -> QDialog* {
                                    seen = f.ctx.modeNumber();
                                    throw std::runtime_error("kaputt");
                                }});
    // The exception's text reaches the recorded messages unchanged as a single Error, and the mode
    // number is still reset to 0.
    w.runCommand("MAnCT");
    QCOMPARE(seen, 112);
    QCOMPARE(f.ctx.modeNumber(), 0);
    QCOMPARE(f.ui.messages.size(), size_t(1));
    QCOMPARE(f.ui.messages[0].kind, MessageKind::Error);
    QCOMPARE(f.ui.messages[0].text, std::string("kaputt"));
}

void MainWindowTest::codingWorkspaceGuardWithoutConfiguration() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    bool created = false;
    w.registerCommand("MQual", {0, [&](QWidget* p) {
                                    created = true;
                                    auto* d = new QDialog(p);
                                    QTimer::singleShot(0, d, &QDialog::reject);
                                    return d;
                                }});
    // While the project configuration is missing, the factory is not called at all and a single
    // warning is recorded instead.
    w.runCommand("MQual");
    QVERIFY(!created);
    QCOMPARE(f.ui.messages.size(), size_t(1));
    QCOMPARE(f.ui.messages[0].kind, MessageKind::Warning);
    QCOMPARE(f.ui.messages[0].text,
             std::string("Kein Projekt vorhanden!\r\r  \"Neues Projekt\" im Menu \"Projekt\" "
                         "auswählen!"));
    // with a configuration file the workspace opens
    writeFile(f.tree.config(), "1\r\ntext\r\n&\r\n");
    w.runCommand("MQual");
    QVERIFY(created);
    // The count stays at one, so the second run added no new warning.
    QCOMPARE(f.ui.messages.size(), size_t(1));
}

void MainWindowTest::firstShowReadsConfiguration() {
    GuiFixture f;
    // Every directory points away from the fixture tree, so a value that was read from this file
    // can be told apart from the defaults derived from the tree.
    writeFile(f.tree.config(),
              crlf({"1", "Text", "Studie", "/andere", "/andere/cod", "/andere/mco", "/andere/res",
                    "/andere/prg", "Studie.nam", "C:\\Program Files\\Notepad++\\notepad++.exe"}));
    gui::MainWindow w(f.ctx);
    QCOMPARE(f.ctx.project().CodDir, f.tree.cod()); // derived before the first show
    // The file is read on show(), and all the fields below change only after it.
    w.show();
    QCOMPARE(f.ctx.project().ProjectName, std::string("Studie"));
    QCOMPARE(f.ctx.project().CodDir, std::string("/andere/cod"));
    QCOMPARE(f.ctx.project().ProgDir, std::string("/andere/prg"));
    QCOMPARE(f.ctx.project().NamFileName, std::string("Studie.nam"));
    // A Windows editor path is kept verbatim, with its backslashes and spaces.
    QCOMPARE(f.ctx.project().EditorPath,
             std::string("C:\\Program Files\\Notepad++\\notepad++.exe"));
    w.close();
}

// A change of many files whose process was killed after its journal is completed when the
// program starts, before anything else, and the start says so once.
void MainWindowTest::firstShowCompletesAnInterruptedChange() {
    GuiFixture f;
    f.tree.writeConfig("P", "P.nam");
    const auto cod = f.tree.path() / "cod";
    writeFile(cod / "a.aco", crlf({"    1    5alt"}));
    // Forking a child that exits at once and then reaping it with waitpid yields the id of an
    // ended process. The journal and the temporary file named after that id therefore look as if a
    // run left them behind without finishing.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string pid = std::to_string(ended);
    // The prepared replacement carries the ended process's id and a suffix in its name, next to
    // the file it is meant to replace.
    const auto prepared = cod / (".a.aco.tmp" + pid + "-1");
    writeFile(prepared, crlf({"    1    5neu"}));
    // This is a complete journal: a header line, one R entry with the prepared file and its target
    // separated by tabs, and the closing Ende line.
    writeFile(cod / (".torva8-journal-" + pid), "TORVA8-Journal 1\r\nR\t" + prepared.string() +
                                                    "\t" + (cod / "a.aco").string() +
                                                    "\r\nEnde\r\n");
    gui::MainWindow w(f.ctx);
    w.show();
    // The target now holds the prepared bytes and the journal file is gone. The recovery therefore
    // ran during the first show, and exactly one message reports it.
    QCOMPARE(readFile(cod / "a.aco"), crlf({"    1    5neu"}));
    QVERIFY(!std::filesystem::exists(cod / (".torva8-journal-" + pid)));
    QCOMPARE(f.ui.messages.size(), size_t(1));
    QCOMPARE(f.ui.messages.front().text,
             std::string("Eine unterbrochene Änderung der Projektdateien wurde jetzt "
                         "abgeschlossen.\rDie Dateien stehen so, als wäre der Lauf zu Ende "
                         "gegangen."));
    w.close();
}

void MainWindowTest::distanceDialog() {
    GuiFixture f;
    {
        // Each block builds a fresh f_distan on the same context, so CriticalDistance carries over
        // from one block to the next.
        gui::f_distan d(f.ctx);
        QCOMPARE(d.windowTitle(), QString("Maximale Distanz "));
        auto* list = child<QListWidget>(&d, "ListBox1");
        // The list has 101 rows holding 0 through 100, so a row's index equals its value. Row 3 is
        // preselected.
        QCOMPARE(list->count(), 101);
        QCOMPARE(list->item(100)->text(), QString("100"));
        QCOMPARE(list->currentRow(), 3);
        // Close on the first search leaves 0, not the preselected 3
        QTest::mouseClick(child<QPushButton>(&d, "CancelBtn"), Qt::LeftButton);
        QCOMPARE(f.ctx.app().CriticalDistance, 0);
    }
    {
        gui::f_distan d(f.ctx);
        QCOMPARE(child<QPushButton>(&d, "OKBtn")->text(), QString("&OK"));
        QTest::mouseClick(child<QPushButton>(&d, "OKBtn"), Qt::LeftButton);
        // OK takes the preselected row 3 as the distance.
        QCOMPARE(f.ctx.app().CriticalDistance, 3);
    }
    {
        gui::f_distan d(f.ctx);
        child<QListWidget>(&d, "ListBox1")->setCurrentRow(100);
        QTest::mouseClick(child<QPushButton>(&d, "OKBtn"), Qt::LeftButton);
        // Row 100 gives 100, the largest value the list offers.
        QCOMPARE(f.ctx.app().CriticalDistance, 100);
    }
    {
        gui::f_distan d(f.ctx);
        QTest::mouseClick(child<QPushButton>(&d, "CancelBtn"), Qt::LeftButton);
        QCOMPARE(f.ctx.app().CriticalDistance, 100); // keeps its previous value
    }
}

void MainWindowTest::workFileAndEditor() {
    GuiFixture f;
    // showInEditor writes the lines to the work file and returns true when an editor was launched.
    // The fixture records each launched path in opened.
    QVERIFY(f.ctx.showInEditor({"erstes Ergebnis"}));
    QVERIFY(f.ctx.showInEditor({"Ärger", "Zorn"}));
    const std::string work = f.tree.res() + "/work.}}}";
    // Both calls open the same fixed work-file path in the result directory.
    QCOMPARE(f.opened, (std::vector<std::string>{work, work}));
    QCOMPARE(readFile(work), std::string("Ärger\r\nZorn\r\n")); // only the second result
    // a result directory that does not exist: an error box, no editor
    f.ctx.project().ResDir = f.tree.base() + "/fehlt";
    QVERIFY(!f.ctx.showInEditor({"x"}));
    // The count stays at two, so no editor is launched when the work file cannot be written.
    QCOMPARE(f.opened.size(), size_t(2));
    QCOMPARE(f.ui.messages.back().kind, MessageKind::Error);
}

void MainWindowTest::viewerWhenNoEditorExists() {
    GuiFixture f;
    const std::string work = f.tree.res() + "/work.}}}";
    writeFile(work, "Ergebnis mit Ümlaut\r\nzweite Zeile\r\n");
    ::unsetenv("TORVA8_EDITOR");
    ::setenv("PATH", "/nonexistent", 1);
    // No TORVA8_EDITOR is set, PATH leads nowhere, and the editor path is a Windows one.
    // launchEditor must therefore fall back to the built-in ResultViewer.
    f.ctx.project().EditorPath = "C:\\Program Files\\Notepad++\\notepad++.exe";
    gui::launchEditor(f.ctx.project(), work);
    gui::ResultViewer* viewer = nullptr;
    // The viewer is looked up by its type among the top-level widgets; the last match wins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<gui::ResultViewer*>(w))
            viewer = v;
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isVisible());
    // The file's CRLF endings are shown as plain LF, and the umlaut survives.
    QCOMPARE(viewer->text(), QString::fromUtf8("Ergebnis mit Ümlaut\nzweite Zeile\n"));
    viewer->close();
}

void MainWindowTest::questionClosedWithoutAnswer() {
    // The real question box: " NEIN " is an answer; Escape and the close button are none.
    gui::GuiInteraction ui;
    // Arms the next modal box to be acted on, with a delay argument of 50, then asks the real
    // question. The call blocks until the box closes and returns its Reply.
    const auto replyAfter = [&ui](std::function<void(QMessageBox*)> act) {
        onNextModal([act](QWidget* w) { act(qobject_cast<QMessageBox*>(w)); }, 50);
        return ui.question("Achtung:", "Frage?");
    };
    // Finds a button by its exact caption, including the spaces around the word.
    const auto button = [](QMessageBox* box, const QString& text) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == text)
                return b;
        return static_cast<QAbstractButton*>(nullptr);
    };
    QCOMPARE(replyAfter([&](QMessageBox* b) { button(b, " JA ")->click(); }), Reply::Yes);
    QCOMPARE(replyAfter([&](QMessageBox* b) { button(b, " NEIN ")->click(); }), Reply::No);
    // Escape and the window's close both give Reply::None, which is kept apart from No.
    QCOMPARE(replyAfter([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }), Reply::None);
    QCOMPARE(replyAfter([](QMessageBox* b) { b->close(); }), Reply::None);
    // ask keeps its two answers: closing counts as " NEIN "
    onNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, 50);
    QVERIFY(!ui.ask("Achtung:", "Frage?"));
}

void MainWindowTest::viewerReadsALargeFileInPages() {
    GuiFixture f;
    const std::string path = f.tree.res() + "/work.}}}";
    {
        // 300,000 lines, about 9 MB: more than the viewer reads before its first screen
        std::ofstream out(path, std::ios::binary);
        // The first line starts with the control byte 7F. It is later checked both on screen and
        // in the clipboard.
        out << "\x7F--> Angst\r\n";
        for (int i = 1; i < 300000; ++i)
            out << (i == 250000 ? "  Ziel " : "  Zeile ") << i << "\r\n";
    }
    gui::ResultViewer viewer(QString::fromStdString(path));
    gui::PagedTextView* view = viewer.view();
    QVERIFY(view != nullptr);
    // Right after construction only part of the file is indexed: more than 1000 lines, but fewer
    // than all 300000.
    QVERIFY(!view->indexed());
    QVERIFY(view->lineCount() > 1000);
    QVERIFY(view->lineCount() < 300000);
    // the byte 7F is shown as a symbol the viewer's font draws, never as an empty box
    const QString marked = view->shownLine(0);
    QCOMPARE(marked.mid(1), QString("--> Angst"));
    // Either of two replacement characters is accepted.
    QVERIFY(marked[0] == QChar(0x2421) || marked[0] == QChar(0x25C6));
    QVERIFY(QFontMetrics(view->font()).inFont(marked[0]));
    QCOMPARE(view->shownLine(1), QString("  Zeile 1"));
    QVERIFY(showAndWait(viewer));
    // Indexing continues while events are processed once the viewer is shown. The check waits up
    // to 20 seconds for the full count.
    QTRY_VERIFY_WITH_TIMEOUT(view->indexed(), 20000);
    QCOMPARE(view->lineCount(), 300000);
    QCOMPARE(child<QLabel>(&viewer, "ViewerStatus")->text(), QString("300000 Zeilen"));
    QCOMPARE(view->shownLine(299999), QString("  Zeile 299999"));

    // before the cursor is placed, the search starts at the first line
    child<QLineEdit>(&viewer, "ViewerFind")->setText("Angst");
    // findNext returns whether it found a match and moves currentLine onto it.
    QVERIFY(viewer.findNext());
    QCOMPARE(view->currentLine(), 0);
    child<QLineEdit>(&viewer, "ViewerFind")->setText("Ziel");
    QTest::mouseClick(child<QPushButton>(&viewer, "ViewerFindNext"), Qt::LeftButton);
    QCOMPARE(view->currentLine(), 250000);
    QVERIFY(view->firstVisibleLine() <= 250000);
    QVERIFY(view->firstVisibleLine() > 249000);
    // from the line after the cursor on: no second one
    QVERIFY(!viewer.findNext());
    // A miss leaves the cursor where it was and names the search term in the status label.
    QCOMPARE(child<QLabel>(&viewer, "ViewerStatus")->text(), QString("Nicht gefunden: Ziel"));
    QCOMPARE(view->currentLine(), 250000);
    // the keys move the cursor and the screen
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view->currentLine(), 0);
    QCOMPARE(view->firstVisibleLine(), 0);
    // the marked lines are copied as they stand in the file
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromUtf8("\x7F--> Angst\n  Zeile 1\n  Zeile 2\n"));
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End reaches the last line, 299999, because the whole file is indexed by now.
    QCOMPARE(view->currentLine(), 299999);
}

void MainWindowTest::endClosesTheViewers() {
    GuiFixture f;
    const std::string work = f.tree.res() + "/work.}}}";
    writeFile(work, "Ergebnis\r\n");
    gui::MainWindow w(f.ctx);
    w.show();
    // Two viewers are opened separately for the same file. Each QPointer turns null once its
    // viewer is deleted.
    QPointer<gui::ResultViewer> first = gui::showResultViewer(work);
    QPointer<gui::ResultViewer> second = gui::showResultViewer(work);
    QVERIFY(first->isVisible() && second->isVisible());
    // MEnd hides the main window. The viewers are deleted later through the event loop, so
    // QTRY_VERIFY waits for both pointers to clear.
    w.runCommand("MEnd");
    QVERIFY(!w.isVisible());
    QTRY_VERIFY(first.isNull() && second.isNull());
}

void MainWindowTest::windowsFitTheScreen() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    // availableGeometry leaves out areas such as task bars, so fitting means fitting into the
    // usable part of the primary screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // a command's dialog asking for more than the screen has, with a layout that would not
    // give way by itself (the workspace at a scale factor of 1.75 asked for 2100x1330)
    w.registerCommand("MPartC", {10, [&](QWidget* parent) {
                                     auto* d = new QDialog(parent);
                                     d->setObjectName("gross");
                                     auto* layout = new QVBoxLayout(d);
                                     auto* big = new QListWidget(d);
                                     // The minimum size alone exceeds the area by 500 by 400
                                     // pixels, and the resize asks for three screens of width and
                                     // two of height.
                                     big->setMinimumSize(area.width() + 500, area.height() + 400);
                                     layout->addWidget(big);
                                     d->resize(area.width() * 3, area.height() * 2);
                                     return d;
                                 }});
    QRect seen;
    onNextModal([&seen](QWidget* d) {
        // Frame and client geometry are united so that the title bar and borders count as well.
        // reject ends the modal loop so that runCommand can return.
        seen = d->frameGeometry().united(d->geometry());
        static_cast<QDialog*>(d)->reject();
    });
    w.runCommand("MPartC");
    QVERIFY(!seen.isNull());
    // On failure the rectangle that was seen is printed as x,y widthxheight.
    QVERIFY2(area.contains(seen), qPrintable(QString("%1,%2 %3x%4")
                                                 .arg(seen.x())
                                                 .arg(seen.y())
                                                 .arg(seen.width())
                                                 .arg(seen.height())));
    // any other top-level window too, placed partly off the screen
    QWidget viewer;
    // The window is 300 pixels wider than the area and starts 100 pixels left of its right edge,
    // so it overhangs twice. After show() its geometry must still lie inside the area.
    viewer.resize(area.width() + 300, 200);
    viewer.move(area.right() - 100, area.top());
    viewer.show();
    QVERIFY(area.contains(viewer.geometry()));
}

void MainWindowTest::qtDialogsSpeakGerman() {
    // installQtGerman loads Qt's German translations into the application and reports whether that
    // worked. The lookups below depend on it.
    QVERIFY(gui::installQtGerman(*QCoreApplication::instance()));
    // the file chooser's captions and the buttons of a message box
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Suchen in:"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QString("Datei&name:"));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // Standard buttons take their captions from the installed translation.
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Abbrechen"));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
