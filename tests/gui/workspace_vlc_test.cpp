// The coding workspace with the real libVLC player on a generated recording (headless): a
// click in the code column always starts the segment and pauses at its end, "Weiter" there
// stays at the end every time, and a click on an earlier segment after a later one plays it.
#include "core/coding/workspace.h"
#include "gui/coding/faudioan.h"
#include "media/vlc_player.h"
#include "project_p.h"
#include "tone_wav.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace torva;
using namespace torva::test;

namespace {

struct VlcWorkspace : ProjectP {
    std::unique_ptr<gui::faudioan> ws;
    VlcWorkspace() : ProjectP({"tone.wav"}) {
        writeTone(f.tree.path() / "tone.wav", 6);
        // 0.5 s to 1.0 s and 3.0 s to 3.5 s
        writeFile(cod("tone.aco"), crlf({"    5   10A", "   30   35B"}));
        ws = std::make_unique<gui::faudioan>(f.ctx, [] {
            return std::make_unique<media::VlcPlayer>(
                QStringList{"--aout=dummy", "--vout=dummy", "--file-caching=100"});
        });
        ws->show();
        clickGridCell(child<QTableWidget>(ws.get(), "SG1"), 0, 1);
    }
    // A click in the code column of a segment.
    void play(int row) const { clickGridCell(child<QTableWidget>(ws.get(), "CG"), row, 3); }
    media::Player& player() const { return *ws->player(); }
    int at() const { return static_cast<int>(player().time() / 100); }
};

} // namespace

class WorkspaceVlcTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void segmentEndAndWeiter();
    void earlierSegmentAfterALaterOne();

private:
    TempDir runtime_;
};

void WorkspaceVlcTest::initTestCase() {
    privateRuntimeDir(runtime_.path());
    quietNativeWindowMessages();
}

void WorkspaceVlcTest::segmentEndAndWeiter() {
    VlcWorkspace w;
    QVERIFY2(w.player().available(), qPrintable(w.player().unavailableReason()));
    for (int round = 1; round <= 3; ++round) {
        w.play(0);
        QTRY_COMPARE_WITH_TIMEOUT(w.player().state(), media::Player::Playing, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(w.player().state(), media::Player::Paused, 5000);
        QVERIFY2(w.at() >= 10 && w.at() <= 18, qPrintable(QString::number(w.at())));
        // "Weiter" once the end was reached stays there
        QTest::mouseClick(child<QPushButton>(w.ws.get(), "ResumeBtn"), Qt::LeftButton);
        QTest::qWait(500);
        QCOMPARE(w.player().state(), media::Player::Paused);
        QVERIFY2(w.at() <= 18, qPrintable(QString::number(w.at())));
    }
    // the next "Weiter" plays on past the segment
    QTest::mouseClick(child<QPushButton>(w.ws.get(), "ResumeBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.at() >= 20, 5000);
    QCOMPARE(w.player().state(), media::Player::Playing);
    w.player().stop();
}

void WorkspaceVlcTest::earlierSegmentAfterALaterOne() {
    VlcWorkspace w;
    QVERIFY(w.player().available());
    for (int round = 1; round <= 3; ++round) {
        w.play(1);
        QTRY_COMPARE_WITH_TIMEOUT(w.player().state(), media::Player::Playing, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(w.player().state(), media::Player::Paused, 5000);
        QVERIFY2(w.at() >= 35, qPrintable(QString::number(w.at())));
        // the earlier segment plays from its start to its end
        w.play(0);
        QTRY_COMPARE_WITH_TIMEOUT(w.player().state(), media::Player::Playing, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(w.player().state(), media::Player::Paused, 5000);
        QVERIFY2(w.at() >= 10 && w.at() <= 18, qPrintable(QString::number(w.at())));
    }
    w.player().stop();
}

QTEST_MAIN(WorkspaceVlcTest)
#include "workspace_vlc_test.moc"
