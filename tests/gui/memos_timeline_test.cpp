// The memo dialog f_memos opened from the menu "Memos" (saving, deleting, the browser's
// listings, the export, the help) and the timeline f_timeline (its grid, the hover text, a
// segment from position 0 beside its code name, and a recording of 99,999 positions).
#include "gui/app/main_window.h"
#include "gui/coding/f_memos.h"
#include "gui/coding/f_timeline.h"
#include "gui/coding/timeline_grid.h"
#include "gui/menu/commands.h"
#include "project_p.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace torva;
using namespace torva::test;

namespace {

// A project P with the data files int1.mp3 and int2.mp3 and a code register P.amc of three
// "name|number" lines; memosFromTheMenu expects the dialog to list these codes sorted, not in file
// order.
struct MemoProject : ProjectP {
    MemoProject() : ProjectP({"int1.mp3", "int2.mp3"}) {
        writeFile(cod("P.amc"), crlf({"Zorn|1", "ANGST|2", "Arbeit|1"}));
    }
};

// Looks a child up by object name and warns with that name when none exists, so the log names the
// missing control. The result is still null in that case, and the callers dereference it directly.
template <typename T> T* get(QWidget* w, const char* name) {
    T* c = child<T>(w, name);
    if (!c)
        qWarning("no control %s", name);
    return c;
}

// The separator that the memo listing writes after each memo: one space and 73 dashes. The memo
// field gets the same dashes without the space.
const std::string Sep = " " + std::string(73, '-');

} // namespace

class MemosTimelineTest : public QObject {
    Q_OBJECT
private slots:
    void memosFromTheMenu();
    void memoSaveChecksAndSave();
    void memoDeleteAndBrowse();
    void memoWithoutConfiguration();
    void timelineGrid();
    void timelineOfALongRecording();
};

void MemosTimelineTest::memosFromTheMenu() {
    MemoProject p;
    gui::MainWindow w(p.f.ctx);
    gui::registerCommands(w, p.f.ctx);
    QVERIFY(w.action("MMemos")->isEnabled());
    QString title, file;
    QStringList codes;
    int sg2Rows = -1;
    bool rg1Hidden = false;
    // The handler must be registered before runCommand, because the modal dialog blocks. Clicking
    // cancel inside it is what lets runCommand return.
    onNextModal([&](QWidget* dlg) {
        title = dlg->windowTitle();
        file = get<QLineEdit>(dlg, "e_mtext")->text();
        auto* list = get<QListWidget>(dlg, "m_mcbox");
        for (int i = 0; i < list->count(); ++i)
            codes << list->item(i)->text();
        sg2Rows = get<QTableWidget>(dlg, "SG2")->rowCount();
        rg1Hidden = !get<QGroupBox>(dlg, "RG1")->isVisible();
        click(dlg, "b_mcancel");
    });
    w.runCommand("MMemos");
    QCOMPARE(title, QString("Memos (Projekt: P)"));
    QCOMPARE(file, QString(""));
    QCOMPARE(codes, QStringList({"ANGST", "Arbeit", "Zorn"}));
    // One row per data file of the project.
    QCOMPARE(sg2Rows, 2);
    QVERIFY(rg1Hidden);
    // Once the dialog closes, the mode number is back at 0.
    QCOMPARE(p.f.ctx.modeNumber(), 0);
}

