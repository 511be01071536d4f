#include "core/app/strings.h"
#include "gui/app/editor_launcher.h"
#include "gui/app/f_distan.h"
#include "gui/app/main_window.h"
#include "gui_support.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <cstdlib>
#include <stdexcept>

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
    void distanceDialog();
    void workFileAndEditor();
    void viewerWhenNoEditorExists();
};

void MainWindowTest::titleAndMenuTree() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    QCOMPARE(w.objectName(), QString("mmenu"));
    QCOMPARE(w.windowTitle(), QString("Analyse Qualitativer Daten"));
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
        {"MHelp", "Hilfe"},
        {"MContent", "Inhalt"},
        {"MenuItem6", "Über TORVA 8"},
    };
    for (const auto& [name, caption] : items) {
        QAction* a = w.action(name);
        QVERIFY2(a != nullptr, name);
        QCOMPARE(a->objectName(), QString(name));
        QCOMPARE(a->text(), QString::fromUtf8(caption));
    }
    // the menu bar holds the nine top-level items in order
    QStringList top;
    for (QAction* a : w.menuBar()->actions())
        top << a->objectName();
    QCOMPARE(top, QStringList({"MProject", "MAnalysis", "MRetrieve", "MWonC", "MTab", "MLink",
                               "MQCA", "MMemos", "MTools", "MHelp"}));
}

void MainWindowTest::menuHierarchy() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    auto childNames = [&](const char* menu) {
        QStringList names;
        for (QAction* a : w.action(menu)->menu()->actions())
            names << (a->isSeparator() ? QString("-") : a->objectName());
        return names;
    };
    QCOMPARE(childNames("MProject"), QStringList({"MNew", "Mopen", "-", "MEnd"}));
    QCOMPARE(childNames("MRetrieve"), QStringList({"MCodeCatalog", "-", "MPartC", "MCodeStructures",
                                                   "MUnusedC", "-", "MCountC"}));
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
    QVERIFY(!w.action("MCreateT")->isEnabled());
    QVERIFY(w.action("MEnd")->isEnabled());
    w.registerCommand("MCreateT", {101, [](QWidget* p) { return new QDialog(p); }});
    QVERIFY(w.action("MCreateT")->isEnabled());
}

void MainWindowTest::modeNumberIsResetHoweverTheDialogEnds() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    int seen = -1;
    w.registerCommand("MAnFT", {113, [&](QWidget* p) {
                                    seen = f.ctx.modeNumber();
                                    auto* d = new QDialog(p);
                                    QTimer::singleShot(0, d, &QDialog::reject);
                                    return d;
                                }});
    w.runCommand("MAnFT");
    QCOMPARE(seen, 113);
    QCOMPARE(f.ctx.modeNumber(), 0);

    // an error escaping from the dialog's creation is shown, and the mode is reset all the same
    w.registerCommand("MAnCT", {112, [&](QWidget*) -> QDialog* {
                                    seen = f.ctx.modeNumber();
                                    throw std::runtime_error("kaputt");
                                }});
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
    QCOMPARE(f.ui.messages.size(), size_t(1));
}

void MainWindowTest::firstShowReadsConfiguration() {
    GuiFixture f;
    writeFile(f.tree.config(),
              crlf({"1", "Text", "Studie", "/andere", "/andere/cod", "/andere/mco", "/andere/res",
                    "/andere/prg", "Studie.nam", "C:\\Program Files\\Notepad++\\notepad++.exe"}));
    gui::MainWindow w(f.ctx);
    QCOMPARE(f.ctx.project().CodDir, f.tree.cod()); // derived before the first show
    w.show();
    QCOMPARE(f.ctx.project().ProjectName, std::string("Studie"));
    QCOMPARE(f.ctx.project().CodDir, std::string("/andere/cod"));
    QCOMPARE(f.ctx.project().ProgDir, std::string("/andere/prg"));
    QCOMPARE(f.ctx.project().NamFileName, std::string("Studie.nam"));
    QCOMPARE(f.ctx.project().EditorPath,
             std::string("C:\\Program Files\\Notepad++\\notepad++.exe"));
    w.close();
}

void MainWindowTest::distanceDialog() {
    GuiFixture f;
    {
        gui::FDistan d(f.ctx);
        QCOMPARE(d.windowTitle(), QString("Maximale Distanz "));
        auto* list = child<QListWidget>(&d, "ListBox1");
        QCOMPARE(list->count(), 101);
        QCOMPARE(list->item(100)->text(), QString("100"));
        QCOMPARE(list->currentRow(), 3);
        // Close on the first search leaves 0, not the preselected 3
        QTest::mouseClick(child<QPushButton>(&d, "CancelBtn"), Qt::LeftButton);
        QCOMPARE(f.ctx.app().CriticalDistance, 0);
    }
    {
        gui::FDistan d(f.ctx);
        QCOMPARE(child<QPushButton>(&d, "OKBtn")->text(), QString("&OK"));
        QTest::mouseClick(child<QPushButton>(&d, "OKBtn"), Qt::LeftButton);
        QCOMPARE(f.ctx.app().CriticalDistance, 3);
    }
    {
        gui::FDistan d(f.ctx);
        child<QListWidget>(&d, "ListBox1")->setCurrentRow(100);
        QTest::mouseClick(child<QPushButton>(&d, "OKBtn"), Qt::LeftButton);
        QCOMPARE(f.ctx.app().CriticalDistance, 100);
    }
    {
        gui::FDistan d(f.ctx);
        QTest::mouseClick(child<QPushButton>(&d, "CancelBtn"), Qt::LeftButton);
        QCOMPARE(f.ctx.app().CriticalDistance, 100); // keeps its previous value
    }
}

void MainWindowTest::workFileAndEditor() {
    GuiFixture f;
    QVERIFY(f.ctx.showInEditor({"erstes Ergebnis"}));
    QVERIFY(f.ctx.showInEditor({"Ärger", "Zorn"}));
    const std::string work = f.tree.res() + "/work.}}}";
    QCOMPARE(f.opened, (std::vector<std::string>{work, work}));
    QCOMPARE(readFile(work), std::string("Ärger\r\nZorn\r\n")); // only the second result
    // a result directory that does not exist: an error box, no editor
    f.ctx.project().ResDir = f.tree.base() + "/fehlt";
    QVERIFY(!f.ctx.showInEditor({"x"}));
    QCOMPARE(f.opened.size(), size_t(2));
    QCOMPARE(f.ui.messages.back().kind, MessageKind::Error);
}

void MainWindowTest::viewerWhenNoEditorExists() {
    GuiFixture f;
    const std::string work = f.tree.res() + "/work.}}}";
    writeFile(work, "Ergebnis mit Ümlaut\r\nzweite Zeile\r\n");
    ::unsetenv("TORVA8_EDITOR");
    ::setenv("PATH", "/nonexistent", 1);
    f.ctx.project().EditorPath = "C:\\Program Files\\Notepad++\\notepad++.exe";
    gui::launchEditor(f.ctx.project(), work);
    gui::ResultViewer* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<gui::ResultViewer*>(w))
            viewer = v;
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->text(), QString::fromUtf8("Ergebnis mit Ümlaut\nzweite Zeile\n"));
    viewer->close();
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
