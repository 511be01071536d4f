// The coding workspace faudioan offscreen with a fake player: choosing a file, positions from
// the player, saving, deleting, search and replace, memo marks, exports, playing a coded
// segment, the track bar, a missing libVLC, transcripts, the keyboard and the timeline.
#include "core/app/strings_coding.h"
#include "fake_player.h"
#include "gui/app/screen_fit.h"
#include "gui/coding/coding_entry_panel.h"
#include "gui/coding/f_memos.h"
#include "gui/coding/f_timeline.h"
#include "gui/coding/faudioan.h"
#include "gui/coding/search_panel.h"
#include "gui/coding/segment_grid.h"
#include "gui/coding/timeline_grid.h"
#include "gui/coding/track_bar.h"
#include "gui/coding/transcript_view.h"
#include "project_p.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextBlock>
#include <QtTest>

using namespace torva;
using namespace torva::test;

namespace {

// An installation with the project P over a recording and a transcript.
struct Workspace : ProjectP {
    FakePlayer* fake = nullptr;
    int playersMade = 0;
    std::unique_ptr<gui::faudioan> ws;

    Workspace() : ProjectP({"int1.mp3", "poet1.txt", "int2.mp3"}) {
        writeFile(f.tree.path() / "int1.mp3", std::string("ID3\0\0\0", 6));
        writeFile(f.tree.path() / "poet1.txt",
                  crlf({"Zeile eins", "Zeile zwei", "Zeile drei", "Zeile vier", "Zeile fünf"}));
        writeFile(cod("int2.aco"), crlf({"    1    2Z"}));
    }
    std::string read(const std::string& name) const { return readFile(cod(name)); }
    // The coding file of int1.mp3 and the project's register.
    void writeCoding(const std::vector<std::string>& coding, const std::vector<std::string>& reg) {
        writeFile(cod("int1.aco"), crlf(coding));
        writeFile(cod("P.amc"), crlf(reg));
    }