void MemosTimelineTest::memoSaveChecksAndSave() {
    MemoProject p;
    gui::f_memos dlg(p.f.ctx);
    dlg.show();
    auto* text = get<QPlainTextEdit>(&dlg, "m_memo");
    // Four refused saves, checked together below: no text and no file, text but still no file, no
    // code, and no position ("Zeile nicht gefunden!").
    click(&dlg, "b_msave");
    text->setPlainText("Notiz");
    click(&dlg, "b_msave");
    // the data file from the list that a click on the field shows
    QTest::mouseClick(get<QLineEdit>(&dlg, "e_mtext"), Qt::LeftButton);
    auto* sg2 = get<QTableWidget>(&dlg, "SG2");
    QVERIFY(sg2->isVisible());
    // Choosing row 1 takes the second data file and hides the table again.
    dlg.SG2Click(1);
    QVERIFY(!sg2->isVisible());
    QCOMPARE(get<QLineEdit>(&dlg, "e_mtext")->text(), QString("int2.mp3"));
    click(&dlg, "b_msave");
    // the code from the register list
    QTest::mouseClick(get<QLineEdit>(&dlg, "e_mcode"), Qt::LeftButton);
    auto* codes = get<QListWidget>(&dlg, "m_mcbox");
    QVERIFY(codes->isVisible());
    // Row 1 of the sorted list is Arbeit.
    codes->setCurrentRow(1);
    dlg.m_mcboxClick();
    QCOMPARE(get<QLineEdit>(&dlg, "e_mcode")->text(), QString("Arbeit"));
    click(&dlg, "b_msave");
    QCOMPARE(p.messages(),
             (std::vector<std::string>{" Kein Dateiname angegeben!", " Kein Dateiname angegeben!",
                                       "Keine Codes ausgewählt!", "Zeile nicht gefunden!"}));
    // None of the refused attempts created the memo file.
    QVERIFY(!std::filesystem::exists(p.cod("P.ame")));
    // the position is stored as the 5-character field, however it was typed
    get<QLineEdit>(&dlg, "e_mfli")->setText(" 35 ");
    text->setPlainText("erste Zeile\n\ndritte Zeile");
    click(&dlg, "b_msave");
    // Trace of the record: file|a|position|b|code|c|text. Each text line ends with "@", and the
    // empty middle line becomes two spaces, so the text is "erste Zeile@  @dritte Zeile@". A
    // successful save accepts and closes the dialog.
    QCOMPARE(readFile(p.cod("P.ame")),
             crlf({"int2.mp3|a|   35|b|Arbeit|c|erste Zeile@  @dritte Zeile@"}));
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void MemosTimelineTest::memoDeleteAndBrowse() {
    MemoProject p;
    writeFile(p.cod("P.ame"), crlf({"int1.mp3|a|   35|b|ANGST|c|Er hat ANGST@  @Ende@",
                                    "int2.mp3|a|  120|b|Arbeit|c|Schicht@"}));
    {
        gui::f_memos dlg(p.f.ctx);
        dlg.show();
        // Selects the ANGST memo of int1.mp3 at position 35, the one the delete asks about.
        dlg.presetSegment("int1.mp3", "ANGST", "35", {});
        // " NEIN ": nothing changes, the dialog stays
        click(&dlg, "b_mdelete");
        QVERIFY(dlg.isVisible());
        QCOMPARE(p.f.ui.questions.size(), size_t(1));
        QCOMPARE(p.f.ui.questions[0].title, std::string("Achtung:"));
        // The next question is answered yes, so the delete removes the int1 memo and only the int2
        // record remains.
        p.f.ui.scriptAnswers({true});
        click(&dlg, "b_mdelete");
        QVERIFY(!dlg.isVisible());
        QCOMPARE(readFile(p.cod("P.ame")), crlf({"int2.mp3|a|  120|b|Arbeit|c|Schicht@"}));
    }
    // The file is written again because the delete above changed it.
    writeFile(p.cod("P.ame"), crlf({"int1.mp3|a|   35|b|ANGST|c|Er hat ANGST@  @Ende@",
                                    "int2.mp3|a|  120|b|Arbeit|c|Schicht@"}));
    gui::f_memos dlg(p.f.ctx);
    dlg.show();
    auto* rg1 = get<QGroupBox>(&dlg, "RG1");
    auto* text = get<QPlainTextEdit>(&dlg, "m_memo");
    text->setPlainText("wird geleert");
    // Browsing shows the four search choices, all unchecked, hides the delete button and empties
    // the memo text.
    click(&dlg, "b_mbrowse");
    QVERIFY(rg1->isVisible());
    QVERIFY(!get<QPushButton>(&dlg, "b_mdelete")->isVisible());
    QCOMPARE(text->toPlainText(), QString(""));
    const QStringList captions = {"Alle Memos des Projekts", "Memos enthalten Sucheingabe",
                                  "Memos für bestimmte/n Code/Hypo", "Memos für bestimmte Datei"};
    for (int i = 0; i < 4; ++i) {
        auto* item = get<QRadioButton>(&dlg, qPrintable(QString("RG1_%1").arg(i)));
        QCOMPARE(item->text(), captions[i]);
        QVERIFY(!item->isChecked());
    }
    // all memos: the listing goes to the editor, the texts into the memo field
    int modeWhileWriting = -1;
    // Records every path handed to the editor, and the mode number while the listing is being
    // written (32). Afterwards it must be 0 again.
    p.f.ctx.setEditorHook([&](const std::string& path) {
        modeWhileWriting = p.f.ctx.modeNumber();
        p.f.opened.push_back(path);
    });
    // A result file already exists in res beforehand. The checks read only the path the hook
    // received.
    writeFile(p.f.tree.path() / "res" / "work.}}}", "old result");
    // "All memos" ignores this file name: both files are listed and the field is emptied
    // afterwards.
    get<QLineEdit>(&dlg, "e_mtext")->setText("int1.mp3");
    QTest::mouseClick(get<QRadioButton>(&dlg, "RG1_0"), Qt::LeftButton);
    QCOMPARE(p.f.opened.size(), size_t(1));
    QCOMPARE(modeWhileWriting, 32);
    QCOMPARE(p.f.ctx.modeNumber(), 0);
    // Each memo gives Datei, Code, Zeile and Memo lines, then Sep. Each "@"-ended line of the
    // stored text becomes its own line, so the stored "  " becomes "   " with the leading space.
    QCOMPARE(readFile(p.f.opened[0]),
             crlf({" Memos im Projekt  " + p.cod("P.ame").string(), " ", " Datei: int1.mp3",
                   " Code: : ANGST", " Zeile:    35", " Memo: Er hat ANGST", "   ", " Ende", Sep,
                   " Datei: int2.mp3", " Code: : Arbeit", " Zeile:   120", " Memo: Schicht", Sep}));
    // In the memo field, each memo's lines are joined with newlines and followed by 73 dashes.
    QCOMPARE(text->toPlainText(), QString("Er hat ANGST\n  \nEnde\n") + QString(73, '-') +
                                      "\nSchicht\n" + QString(73, '-'));
    QVERIFY(!rg1->isVisible());
    QCOMPARE(get<QLineEdit>(&dlg, "e_mtext")->text(), QString(""));

    // a keyword ignores letter case; an empty keyword is refused
    click(&dlg, "b_mbrowse");
    QTest::mouseClick(get<QRadioButton>(&dlg, "RG1_1"), Qt::LeftButton);
    // The first click, with an empty keyword, gives only this message and no listing.
    QCOMPARE(p.messages(), std::vector<std::string>{"Volltextsuche:  Nichts eingegeben!"});
    get<QLineEdit>(&dlg, "e_mwort")->setText("angst");
    QTest::mouseClick(get<QRadioButton>(&dlg, "RG1_1"), Qt::LeftButton);
    // Lowercase "angst" matched the ANGST memo. The 39 characters cover the header, the blank " "
    // line and the start of " Datei".
    QCOMPARE(readFile(p.f.opened.back()).substr(0, 39),
             std::string(" Suchen nach Memos mit >>angst<<\r\n \r\n D"));
    // a code search is exact: ang finds nothing
    click(&dlg, "b_mbrowse");
    get<QLineEdit>(&dlg, "e_mcode")->setText("ang");
    QTest::mouseClick(get<QRadioButton>(&dlg, "RG1_2"), Qt::LeftButton);
    // "ang" is not a whole code, so the listing holds just this line.
    QCOMPARE(readFile(p.f.opened.back()), crlf({" Nichts gefunden!"}));

    // the export of the memo text (right mouse button)
    get<QLineEdit>(&dlg, "e_mtext")->setText("int1.mp3");
    get<QLineEdit>(&dlg, "e_mcode")->setText("ANGST");
    get<QLineEdit>(&dlg, "e_mfli")->setText("   35");
    text->setPlainText("eins\nzwei");
    dlg.m_memoRightClick();
    // The export frames the file name and "code / position" between two rules of two spaces and 50
    // underscores, then indents each text line by two spaces.
    const std::string rule = "  " + std::string(50, '_');
    QCOMPARE(readFile(p.f.opened.back()),
             crlf({rule, "  int1.mp3", "  ANGST /    35", rule, "  eins", "  zwei"}));
    // a double click empties a field; help
    QTest::mouseDClick(get<QLineEdit>(&dlg, "e_mfli"), Qt::LeftButton);
    QCOMPARE(get<QLineEdit>(&dlg, "e_mfli")->text(), QString(""));
    p.f.ui.messages.clear();
    // The help button gives exactly one message, starting with this sentence.
    click(&dlg, "BitBtn1");
    QCOMPARE(p.f.ui.messages.size(), size_t(1));
    QVERIFY(p.f.ui.messages[0].text.rfind(
                " Im Memofenster können Sie Ihre Notizen mit der Datei (Dateiname), ", 0) == 0);
}

void MemosTimelineTest::memoWithoutConfiguration() {
    GuiFixture f;
    gui::f_memos dlg(f.ctx);
    QCOMPARE(f.ui.messages.size(), size_t(1));
    // Without a *.nam configuration, the constructor itself reports one message.
    QCOMPARE(f.ui.messages[0].text, std::string(" Kein Textverzeichnis (*.nam) verfügbar!"));
    // browsing without a memo file
    click(&dlg, "b_mbrowse");
    // The message breaks its lines with "\r".
    QCOMPARE(f.ui.messages.back().text,
             std::string("Keine Memos gespeichert -\rschreiben Sie zuerst Memos;\rklicken Sie dazu "
                         "in der Spalte \"M\"\rdie passende Zeile an."));
}

void MemosTimelineTest::timelineGrid() {
    GuiFixture f;
    writeFile(f.tree.path() / "cod" / "K.cco", crlf({"/$Befragter", "Angst", "Nie"}));
    // Segment lines are a 5-character start, a 5-character end and the code name.
    gui::f_timeline dlg(f.ctx, f.tree.path() / "cod" / "K.cco",
                        {"    0    5Angst", "    3   30/$Befragter", "   20   40Angst"});
    QCOMPARE(dlg.windowTitle(), QString("Zeitlinie"));
    dlg.resize(900, 300);
    QVERIFY(showAndWait(dlg));
    auto* grid = get<gui::TimelineGrid>(&dlg, "StringGrid1");
    // One row per code of K.cco, so "Nie" has a row without segments. There are 41 columns because
    // the highest end is 40, counted from position 0.
    QCOMPARE(grid->marks().rowCount(), 3);
    QCOMPARE(grid->marks().columnCount(), 41LL);

    // hovering a cell names code and position
    const int w = grid->cellWidth();
    // The middle of the third cell (position 2) in the second row, which belongs to Angst, the
    // second code of K.cco.
    const QPoint angstAt2(grid->nameWidth() + 2 * w + w / 2,
                          gui::TimelineGrid::HeaderHeight + gui::TimelineGrid::RowHeight + 10);
    auto cell = grid->cellAt(angstAt2);
    QVERIFY(cell);
    QCOMPARE(cell->first, 1);
    QCOMPARE(cell->second, 2LL);
    QCOMPARE(grid->cellText(1, 2), QString("Angst  –  Position 2"));
    QVERIFY(!grid->cellAt(QPoint(5, angstAt2.y()))); // the name column is no cell

    // the segment from 0 is drawn beside the code name, which stays readable
    const QImage image = grid->viewport()->grab().toImage();
    // The colour the grid paints marked cells with.
    const QColor mark(30, 100, 180);
    auto isMark = [&](QPoint p) { return image.pixelColor(p) == mark; };
    QVERIFY(isMark(angstAt2));
    QVERIFY(isMark(QPoint(grid->nameWidth() + w / 2, angstAt2.y()))); // position 0
    for (int x = 0; x < grid->nameWidth(); ++x)
        QVERIFY2(!isMark(QPoint(x, angstAt2.y())), qPrintable(QString::number(x)));
    // position 10 of Angst lies between its two segments: unmarked
    QVERIFY(!isMark(QPoint(grid->nameWidth() + 10 * w + w / 2, angstAt2.y())));
}

void MemosTimelineTest::timelineOfALongRecording() {
    GuiFixture f;
    writeFile(f.tree.path() / "cod" / "K.cco", crlf({"A", "B"}));
    text::Lines lines;
    char buf[32];
    // A segment starts every 150 positions and lasts 100. The code is B where start is a multiple
    // of 300, otherwise A. The last start is 98850, which is 150 mod 300, so that segment belongs
    // to A in row 0.
    for (int start = 0; start < 99000; start += 150) {
        std::snprintf(buf, sizeof buf, "%5d%5d%s", start, start + 100, start % 300 ? "A" : "B");
        lines.push_back(buf);
    }
    // Start 99990, end 99999, so the grid needs 100000 columns.
    lines.push_back("99990999990");
    gui::f_timeline dlg(f.ctx, f.tree.path() / "cod" / "K.cco", lines);
    QVERIFY(showAndWait(dlg));
    auto* grid = get<gui::TimelineGrid>(&dlg, "StringGrid1");
    QCOMPARE(grid->marks().columnCount(), 100000LL);
    // scrolled to the end, the last positions are reachable
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    // Lets the grid handle the scroll before the first visible position is read.
    QCoreApplication::processEvents();
    QVERIFY(grid->firstVisiblePosition() > 99000);
    QVERIFY(grid->marks().marked(0, 98850));
    // zooming keeps the first visible position in view
    grid->scrollToPosition(50000);
    // Position 50000 was first in view before the zoom and must still be first after it.
    grid->setCellWidth(2);
    QCOMPARE(grid->firstVisiblePosition(), 50000LL);
}

// A full application object, since the dialogs and the grid are shown and grabbed.
QTEST_MAIN(MemosTimelineTest)
#include "memos_timeline_test.moc"
