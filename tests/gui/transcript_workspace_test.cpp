// A transcript with a time map in the coding workspace, offscreen with a fake player: the
// recording is loaded beside the transcript, a double click on a line plays from that line's
// start, the spoken line follows the player's time, and the lines are coded as always.
#include "fake_player.h"
#include "gui/coding/f_transimp.h"
#include "gui/coding/faudioan.h"
#include "gui/coding/transcript_view.h"
#include "project_p.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QtTest>

using namespace torva;
using namespace torva::test;

namespace {

// The project P over a recording and its imported transcript.
struct TimedTranscript : ProjectP {
    FakePlayer* fake = nullptr;
    std::unique_ptr<gui::faudioan> ws;

    TimedTranscript() : ProjectP({"int1.mp3", "int1.mp3.txt"}) {
        writeFile(f.tree.path() / "int1.mp3", std::string("ID3\0\0\0", 6));
        writeFile(f.tree.path() / "int1.mp3.txt",
                  crlf({"Anna: eins", "Anna: zwei", "Ben: drei", "ohne Zeit"}));
        writeFile(cod("int1.mp3.tmap"), crlf({"int1.mp3", "1;0;33", "2;42;79", "3;125;150"}));
        ws = std::make_unique<gui::faudioan>(f.ctx, [this] {
            auto p = std::make_unique<FakePlayer>();
            fake = p.get();
            return p;
        });
        ws->show();
        auto* sg1 = child<QTableWidget>(ws.get(), "SG1");
        for (int r = 0; r < sg1->rowCount(); ++r)
            if (sg1->item(r, 1)->text() == "int1.mp3.txt")
                clickGridCell(sg1, r, 1);
    }
    gui::TranscriptView* view() const { return child<gui::TranscriptView>(ws.get(), "Transcript"); }
    void doubleClickLine(int line) {
        auto* v = view();
        const QRect r = v->cursorRect(QTextCursor(v->document()->findBlockByNumber(line - 1)));
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center() + QPoint(4, 0));
    }
    std::vector<std::string> seeks() const {
        std::vector<std::string> out;
        for (const auto& c : fake->calls)
            if (c.rfind("setTime:", 0) == 0 || c == "play")
                out.push_back(c);
        return out;
    }
};

} // namespace

class TranscriptWorkspaceTest : public QObject {
    Q_OBJECT
private slots:
    void doubleClickPlaysFromTheLinesStart();
    void spokenLineFollowsThePlayer();
    void linesAreCodedAsBefore();
    void transcriptWithoutTimeMapHasNoPlayer();
    void importDialogTakesANameInTheResultDirectory();
};

void TranscriptWorkspaceTest::doubleClickPlaysFromTheLinesStart() {
    TimedTranscript t;
    QVERIFY(t.ws->isTranscript());
    QVERIFY(t.fake);
    QVERIFY(t.view()->isVisible());
    QVERIFY(child<QPushButton>(t.ws.get(), "PlayBtn")->isVisible());
    // Nothing plays yet: the recording is started, then sent to the line's start.
    t.doubleClickLine(2);
    QCOMPARE(t.fake->played.endsWith("int1.mp3"), true);
    t.fake->sendTime(0);
    QCOMPARE(t.seeks(), (std::vector<std::string>{"play", "setTime:4200"}));
    QCOMPARE(t.view()->spokenLine(), 2);
    // While it plays, another line jumps there at once.
    t.fake->sendTime(4200);
    t.doubleClickLine(3);
    QCOMPARE(t.seeks().back(), std::string("setTime:12500"));
    // A line without a time plays nothing.
    const auto before = t.fake->calls.size();
    t.doubleClickLine(4);
    QCOMPARE(t.fake->calls.size(), before);
}

void TranscriptWorkspaceTest::spokenLineFollowsThePlayer() {
    TimedTranscript t;
    QTest::mouseClick(child<QPushButton>(t.ws.get(), "PlayBtn"), Qt::LeftButton);
    const std::pair<qint64, int> steps[] = {{1000, 1}, {3300, 1},  {3900, 0}, {4200, 2},
                                            {7999, 2}, {12600, 3}, {20000, 0}};
    for (const auto& [ms, line] : steps) {
        t.fake->sendTime(ms);
        QCOMPARE(t.view()->spokenLine(), line);
    }
}

