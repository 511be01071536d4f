/*
 * Drives the help viewer f_Hilfe and the about box f_About offscreen, each on its own GuiFixture.
 * Each dialog reads its text from the fixture's prg directory, so every test copies or writes
 * help.txt or about.txt there before building the dialog. The help tests use either the demo
 * installation's full help.txt or a small hand-written one. In that small file the index lines,
 * the "@" separator and the "#"-headed topics are known exactly. Clicks and keys go through the
 * shared helpers. Every message a dialog gives lands in the fixture's recorder, where its kind and
 * text are compared.
 */
#include "gui/app/f_about.h"
#include "gui/app/f_hilfe.h"
#include "gui_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include <filesystem>

using namespace torva;
using namespace torva::test;

namespace {

// The demo installation's program directory, set at build time through TORVA8_DEMO; tests that
// need a full, real help text copy its help.txt.
const std::filesystem::path kDemoPrg = std::filesystem::path(TORVA8_DEMO) / "prg";

// Which of the three pictures is visible ("" for none).
QString visiblePicture(QWidget& dlg) {
    // The names of all visible pictures are appended, so two visible pictures give a joined string
    // that equals no single name, and "" means none is shown.
    QString shown;
    for (const char* name : {"I_tab", "I_metac", "I_imtrus"}) {
        auto* picture = child<QLabel>(&dlg, name);
        if (picture && picture->isVisible())
            shown += name;
    }
    return shown;
}

} // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT
private slots:
    void helpViewerShowsIndexTopicsAndPictures();
    void searchAndCrossReference();
    void helpViewerOpensWithoutATopic();
    void helpViewerWithoutHelpFile();
    void aboutBox();
};

void HelpAboutTest::helpViewerShowsIndexTopicsAndPictures() {
    GuiFixture f;
    // The viewer reads help.txt from the installation's prg directory, so the file must be in
    // place before the dialog is constructed.
    std::filesystem::copy_file(kDemoPrg / "help.txt", f.tree.path() / "prg" / "help.txt");
    gui::f_Hilfe dlg(f.ctx);
    QVERIFY(showAndWait(dlg));

    QCOMPARE(dlg.objectName(), QString("f_Hilfe"));
    QCOMPARE(dlg.windowTitle(), QString("Analyse Qualitativer Daten -- Hilfe"));
    QCOMPARE(child<QLabel>(&dlg, "Label2")->text(), QString("Konvertierung von Codes und Memos"));
    QCOMPARE(child<QLabel>(&dlg, "Label1")->text(), QString("Suche"));
    QVERIFY(f.ui.messages.empty());

    auto* lb1 = child<QListWidget>(&dlg, "lb1");
    auto* lb2 = child<QListWidget>(&dlg, "lb2");
    auto* lb3 = child<QListWidget>(&dlg, "lb3");
    QVERIFY(lb1 && lb2 && lb3 && child<QLineEdit>(&dlg, "Edit1"));
    // lb3 is a hidden list that holds the raw file, so the test can find the "@" separator in it
    // and check lb1 and lb2 against it.
    QVERIFY(!lb3->isVisible());
    // lb3 holds every line of the file; lb1 the lines before "@"
    const int at = static_cast<int>(listTexts(lb3).indexOf("@"));
    // The demo index has more than 20 entries. A smaller value means "@" is missing (indexOf gives
    // -1) or the file was cut short.
    QVERIFY(at > 20);
    QCOMPARE(lb1->count(), at);
    QCOMPARE(lb1->item(0)->text(), QString("Einführung"));
    // Topic headings carry a leading "#" that index entries lack, so the first index entry
    // "Einführung" matches the heading "#Einführung" right after "@".
    QCOMPARE(lb3->item(at + 1)->text(), QString("#Einführung"));
    QCOMPARE(visiblePicture(dlg), QString());

    // the table section shows the table picture, and its marker line is not shown
    clickListItem(lb1, "Tabellen: erstellen/editieren");
    QCOMPARE(lb2->item(0)->text(), QString("Tabellen: erstellen/editieren"));
    QVERIFY(lb2->count() > 5);
    // Lines starting with "I_" only name a picture label and must never appear as topic text.
    QVERIFY(listTexts(lb2).filter(QRegularExpression("^I_")).isEmpty());
    QCOMPARE(visiblePicture(dlg), QString("I_tab"));
    QVERIFY(!child<QLabel>(&dlg, "I_tab")->pixmap().isNull());

    clickListItem(lb1, "Meta-Codes: Definition erstellen/ändern");
    QCOMPARE(visiblePicture(dlg), QString("I_metac"));
    QVERIFY(!child<QLabel>(&dlg, "I_metac")->pixmap().isNull());

    clickListItem(lb1, "QCA: Logische Minimierung");
    QCOMPARE(visiblePicture(dlg), QString("I_imtrus"));
    QVERIFY(!child<QLabel>(&dlg, "I_imtrus")->pixmap().isNull());

    // a topic without a picture hides the one shown before
    clickListItem(lb1, "Einführung");
    QCOMPARE(lb2->item(0)->text(), QString("Einführung"));
    QCOMPARE(visiblePicture(dlg), QString());
}