    gui::faudioan& open(bool available = true) {
        ws = std::make_unique<gui::faudioan>(f.ctx, [this, available] {
            auto p = std::make_unique<FakePlayer>();
            p->isAvailable = available;
            fake = p.get();
            ++playersMade;
            return p;
        });
        ws->show();
        return *ws;
    }
    gui::faudioan& openFile(const std::string& name, bool available = true) {
        open(available);
        auto* sg1 = get<QTableWidget>("SG1");
        for (int r = 0; r < sg1->rowCount(); ++r)
            if (sg1->item(r, 1)->text() == QString::fromStdString(name))
                sg1Click(r);
        return *ws;
    }
    // int1.mp3 with these coding lines, playing a recording of 83.47 s.
    FakePlayer& playing(const std::vector<std::string>& coding) {
        writeFile(cod("int1.aco"), crlf(coding));
        openFile("int1.mp3");
        click("PlayBtn");
        fake->sendLength(83470);
        return *fake;
    }
    // A click on a row of the file list or on a cell of the grid of coded segments (`row`
    // counts the segments from 0).
    void sg1Click(int row) { clickGridCell(get<QTableWidget>("SG1"), row, 1); }
    void cgClick(int row, int column) { clickGridCell(get<QTableWidget>("CG"), row, column); }
    // "Speichern" of the coding entry, also while the entry is closed.
    void save() { get<gui::CodingEntryPanel>("Codieren")->csaveBtnClick(); }
    template <typename T> T* get(const char* name) const {
        T* w = child<T>(ws.get(), name);
        if (!w)
            qWarning("no control %s", name);
        return w;
    }
    QString text(const char* name) const {
        if (auto* e = child<QLineEdit>(ws.get(), name))
            return e->text();
        return get<QLabel>(name)->text();
    }
    void setText(const char* name, const QString& value) { get<QLineEdit>(name)->setText(value); }
    void click(const char* name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    bool shown(const char* name) const { return get<QWidget>(name)->isVisible(); }
    QStringList column(int c) const {
        QStringList out;
        auto* cg = get<QTableWidget>("CG");
        for (int r = 0; r < cg->rowCount(); ++r)
            out << cg->item(r, c)->text();
        return out;
    }
    QStringList items(const char* name) const {
        QStringList out;
        auto* list = get<QListWidget>(name);
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    void clickList(const char* name, const QString& item) {
        auto* list = get<QListWidget>(name);
        const auto found = list->findItems(item, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        const QRect r = list->visualItemRect(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

const char* const EndBeforeStart =
    "Das Ende (bis) liegt vor dem Anfang (von):\rdas Segment wird nicht gespeichert.";

} // namespace

class WorkspaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openingListsTheProjectFiles();
    void unsafeListEntry();
    void positionsFromThePlayer();
    void savingThreeCodesAndRefusals();
    void deleteAsksFirst();
    void gridChangesWhileAQuestionWaits();
    void searchNextAndAll();
    void searchButtonsStayWhenResultsAppear();
    void substituteSingleAndAll();
    void memoMarksAndMemoDialog();
    void exports();
    void longCodesHaveTheirTextAsTooltip();
    void codeColumnPlaysTheSegment();
    void segmentEndIsDeterministic();
    void loopAndTrackBar();
    void withoutLibVlc();
    void transcriptByLines();
    void keyboardShortcuts();
    void staysOnASmallScreen();
    void timeline();
    void helpTexts();
};

void WorkspaceTest::initTestCase() {
    quietNativeWindowMessages();
}

void WorkspaceTest::openingListsTheProjectFiles() {
    Workspace w;
    auto& ws = w.open();
    QCOMPARE(ws.objectName(), QString("faudioan"));
    QCOMPARE(ws.windowTitle(), QString("Q U A L I tative Inhaltsanalyse"));
    auto* sg1 = w.get<QTableWidget>("SG1");
    QVERIFY(sg1->isVisible());
    QCOMPARE(sg1->horizontalHeaderItem(0)->text(), QString("Code"));
    QCOMPARE(sg1->horizontalHeaderItem(1)->text(), QString("Textdatei"));
    QCOMPARE(sg1->rowCount(), 3);
    QCOMPARE(sg1->item(0, 1)->text(), QString("int1.mp3"));
    QCOMPARE(sg1->item(0, 0)->text(), QString(""));
    QCOMPARE(sg1->item(2, 0)->text(), QString("  X  ")); // int2.aco exists
    QVERIFY(!w.shown("CG"));
    QVERIFY(!w.shown("PlayerPanel"));
    QVERIFY(!w.get<QPushButton>("searchB")->isEnabled());
    QVERIFY(!w.get<QPushButton>("substitB")->isEnabled());
    QVERIFY(w.get<QPushButton>("BtnTimeLine")->isEnabled());
    QCOMPARE(w.playersMade, 0); // nothing plays before a file is chosen

    // the first save in a new file marks it at the next opening
    w.sg1Click(0);
    QCOMPARE(ws.windowTitle(), QString("Q U A L I tative Inhaltsanalyse - int1.mp3"));
    QVERIFY(!sg1->isVisible());
    QVERIFY(w.shown("CG"));
    QVERIFY(w.get<QPushButton>("searchB")->isEnabled());
    QCOMPARE(w.playersMade, 1);
    QVERIFY(w.fake->called("setVideoWindow"));
    w.setText("evon", "1");
    w.setText("ebis", "2");
    w.setText("ecod1", "A");
    w.save();
    w.open();
    QCOMPARE(w.get<QTableWidget>("SG1")->item(0, 0)->text(), QString("  X  "));
}

void WorkspaceTest::unsafeListEntry() {
    // a data-file list entry with a path would put its coding file outside the code directory
    Workspace w;
    writeFile(w.cod("P.nam"), crlf({"../../evil.mp3", "int1.mp3"}));
    w.open();
    w.sg1Click(0);
    QCOMPARE(w.messages(), std::vector<std::string>{"Ungültiger Dateiname in der Dateiliste des "
                                                    "Projekts (mit Pfadangabe): ../../evil.mp3"});
    QCOMPARE(w.f.ui.messages[0].kind, MessageKind::Error);
    QVERIFY(w.ws->currentDataFile().empty());
    QVERIFY(w.shown("SG1"));
    w.sg1Click(1);
    QCOMPARE(w.ws->currentDataFile(), std::string("int1.mp3"));
}

void WorkspaceTest::positionsFromThePlayer() {
    Workspace w;
    w.openFile("int1.mp3");
    FakePlayer& p = *w.fake;
    w.click("PlayBtn");
    QCOMPARE(p.played, QString::fromStdString((w.f.tree.path() / "int1.mp3").string()));
    // a recording of 83.47 s: 834 tenths
    p.sendLength(83470);
    QCOMPARE(w.text("ProgLabel2"), QString("834"));
    QCOMPARE(w.get<gui::TrackBar>("ProgBar")->maximum(), 834);
    p.sendTime(12345);
    QCOMPARE(w.text("ProgLabel1"), QString("123"));
    QCOMPARE(w.get<gui::TrackBar>("ProgBar")->value(), 123);

    // Pos. 1 during playback changes nothing
    w.click("Pos1Btn");
    QCOMPARE(w.text("evon"), QString(""));
    QVERIFY(!w.shown("Codieren"));
    // after Pause it takes the shown time
    w.click("PauseBtn");
    QCOMPARE(p.state(), media::Player::Paused);
    w.click("Pos1Btn");
    QVERIFY(w.shown("Codieren"));
    QCOMPARE(w.text("evon"), QString("123"));
    QCOMPARE(w.get<gui::TrackBar>("ProgBar")->selStart(), 123);
    w.click("ResumeBtn");
    QCOMPARE(p.state(), media::Player::Playing);
    p.sendTime(15099);
    w.click("PauseBtn");
    w.click("Pos2Btn");
    QCOMPARE(w.text("ebis"), QString("150"));
    QCOMPARE(w.get<gui::TrackBar>("ProgBar")->selEnd(), 150);

    // the position event fills an empty "bis" with the length
    w.setText("ebis", "");
    p.sendPosition();
    QCOMPARE(w.text("ebis"), QString("834"));
    // "Code" opens the entry only when not playing
    w.click("ccancBtn");
    w.click("ResumeBtn");
    w.click("CodeBtn");
    QVERIFY(!w.shown("Codieren"));
    w.click("PauseBtn");
    w.click("CodeBtn");
    QVERIFY(w.shown("Codieren"));
}

void WorkspaceTest::savingThreeCodesAndRefusals() {
    Workspace w;
    writeFile(w.cod("int1.aco"), crlf({"  200  300C"}));
    w.openFile("int1.mp3");
    w.click("CodeBtn");
    // "bis" smaller than "von": an error box, nothing saved
    w.setText("evon", "120");
    w.setText("ebis", "80");
    w.setText("ecod1", "A");
    w.click("csaveBtn");
    QCOMPARE(w.f.ui.messages.size(), size_t(1));
    QCOMPARE(w.f.ui.messages[0].kind, MessageKind::Error);
    QCOMPARE(w.f.ui.messages[0].text, std::string(EndBeforeStart));
    QCOMPARE(w.read("int1.aco"), crlf({"  200  300C"}));
    // nothing entered: an information box
    w.f.ui.messages.clear();
    w.setText("ecod1", "  ");
    w.click("csaveBtn");
    QCOMPARE(w.f.ui.messages.size(), size_t(1));
    QCOMPARE(w.f.ui.messages[0].kind, MessageKind::Information);
    QCOMPARE(w.f.ui.messages[0].text, std::string("Nichts eingegeben!"));
    // not an integer
    w.f.ui.messages.clear();
    w.setText("ecod1", "A");
    w.setText("evon", "12x");
    w.click("csaveBtn");
    QCOMPARE(w.messages(), std::vector<std::string>{"\"12x\" is an invalid integer"});
    QCOMPARE(w.read("int1.aco"), crlf({"  200  300C"}));

    // 80 to 120 with A, A, B: two lines, sorted by start; the register is rebuilt
    w.f.ui.messages.clear();
    w.setText("evon", "80");
    w.setText("ebis", "120");
    w.setText("ecod2", "A");
    w.setText("ecod3", "B");
    w.click("csaveBtn");
    QVERIFY(w.f.ui.messages.empty());
    QCOMPARE(w.read("int1.aco"), crlf({"   80  120A", "   80  120B", "  200  300C"}));
    QCOMPARE(w.read("P.amc"), crlf({"A|1", "B|1", "C|1", "Z|1"}));
    QCOMPARE(w.column(1), QStringList({"   80", "   80", "  200"}));
    QCOMPARE(w.column(3), QStringList({"A", "B", "C"}));
    QCOMPARE(w.items("mcbox"), QStringList({"A", "B", "C", "Z"}));
    QVERIFY(!w.shown("Codieren"));

    // a code from the list goes into the first empty field
    w.click("CodeBtn");
    w.click("clearBtn");
    w.clickList("mcbox", "C");
    w.clickList("mcbox", "Z");
    QCOMPARE(w.text("ecod1"), QString("C"));
    QCOMPARE(w.text("ecod2"), QString("Z"));
    QCOMPARE(w.text("ecod3"), QString(""));
    // a double click empties a field
    QTest::mouseDClick(w.get<QLineEdit>("ecod1"), Qt::LeftButton);
    QCOMPARE(w.text("ecod1"), QString(""));
}

void WorkspaceTest::deleteAsksFirst() {
    Workspace w;
    w.writeCoding({"   35   50X", "   35   50X", "   60   70Y"}, {"X|2", "Y|1", "Z|1"});
    w.openFile("int1.mp3");
    w.cgClick(1, 1);
    QVERIFY(w.shown("MessYNC"));
    QCOMPARE(w.f.ctx.modeNumber(), 501);
    QCOMPARE(w.items("ListBox2"), QStringList({" Soll dieser Code wirklich gelöscht werden? "}));
    QCOMPARE(w.text("StaticText1"), QString("Achtung"));
    w.click("NoB");
    QVERIFY(!w.shown("MessYNC"));
    QCOMPARE(w.f.ctx.modeNumber(), 0);
    QCOMPARE(w.read("int1.aco"), crlf({"   35   50X", "   35   50X", "   60   70Y"}));

    w.cgClick(0, 2);
    w.click("YesB");
    // exactly one of the two identical lines goes; the register count is lowered
    QCOMPARE(w.read("int1.aco"), crlf({"   35   50X", "   60   70Y"}));
    QCOMPARE(w.read("P.amc"), crlf({"X|1", "Y|1", "Z|1"}));
    QCOMPARE(w.column(3), QStringList({"X", "Y"}));
    QCOMPARE(w.f.ctx.modeNumber(), 0);
    // "Abbruch" hides the question as " NEIN " does
    w.cgClick(0, 1);
    w.click("CaB");
    QVERIFY(!w.shown("MessYNC"));
    QCOMPARE(w.column(3), QStringList({"X", "Y"}));
}

void WorkspaceTest::gridChangesWhileAQuestionWaits() {
    // the question is about the row that was clicked, even when a save moves the rows
    Workspace w;
    w.writeCoding({"   35   50X", "   60   70Y"}, {"X|1", "Y|1", "Z|1"});
    w.openFile("int1.mp3");
    w.cgClick(1, 1);
    QVERIFY(w.shown("MessYNC"));
    w.setText("evon", "10");
    w.setText("ebis", "20");
    w.setText("ecod1", "N");
    w.save();
    QCOMPARE(w.read("int1.aco"), crlf({"   10   20N", "   35   50X", "   60   70Y"}));
    w.click("YesB");
    QCOMPARE(w.read("int1.aco"), crlf({"   10   20N", "   35   50X"}));
    QCOMPARE(w.column(3), QStringList({"N", "X"}));

    // substitute: a delete above the found row leaves "OK" on the row "RepEdit" shows
    Workspace s;
    s.writeCoding({"    5   17B", "   60   70B", "   80   90B", "   85   95B"}, {"A|1", "B|4"});
    s.openFile("int1.mp3");
    s.click("substitB");
    s.clickList("holmc", "B");
    s.clickList("holmc", "A");
    s.click("FRBtn");
    s.click("NextBtn");
    QCOMPARE(s.text("RepEdit"), QString("   60   70   B"));
    s.cgClick(0, 1);
    QCOMPARE(s.f.ctx.modeNumber(), 501);
    s.click("YesB");
    QCOMPARE(s.f.ctx.modeNumber(), 502);
    s.click("RepBtn");
    QCOMPARE(s.read("int1.aco"), crlf({"   60   70A", "   80   90B", "   85   95B"}));
    // the found row deleted: "OK" has nothing to replace until the next match is shown
    s.click("NextBtn");
    QCOMPARE(s.text("RepEdit"), QString("   80   90   B"));
    s.cgClick(1, 2);
    s.click("YesB");
    QVERIFY(!s.ws->repArmed());
    s.click("RepBtn");
    QCOMPARE(s.read("int1.aco"), crlf({"   60   70A", "   85   95B"}));
    s.click("NextBtn");
    QCOMPARE(s.text("RepEdit"), QString("   85   95   B"));
    s.click("RepBtn");
    QCOMPARE(s.read("int1.aco"), crlf({"   60   70A", "   85   95A"}));

    // "Alle" while a delete question waits: the replace-all question is asked in mode 502
    s.writeCoding({"   60   70A", "   85   95B"}, {"A|1", "B|1"});
    s.click("substitB");
    s.clickList("holmc", "A");
    s.clickList("holmc", "B");
    s.cgClick(0, 1);
    QCOMPARE(s.f.ctx.modeNumber(), 501);
    s.click("AllBtn");
    QCOMPARE(s.items("ListBox2"), QStringList({" Soll dieser Code wirklich ersetzt werden? "}));
    QCOMPARE(s.f.ctx.modeNumber(), 502);
    s.click("NoB");
    QCOMPARE(s.f.ctx.modeNumber(), 502);
}

void WorkspaceTest::searchNextAndAll() {
    Workspace w;
    w.writeCoding({"    5   17A", "   35   50B", "   60   70A", "   80   90A"}, {"A|3", "B|1"});
    w.openFile("int1.mp3");
    w.click("searchB");
    QVERIFY(w.shown("FRPanel"));
    QVERIFY(!w.shown("LabREdit"));
    QVERIFY(!w.shown("RepBtn"));
    QCOMPARE(w.items("holmc"), QStringList({"A", "B"}));
    // without a code
    w.click("FRBtn");
    QCOMPARE(w.messages(), std::vector<std::string>{" Nichts ausgewählt!"});
    w.clickList("holmc", "A");
    QCOMPARE(w.text("LabFEdit"), QString("A"));
    w.click("FRBtn");
    QVERIFY(w.shown("ListBox4"));
    QCOMPARE(w.items("ListBox4"), QStringList({"    5     17  A"}));
    QCOMPARE(w.ws->searchCursor(), 0);
    w.click("NextBtn");
    w.click("NextBtn");
    QCOMPARE(w.items("ListBox4"),
             QStringList({"    5     17  A", "   60     70  A", "   80     90  A"}));
    w.click("NextBtn"); // no further match: nothing added
    QCOMPARE(w.items("ListBox4").size(), 3);
    QCOMPARE(w.ws->searchCursor(), 3);

    w.click("AllBtn");
    QVERIFY(!w.shown("ListBox4"));
    QCOMPARE(w.f.opened.size(), size_t(1));
    QCOMPARE(readFile(w.f.opened[0]),
             crlf({"Projekt P  -  " + w.cod("int1.aco").string(), ">>>   A   <<<", " ",
                   "     5     17  A", "    60     70  A", "    80     90  A", " "}));
    QVERIFY(w.f.ctx.app().OutputLines.empty());
    // a double click on the results empties and hides them
    w.click("FRBtn");
    QCoreApplication::processEvents(); // lay the shown list out
    auto* results = w.get<QListWidget>("ListBox4");
    const QPoint first = results->visualItemRect(results->item(0)).center();
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, first);
    QVERIFY(!w.shown("ListBox4"));
    QCOMPARE(w.items("ListBox4").size(), 0);
    w.click("FRCBtn");
    QVERIFY(!w.shown("FRPanel"));
}

void WorkspaceTest::searchButtonsStayWhenResultsAppear() {
    Workspace w;
    w.writeCoding({"    5   17A", "   60   70A", "   80   90B"}, {"A|2", "B|1"});
    w.openFile("int1.mp3");
    const std::vector<const char*> buttons = {"FRBtn", "NextBtn", "AllBtn", "RepBtn", "FRCBtn"};
    auto positions = [&] {
        QCoreApplication::processEvents(); // lay out what was shown or hidden
        std::vector<QRect> out;
        for (const char* b : buttons) {
            QWidget* button = w.get<QWidget>(b);
            out.emplace_back(button->mapTo(w.ws.get(), QPoint(0, 0)), button->size());
        }
        return out;
    };
    for (const char* mode : {"searchB", "substitB"}) {
        w.click(mode);
        w.clickList("holmc", "A");
        w.clickList("holmc", "B");
        const auto before = positions();
        QVERIFY(!w.shown("ListBox4"));
        w.click("FRBtn");
        QVERIFY(w.shown("ListBox4"));
        QCOMPARE(positions(), before);
        w.get<gui::SearchPanel>("FRPanel")->ListBox4DblClick(); // the list goes again
        QVERIFY(!w.shown("ListBox4"));
        QCOMPARE(positions(), before);
    }
}

void WorkspaceTest::substituteSingleAndAll() {
    Workspace w;
    w.writeCoding({"    5   17A", "   35   50AB", "   35   50B", "   60   70B", "   80   90B"},
                  {"A|1", "AB|1", "B|3"});
    w.openFile("int1.mp3");
    w.click("substitB");
    QCOMPARE(w.f.ctx.modeNumber(), 502);
    QVERIFY(w.shown("LabREdit"));
    QVERIFY(w.shown("RepBtn"));
    w.clickList("holmc", "B");
    // a replacement is needed
    w.click("NextBtn");
    QCOMPARE(w.messages(), std::vector<std::string>{"Ersatz fehlt – Code auswählen/schreiben!"});
    w.clickList("holmc", "A");
    QCOMPARE(w.text("LabFEdit"), QString("B"));
    QCOMPARE(w.text("LabREdit"), QString("A"));
    // "OK" does nothing until a match is found
    w.click("RepBtn");
    QCOMPARE(w.read("int1.aco"),
             crlf({"    5   17A", "   35   50AB", "   35   50B", "   60   70B", "   80   90B"}));
    w.click("NextBtn");
    QCOMPARE(w.text("RepEdit"), QString("   35   50   B"));
    QVERIFY(w.ws->repArmed());
    // single replacement: the B of 35-50, not the AB beside it
    w.click("RepBtn");
    QVERIFY(!w.ws->repArmed());
    QCOMPARE(w.read("int1.aco"),
             crlf({"    5   17A", "   35   50A", "   35   50AB", "   60   70B", "   80   90B"}));
    QCOMPARE(w.read("P.amc"), crlf({"A|2", "AB|1", "B|2", "Z|1"}));
    QCOMPARE(w.items("holmc"), QStringList({"A", "AB", "B", "Z"}));

    // "Alle" then " NEIN ": a later "OK" replaces nothing
    w.click("AllBtn");
    QCOMPARE(w.f.ctx.modeNumber(), 502);
    QVERIFY(w.shown("MessYNC"));
    QCOMPARE(w.items("ListBox2"), QStringList({" Soll dieser Code wirklich ersetzt werden? "}));
    w.click("NoB");
    w.click("RepBtn");
    QCOMPARE(w.read("int1.aco"),
             crlf({"    5   17A", "   35   50A", "   35   50AB", "   60   70B", "   80   90B"}));
    // "Alle" then " JA ", "OK": every B
    w.click("AllBtn");
    w.click("YesB");
    QVERIFY(w.ws->repArmed());
    w.click("RepBtn");
    QCOMPARE(w.read("int1.aco"),
             crlf({"    5   17A", "   35   50A", "   35   50AB", "   60   70A", "   80   90A"}));
    QCOMPARE(w.read("P.amc"), crlf({"A|4", "AB|1", "Z|1"}));
    QVERIFY(!w.shown("RepBtn"));

    // a click on a position still deletes in substitute mode
    w.cgClick(0, 1);
    QCOMPARE(w.f.ctx.modeNumber(), 501);
    w.click("YesB");
    QCOMPARE(w.f.ctx.modeNumber(), 502);
    QCOMPARE(w.read("int1.aco"),
             crlf({"   35   50A", "   35   50AB", "   60   70A", "   80   90A"}));
    // search mode ends substitute mode
    w.click("searchB");
    QCOMPARE(w.f.ctx.modeNumber(), 0);
}

void WorkspaceTest::memoMarksAndMemoDialog() {
    Workspace w;
    w.writeCoding({"   35   50A", "   35   50B", "   35   60A", "   40   50A"}, {"A|3", "B|1"});
    writeFile(w.cod("P.ame"), crlf({"int1.mp3|a|   35|b|A|c|erste@  @zweite@",
                                    "int2.mp3|a|   40|b|A|c|andere Datei@"}));
    w.openFile("int1.mp3");
    QCOMPARE(w.column(0), QStringList({"X", " ", "X", " "}));

    int modeInDialog = -1;
    QString file, code, position, text;
    bool rg1Hidden = false;
    onNextModal([&](QWidget* dlg) {
        modeInDialog = w.f.ctx.modeNumber();
        file = child<QLineEdit>(dlg, "e_mtext")->text();
        code = child<QLineEdit>(dlg, "e_mcode")->text();
        position = child<QLineEdit>(dlg, "e_mfli")->text();
        text = child<QPlainTextEdit>(dlg, "m_memo")->toPlainText();
        rg1Hidden = !child<QWidget>(dlg, "RG1")->isVisible();
        child<QPlainTextEdit>(dlg, "m_memo")->setPlainText("neu");
        QTest::mouseClick(child<QPushButton>(dlg, "b_msave"), Qt::LeftButton);
    });
    w.cgClick(0, 0);
    QCOMPARE(modeInDialog, 200);
    QCOMPARE(file, QString("int1.mp3"));
    QCOMPARE(code, QString("A"));
    QCOMPARE(position, QString("   35"));
    QCOMPARE(text, QString("erste\n  \nzweite"));
    QVERIFY(rg1Hidden);
    QCOMPARE(w.f.ctx.modeNumber(), 0);
    QCOMPARE(w.read("P.ame"),
             crlf({"int1.mp3|a|   35|b|A|c|erste@  @zweite@",
                   "int2.mp3|a|   40|b|A|c|andere Datei@", "int1.mp3|a|   35|b|A|c|neu@"}));

    // a new memo for 40-50 B marks its row once the dialog closes
    onNextModal([&](QWidget* dlg) {
        text = child<QPlainTextEdit>(dlg, "m_memo")->toPlainText();
        child<QPlainTextEdit>(dlg, "m_memo")->setPlainText("zu 40");
        QTest::mouseClick(child<QPushButton>(dlg, "b_msave"), Qt::LeftButton);
    });
    w.cgClick(3, 0);
    QCOMPARE(text, QString(""));
    QCOMPARE(w.column(0), QStringList({"X", " ", "X", "X"}));
}

void WorkspaceTest::exports() {
    Workspace w;
    w.writeCoding({"    5   17A", "  120  150B"}, {"B|1", "A|1"});
    w.openFile("int1.mp3");
    auto* cg = w.get<gui::SegmentGrid>("CG");
    cg->CGRightClick(0, 0); // the memo column exports nothing
    QVERIFY(w.f.opened.empty());
    cg->CGRightClick(1, 3);
    QCOMPARE(w.f.opened.size(), size_t(1));
    QCOMPARE(readFile(w.f.opened[0]),
             crlf({"  von -   bis  Code: ", "    5 -    17  A", "  120 -   150  B"}));
    w.get<gui::CodingEntryPanel>("Codieren")->mcboxRightClick();
    QCOMPARE(readFile(w.f.opened.back()), crlf({"A", "B"}));
}

void WorkspaceTest::longCodesHaveTheirTextAsTooltip() {
    Workspace w;
    const std::string code = "Sehr langer Code, breiter als die Spalte des Rasters ist";
    writeFile(w.cod("int1.aco"), crlf({"    5   17" + code, "   20   30A"}));
    w.openFile("int1.mp3");
    auto* cg = w.get<QTableWidget>("CG");
    QCOMPARE(cg->item(0, 3)->toolTip(), QString::fromStdString(code));
    QCOMPARE(cg->item(1, 3)->toolTip(), QString("A"));
    // after a save the new rows have theirs
    w.setText("evon", "1");
    w.setText("ebis", "2");
    w.setText("ecod1", "Neu");
    w.save();
    QCOMPARE(cg->item(0, 3)->toolTip(), QString("Neu"));
}

void WorkspaceTest::codeColumnPlaysTheSegment() {
    Workspace w;
    FakePlayer& p = w.playing({"  120  150A", "  200  200B"});
    p.sendTime(3000);
    w.click("PauseBtn");

    // the row 120 to 150 plays from 12.0 s and pauses when the bar reaches 150
    p.calls.clear();
    w.cgClick(0, 3);
    QCoreApplication::processEvents(); // the paused player's own report of the new time
    QVERIFY(w.ws->playToEnd());
    QCOMPARE(w.text("evon"), QString("120"));
    QCOMPARE(w.text("ebis"), QString("150"));
    QCOMPARE(p.calls, (std::vector<std::string>{"setTime:12000", "resume"}));
    auto* bar = w.get<gui::TrackBar>("ProgBar");
    QCOMPARE(bar->value(), 120);
    QCOMPARE(bar->selStart(), 120);
    QCOMPARE(bar->selEnd(), 150);
    p.sendTime(14900);
    QCOMPARE(p.state(), media::Player::Playing);
    p.sendTime(15050);
    QCOMPARE(p.state(), media::Player::Paused);
    QCOMPARE(w.text("ProgLabel1"), QString("150"));
    // after the end was reached, "Weiter" pauses again at once; then it plays on
    w.click("ResumeBtn");
    QCOMPARE(p.state(), media::Player::Paused);
    QVERIFY(!w.ws->playToEnd());
    w.click("ResumeBtn");
    QCOMPARE(p.state(), media::Player::Playing);
    p.sendTime(16000);
    QCOMPARE(p.state(), media::Player::Playing);

    // a segment of no length pauses at once
    w.cgClick(1, 3);
    QCOMPARE(p.state(), media::Player::Paused);

    // nothing playing yet (a fresh player): the recording starts, then jumps
    Workspace fresh;
    writeFile(fresh.cod("int1.aco"), crlf({"  120  150A"}));
    fresh.openFile("int1.mp3");
    fresh.cgClick(0, 3);
    QCOMPARE(fresh.fake->calls.back(), std::string("play"));
    fresh.fake->sendLength(83470);
    fresh.fake->sendTime(250);
    QCOMPARE(fresh.fake->calls.back(), std::string("setTime:12000"));
    fresh.fake->sendTime(12000);
    QCOMPARE(fresh.text("ProgLabel1"), QString("120"));
}

void WorkspaceTest::segmentEndIsDeterministic() {
    // libVLC takes a pause or resume a moment after the call: "Weiter" at the end of a
    // segment played from the code column pauses there every time
    Workspace w;
    writeFile(w.cod("int1.aco"), crlf({"  120  150A", "  300  330B"}));
    w.openFile("int1.mp3");
    FakePlayer& p = *w.fake;
    p.lagging = true;
    w.click("PlayBtn");
    p.sendLength(83470);
    for (int round = 1; round <= 3; ++round) {
        w.cgClick(0, 3);
        QCoreApplication::processEvents();
        QCOMPARE(p.state(), media::Player::Playing);
        p.sendTime(12000);
        p.sendTime(15040);
        QCoreApplication::processEvents();
        QCOMPARE(p.state(), media::Player::Paused);
        w.click("ResumeBtn");
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCOMPARE(p.state(), media::Player::Paused);
        QVERIFY(!w.ws->playToEnd());
    }
    // the next "Weiter" plays on
    w.click("ResumeBtn");
    QCoreApplication::processEvents();
    QCOMPARE(p.state(), media::Player::Playing);

    // a time event from before the jump (the end of the later segment) does not stop the
    // segment just clicked: playback starts and pauses at its own end
    Workspace s;
    FakePlayer& q = s.playing({"  120  150A", "  300  330B"});
    s.cgClick(1, 3);
    q.sendTime(30000);
    q.sendTime(33020);
    QCOMPARE(q.state(), media::Player::Paused);
    s.cgClick(0, 3);
    q.sendTime(33050); // late, from before the jump
    QCOMPARE(q.state(), media::Player::Playing);
    QCoreApplication::processEvents();
    q.sendTime(12100);
    QCOMPARE(s.text("ProgLabel1"), QString("121"));
    QCOMPARE(q.state(), media::Player::Playing);
    q.sendTime(15010);
    QCOMPARE(q.state(), media::Player::Paused);
}

void WorkspaceTest::loopAndTrackBar() {
    Workspace w;
    w.openFile("int1.mp3");
    FakePlayer& p = *w.fake;
    w.click("PlayBtn");
    p.sendLength(60000);
    // "Loop" needs both positions
    w.click("LoopBtn");
    w.setText("evon", "x1");
    w.click("LoopBtn");
    w.setText("ebis", "40");
    w.click("LoopBtn");
    QCOMPARE(w.messages(),
             (std::vector<std::string>{
                 "Der Anfang des Segments (\"von\") fehlt:\rzuerst \"Pos. 1\" drücken oder \"von\" "
                 "eintragen.",
                 "Das Ende des Segments (\"bis\") fehlt:\rzuerst \"Pos. 2\" drücken oder \"bis\" "
                 "eintragen.",
                 "\"x1\" is an invalid integer"}));
    QCOMPARE(w.f.ui.messages[0].kind, MessageKind::Warning);
    QCOMPARE(w.f.ui.messages[1].kind, MessageKind::Warning);
    QCOMPARE(w.f.ui.messages[2].kind, MessageKind::Error);
    // typed by hand: the loop plays 2.0 s to 4.0 s
    w.setText("evon", "20");
    w.click("PauseBtn");
    p.calls.clear();
    w.click("LoopBtn");
    QCoreApplication::processEvents();
    QCOMPARE(p.calls, (std::vector<std::string>{"setTime:2000", "resume"}));
    p.sendTime(3000);
    QCOMPARE(p.state(), media::Player::Playing);
    p.sendTime(4010);
    QCOMPARE(p.state(), media::Player::Paused);
    // "Pause" and "Play" switch the loop off
    w.click("LoopBtn");
    w.click("PauseBtn");
    QVERIFY(!w.ws->playToEnd());

    // dragging: the bar stays where the mouse holds it until release
    w.click("ResumeBtn");
    auto* bar = w.get<gui::TrackBar>("ProgBar");
    p.sendTime(5000);
    QCOMPARE(bar->value(), 50);
    const QPoint at(bar->width() * 3 / 4, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    const int dragged = bar->value();
    QVERIFY(dragged > 350);
    p.sendTime(5300);
    QCOMPARE(bar->value(), dragged);
    p.calls.clear();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    QCOMPARE(p.calls, std::vector<std::string>{"setTime:" + std::to_string(dragged * 100)});
    p.sendTime(5400);
    QCOMPARE(bar->value(), 54);
}

void WorkspaceTest::withoutLibVlc() {
    Workspace w;
    w.openFile("int1.mp3", false);
    // said once, clearly
    QCOMPARE(w.f.ui.messages.size(), size_t(1));
    QCOMPARE(w.f.ui.messages[0].kind, MessageKind::Warning);
    QVERIFY(w.f.ui.messages[0].text.find("libVLC ist nicht verfügbar") != std::string::npos);
    QVERIFY(w.f.ui.messages[0].text.find("cannot open shared object") != std::string::npos);
    QVERIFY(w.shown("PlaybackNote"));
    QVERIFY(!w.get<QPushButton>("PlayBtn")->isEnabled());
    QVERIFY(!w.get<QPushButton>("LoopBtn")->isEnabled());
    // coding still works with positions typed by hand
    w.click("Pos1Btn");
    QVERIFY(w.shown("Codieren"));
    QCOMPARE(w.text("evon"), QString(""));
    w.setText("evon", "10");
    w.setText("ebis", "20");
    w.setText("ecod1", "Hand");
    w.click("csaveBtn");
    QCOMPARE(w.read("int1.aco"), crlf({"   10   20Hand"}));
    QCOMPARE(w.f.ui.messages.size(), size_t(1));
}

void WorkspaceTest::transcriptByLines() {
    Workspace w;
    w.openFile("poet1.txt");
    QVERIFY(w.ws->isTranscript());
    QCOMPARE(w.playersMade, 0);
    auto* view = w.get<gui::TranscriptView>("Transcript");
    QVERIFY(view->isVisible());
    QCOMPARE(view->lineCount(), 5);
    QCOMPARE(view->document()->findBlockByNumber(4).text(), QString("Zeile fünf"));
    QVERIFY(!w.shown("PlayBtn"));
    QVERIFY(!w.shown("ProgBar"));
    QVERIFY(w.shown("Pos1Btn"));

    view->selectLines(2, 4);
    w.click("Pos1Btn");
    QCOMPARE(w.text("evon"), QString("2"));
    w.click("Pos2Btn");
    QCOMPARE(w.text("ebis"), QString("4"));
    view->selectLines(3, 3);
    w.click("CodeBtn");
    QCOMPARE(w.text("evon"), QString("3"));
    QCOMPARE(w.text("ebis"), QString("3"));
    view->selectLines(2, 5);
    w.click("CodeBtn");
    w.setText("ecod1", "Zeilen");
    w.click("csaveBtn");
    QCOMPARE(w.read("poet1.aco"), crlf({"    2    5Zeilen"}));
    // a click in the code column shows the coded lines
    view->highlightLines(0, -1);
    w.cgClick(0, 3);
    QCOMPARE(view->highlighted(), (std::pair{2, 5}));
    QCOMPARE(view->selectedLines(), (std::pair{2, 5}));
}

void WorkspaceTest::keyboardShortcuts() {
    Workspace w;
    w.openFile("int1.mp3");
    QVERIFY(w.get<QPushButton>("Pos1Btn")->toolTip().contains("(F6)"));
    QVERIFY(w.get<QPushButton>("Pos2Btn")->toolTip().contains("(F7)"));
    QVERIFY(w.get<QPushButton>("CodeBtn")->toolTip().contains("(F8)"));
    QVERIFY(w.get<QPushButton>("LoopBtn")->toolTip().contains("(F9)"));
    for (const char* b : {"PlayBtn", "PauseBtn", "ResumeBtn"})
        QVERIFY2(w.get<QPushButton>(b)->toolTip().contains("(F5)"), b);
    QVERIFY(w.get<QPushButton>("csaveBtn")->toolTip().contains("(Ctrl+S)"));
    w.ws->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.ws.get()));
    FakePlayer& p = *w.fake;
    QTest::keyClick(w.ws.get(), Qt::Key_F5);
    QCOMPARE(p.state(), media::Player::Playing);
    p.sendLength(10000);
    p.sendTime(4200);
    QTest::keyClick(w.ws.get(), Qt::Key_F5);
    QCOMPARE(p.state(), media::Player::Paused);
    QTest::keyClick(w.ws.get(), Qt::Key_F8);
    QVERIFY(w.shown("Codieren"));
    QTest::keyClick(w.ws.get(), Qt::Key_F6);
    QCOMPARE(w.text("evon"), QString("42"));
    QTest::keyClick(w.ws.get(), Qt::Key_F7);
    QCOMPARE(w.text("ebis"), QString("42"));
    p.calls.clear();
    QTest::keyClick(w.ws.get(), Qt::Key_F9);
    QCOMPARE(p.calls, (std::vector<std::string>{"setTime:4200", "resume"}));
    w.setText("ecod1", "Taste");
    QTest::keyClick(w.ws.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(w.read("int1.aco"), crlf({"   42   42Taste"}));
    // with no panel open Escape closes the workspace, as "Schließen" does
    QVERIFY(!w.shown("Codieren"));
    QTest::keyClick(w.ws.get(), Qt::Key_Escape);
    QVERIFY(!w.ws->isVisible());
}

void WorkspaceTest::staysOnASmallScreen() {
    // The offscreen screen (800x600) is smaller than the workspace with a recording open
    // needs, as a large scale factor makes a real one: the window stays inside the screen's
    // area and its buttons in view, the rest scrolls.
    gui::installScreenFit();
    Workspace w;
    w.openFile("int1.mp3");
    QVERIFY(w.shown("WorkArea"));
    QApplication::processEvents();
    const QRect area = w.ws->screen()->availableGeometry();
    QVERIFY2(area.contains(w.ws->geometry()),
             qPrintable(QString("%1x%2").arg(w.ws->width()).arg(w.ws->height())));
    for (const char* name : {"CancBtn", "HBtn1", "searchB", "substitB", "BtnTimeLine"}) {
        auto* b = w.get<QPushButton>(name);
        const QRect inWindow(b->mapTo(w.ws.get(), QPoint(0, 0)), b->size());
        QVERIFY2(w.ws->rect().contains(inWindow), name);
    }
    // the work area keeps the room its controls need: nothing is squeezed or cut off
    auto* work = w.get<QWidget>("WorkArea");
    QVERIFY(work->width() >= work->minimumSizeHint().width());
    QVERIFY(work->height() >= work->minimumSizeHint().height());
}

void WorkspaceTest::timeline() {
    Workspace w;
    writeFile(w.cod("int1.aco"), crlf({"    0    5A", "   10   20B", "   15   30B"}));
    w.openFile("int1.mp3");
    w.click("BtnTimeLine");
    QCOMPARE(w.messages(),
             std::vector<std::string>{" -- NICHTS GEFUNDEN -- Codekatalog erstellen"});
    QCOMPARE(w.f.ui.messages[0].kind, MessageKind::Warning);

    writeFile(w.cod("Themen.cco"), crlf({"B", "A", "C"}));
    w.click("BtnTimeLine");
    auto* sg1 = w.get<QTableWidget>("SG1");
    QVERIFY(sg1->isVisible());
    QVERIFY(!w.shown("CG"));
    QCOMPARE(sg1->horizontalHeaderItem(1)->text(), QString("Codekatalog"));
    QCOMPARE(sg1->item(0, 0)->text(), QString(" ZL "));
    QCOMPARE(sg1->item(0, 1)->text(), QString("Themen.cco"));
    QString title;
    int rows = -1;
    long long columns = -1;
    bool aMarkedAt0 = false, bUnion = false;
    onNextModal([&](QWidget* dlg) {
        title = dlg->windowTitle();
        auto* grid = child<gui::TimelineGrid>(dlg, "StringGrid1");
        rows = grid->marks().rowCount();
        columns = grid->marks().columnCount();
        aMarkedAt0 = grid->marks().marked(1, 0) && grid->marks().code(1) == "A";
        bUnion = grid->marks().ranges(0) == std::vector<coding::PositionRange>{{10, 30}};
        dlg->close();
    });
    w.sg1Click(0);
    QCOMPARE(title, QString("Zeitlinie"));
    QCOMPARE(rows, 3);
    QCOMPARE(columns, 31LL);
    QVERIFY(aMarkedAt0);
    QVERIFY(bUnion);
    // back to the coded segments
    QVERIFY(!sg1->isVisible());
    QVERIFY(w.shown("CG"));
    // a second click on "Zeitlinie" goes back without a timeline
    w.click("BtnTimeLine");
    QVERIFY(sg1->isVisible());
    w.click("BtnTimeLine");
    QVERIFY(!sg1->isVisible());
    QVERIFY(w.shown("CG"));

    // from the file list: the timeline of no coding lines, then the file list again
    Workspace fresh;
    writeFile(fresh.cod("Themen.cco"), crlf({"A"}));
    fresh.open();
    fresh.click("BtnTimeLine");
    onNextModal([&](QWidget* dlg) {
        columns = child<gui::TimelineGrid>(dlg, "StringGrid1")->marks().columnCount();
        dlg->close();
    });
    fresh.sg1Click(0);
    QCOMPARE(columns, 0LL);
    auto* list = fresh.get<QTableWidget>("SG1");
    QVERIFY(list->isVisible());
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QString("Textdatei"));
    QCOMPARE(list->item(0, 1)->text(), QString("int1.mp3"));
}

void WorkspaceTest::helpTexts() {
    Workspace w;
    w.open();
    w.click("HBtn1");
    w.sg1Click(0);
    w.click("HBtn1");
    w.click("Pos1Btn");
    w.click("HBtn1");
    const auto m = w.messages();
    QCOMPARE(m.size(), size_t(3));
    QVERIFY(m[0].rfind(" Eine Datei auswählen zum \r Codieren.", 0) == 0);
    QVERIFY(m[1].rfind(" Die Spalte \"M\" aktiviert beim Anklicken", 0) == 0);
    QVERIFY(m[2].rfind(" Zuordnen eines Codes zu einem Textsegment,", 0) == 0);
    // closing stops playback with the window
    w.click("PlayBtn");
    w.click("CancBtn");
    QVERIFY(!w.ws->isVisible());
    QVERIFY(w.fake->called("stop"));
}

QTEST_MAIN(WorkspaceTest)
#include "workspace_test.moc"