void TranscriptWorkspaceTest::linesAreCodedAsBefore() {
    TimedTranscript t;
    QTest::mouseClick(child<QPushButton>(t.ws.get(), "PlayBtn"), Qt::LeftButton);
    t.fake->sendLength(33400);
    t.fake->sendTime(1000);
    // The recording's position events leave the line fields alone.
    t.fake->sendPosition();
    QCOMPARE(child<QLineEdit>(t.ws.get(), "ebis")->text(), QString(""));
    // Lines are marked while the recording plays, by lines, not by time.
    t.view()->selectLines(1, 2);
    QTest::mouseClick(child<QPushButton>(t.ws.get(), "CodeBtn"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(t.ws.get(), "evon")->text(), QString("1"));
    QCOMPARE(child<QLineEdit>(t.ws.get(), "ebis")->text(), QString("2"));
    child<QLineEdit>(t.ws.get(), "ecod1")->setText("Gruss");
    QTest::mouseClick(child<QPushButton>(t.ws.get(), "csaveBtn"), Qt::LeftButton);
    QCOMPARE(readFile(t.cod("int1.mp3.aco")), crlf({"    1    2Gruss"}));
    // A click in the code column shows the lines and lets the recording play on; "Loop" (F9)
    // has no times to loop over.
    const auto calls = t.fake->calls.size();
    clickGridCell(child<QTableWidget>(t.ws.get(), "CG"), 0, 3);
    QCOMPARE(t.view()->highlighted(), (std::pair{1, 2}));
    QVERIFY(!t.ws->playToEnd());
    QTest::keyClick(t.ws.get(), Qt::Key_F9);
    t.fake->sendTime(1300);
    QCOMPARE(t.fake->calls.size(), calls);
}

void TranscriptWorkspaceTest::transcriptWithoutTimeMapHasNoPlayer() {
    ProjectP p({"poet1.txt"});
    writeFile(p.f.tree.path() / "poet1.txt", crlf({"Zeile eins", "Zeile zwei"}));
    int made = 0;
    gui::faudioan ws(p.f.ctx, [&made] {
        ++made;
        return std::make_unique<FakePlayer>();
    });
    ws.show();
    clickGridCell(child<QTableWidget>(&ws, "SG1"), 0, 1);
    QVERIFY(ws.isTranscript());
    QCOMPARE(made, 0);
    QVERIFY(!child<QPushButton>(&ws, "PlayBtn")->isVisible());
}

void TranscriptWorkspaceTest::importDialogTakesANameInTheResultDirectory() {
    ProjectP p({"int1.mp3", "notiz.txt", "int2.ogg"});
    writeFile(p.f.tree.path() / "res" / "int2.vtt",
              "WEBVTT\n\n00:01.000 --> 00:02.000\n<v Anna>eins\n");
    gui::f_transimp d(p.f.ctx);
    d.show();
    auto* recordings = child<QComboBox>(&d, "cb_recording");
    QCOMPARE(recordings->count(), 2); // the recordings only
    recordings->setCurrentText("int2.ogg");
    QCOMPARE(child<QLineEdit>(&d, "e_name")->placeholderText(), QString("int2.ogg"));
    child<QLineEdit>(&d, "e_file")->setText("int2.vtt");
    QTest::mouseClick(child<QPushButton>(&d, "b_ok"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(readFile(p.f.tree.path() / "int2.ogg.txt"), crlf({"Anna: eins"}));
    QCOMPARE(readFile(p.cod("P.nam")), crlf({"int1.mp3", "notiz.txt", "int2.ogg", "int2.ogg.txt"}));
    QCOMPARE(readFile(p.cod("int2.aco")), crlf({"   10   20/$Anna"}));
}

QTEST_MAIN(TranscriptWorkspaceTest)
#include "transcript_workspace_test.moc"