void HelpAboutTest::searchAndCrossReference() {
    GuiFixture f;
    // Four index entries, "@", then each "#" heading with its lines up to the next heading; the
    // last topic, Memos, ends in the picture marker I_metac.
    writeFile(f.tree.path() / "prg" / "help.txt",
              crlf({"Einführung", "Codes zählen", "Kritische Distanz", "Memos", "@", "#Einführung",
                    "Willkommen.", "siehe -> Kritische Distanz", "#Codes zählen", "Zählt.",
                    "#Kritische Distanz", "Der Abstand.", "siehe -> Codes zählen", "#Memos",
                    "Notizen.", "I_metac"}));
    gui::f_Hilfe dlg(f.ctx);
    dlg.show();
    auto* lb1 = child<QListWidget>(&dlg, "lb1");
    auto* lb2 = child<QListWidget>(&dlg, "lb2");
    auto* edit = child<QLineEdit>(&dlg, "Edit1");

    // typing selects the first entry that contains the text; the topic is not shown yet
    QTest::keyClicks(edit, "Dist");
    QCOMPARE(lb1->currentItem()->text(), QString("Kritische Distanz"));
    QCOMPARE(lb2->count(), 0);
    // no entry contains it: the last entry is selected
    QTest::keyClicks(edit, "xx");
    // "Distxx" is contained in no entry, so the selection falls to the last index entry, Memos.
    QCOMPARE(lb1->currentItem()->text(), QString("Memos"));

    // a cross-reference puts its target into the search field and shows that topic
    clickListItem(lb1, "Einführung");
    QCOMPARE(listTexts(lb2),
             QStringList({"Einführung", "Willkommen.", "siehe -> Kritische Distanz"}));
    // The text after "-> " becomes the search text, which selects the index entry and shows its
    // topic.
    clickListItem(lb2, "siehe -> Kritische Distanz");
    QCOMPARE(edit->text(), QString("Kritische Distanz"));
    QCOMPARE(lb1->currentItem()->text(), QString("Kritische Distanz"));
    QCOMPARE(listTexts(lb2),
             QStringList({"Kritische Distanz", "Der Abstand.", "siehe -> Codes zählen"}));
    clickListItem(lb2, "siehe -> Codes zählen");
    QCOMPARE(edit->text(), QString("Codes zählen"));
    QCOMPARE(listTexts(lb2), QStringList({"Codes zählen", "Zählt."}));

    // following the same reference again after moving elsewhere in the index
    clickListItem(lb1, "Einführung");
    clickListItem(lb2, "siehe -> Kritische Distanz");
    clickListItem(lb1, "Einführung");
    // Here the search field already holds "Kritische Distanz", so the reference sets the same text
    // again; the topic must still be shown even though the text does not change.
    clickListItem(lb2, "siehe -> Kritische Distanz");
    QCOMPARE(lb2->item(0)->text(), QString("Kritische Distanz"));

    // a line without "->" does nothing
    clickListItem(lb2, "Der Abstand.");
    QCOMPARE(lb2->item(0)->text(), QString("Kritische Distanz"));
    QVERIFY(f.ui.messages.empty());
}

void HelpAboutTest::helpViewerOpensWithoutATopic() {
    GuiFixture f;
    std::filesystem::copy_file(kDemoPrg / "help.txt", f.tree.path() / "prg" / "help.txt");
    gui::f_Hilfe dlg(f.ctx);
    dlg.show();
    dlg.activateWindow();
    // The dialog must be the active window, or setFocus below would not give lb1 real keyboard
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* lb1 = child<QListWidget>(&dlg, "lb1");
    auto* lb2 = child<QListWidget>(&dlg, "lb2");
    // the index gets the focus, but no topic is chosen yet
    lb1->setFocus();
    QVERIFY(lb1->hasFocus());
    QCOMPARE(lb2->count(), 0);
    QCOMPARE(visiblePicture(dlg), QString());
    // moving in the index with the keys chooses
    QTest::keyClick(lb1, Qt::Key_Down);
    QVERIFY(lb2->count() > 0);
    QCOMPARE(lb2->item(0)->text(), lb1->currentItem()->text());

    // the rows have room above and below the text ("Ü")
    const QFontMetrics fm(lb1->font());
    const auto found = lb1->findItems("Übersicht", Qt::MatchStartsWith);
    // Falls back to the first row when the demo index has no entry starting with "Übersicht".
    QListWidgetItem* item = found.isEmpty() ? lb1->item(0) : found.first();
    // For example, with a line spacing of 17 and an "ÜÄÖ" box of 19 pixels, each row must be at
    // least 25 pixels high.
    QVERIFY(lb1->visualItemRect(item).height() >=
            std::max(fm.lineSpacing(), fm.boundingRect("ÜÄÖ").height()) + 6);
}

void HelpAboutTest::helpViewerWithoutHelpFile() {
    GuiFixture f;
    gui::f_Hilfe dlg(f.ctx);
    dlg.show();
    // Without help.txt the dialog gives exactly one warning and leaves the index and the raw list
    // empty.
    QCOMPARE(f.ui.messages.size(), std::size_t(1));
    QCOMPARE(f.ui.messages[0].kind, MessageKind::Warning);
    QCOMPARE(f.ui.messages[0].text, std::string(" Nichts gefunden!"));
    QCOMPARE(child<QListWidget>(&dlg, "lb1")->count(), 0);
    QCOMPARE(child<QListWidget>(&dlg, "lb3")->count(), 0);
    // searching and clicking in the empty viewer is harmless
    QTest::keyClicks(child<QLineEdit>(&dlg, "Edit1"), "abc");
    // The click slots are called directly, because the empty lists have no item to click.
    dlg.lb1Click();
    dlg.lb2Click();
    QCOMPARE(child<QListWidget>(&dlg, "lb2")->count(), 0);
}

void HelpAboutTest::aboutBox() {
    {
        GuiFixture f;
        gui::f_About dlg(f.ctx);
        dlg.show();
        QCOMPARE(dlg.objectName(), QString("f_About"));
        QCOMPARE(dlg.windowTitle(), QString("Über TORVA 8"));
        QCOMPARE(f.ui.messages.size(), std::size_t(1));
        QCOMPARE(f.ui.messages[0].kind, MessageKind::Message);
        QCOMPARE(f.ui.messages[0].text, std::string(" -- NICHTS GEFUNDEN -- "));
        QCOMPARE(child<QPlainTextEdit>(&dlg, "Memo1")->toPlainText(), QString());
    }
    {
        GuiFixture f;
        // The file is written with CRLF endings, and the memo must show the lines joined by "\n"
        // alone, with the CR characters dropped.
        writeFile(f.tree.path() / "prg" / "about.txt", crlf({"TORVA 8", "", "Version 8.0.0"}));
        gui::f_About dlg(f.ctx);
        dlg.show();
        QVERIFY(f.ui.messages.empty());
        auto* memo = child<QPlainTextEdit>(&dlg, "Memo1");
        QCOMPARE(memo->toPlainText(), QString("TORVA 8\n\nVersion 8.0.0"));
        QVERIFY(memo->isReadOnly());
    }
}

QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
