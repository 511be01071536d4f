// The libVLC player really playing a short generated recording, headless (dummy audio and
// video output): length, time events, pause/resume, set time while paused, and the loop
// pause at a selection end as the workspace does it.
#include "gui_support.h"
#include "media/vlc_player.h"
#include "temp_tree.h"
#include "tone_wav.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace torva;

namespace {

QStringList headless() {
    return {"--aout=dummy", "--vout=dummy", "--file-caching=100"};
}

} // namespace

class MediaVlcTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void playsAndReportsLengthAndTime();
    void pauseResumeAndSetTimeWhilePaused();
    void loopPausesAtSelectionEnd();
    void demoRecordingsHaveTheirLength();
    void unavailableLibraryIsReported();

private:
    test::TempDir dir_;
    QString tone_;
};

void MediaVlcTest::initTestCase() {
    test::privateRuntimeDir(dir_.path());
    tone_ = QString::fromStdString((dir_.path() / "tone.wav").string());
    test::writeTone(tone_.toStdString(), 5);
}

void MediaVlcTest::playsAndReportsLengthAndTime() {
    media::VlcPlayer player(headless());
    QVERIFY2(player.available(), qPrintable(player.unavailableReason()));
    QSignalSpy opening(&player, &media::Player::opening);
    QSignalSpy length(&player, &media::Player::lengthChanged);
    QSignalSpy times(&player, &media::Player::timeChanged);
    QVERIFY(player.play(tone_));
    QTRY_VERIFY_WITH_TIMEOUT(!length.isEmpty(), 5000);
    QVERIFY(!opening.isEmpty());
    const qint64 ms = length.last().at(0).toLongLong();
    QVERIFY2(ms >= 4900 && ms <= 5100, qPrintable(QString::number(ms)));
    QCOMPARE(player.length() / 100, ms / 100); // 50 tenths
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), media::Player::Playing, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(times.count() >= 3, 5000);
    // time advances
    const qint64 first = times.first().at(0).toLongLong();
    const qint64 last = times.last().at(0).toLongLong();
    QVERIFY(last > first);
    player.stop();
    QVERIFY(player.state() != media::Player::Playing);
}

void MediaVlcTest::pauseResumeAndSetTimeWhilePaused() {
    media::VlcPlayer player(headless());
    QVERIFY(player.available());
    QSignalSpy times(&player, &media::Player::timeChanged);
    player.play(tone_);
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), media::Player::Playing, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!times.isEmpty(), 5000);
    player.resume(); // does nothing while playing
    QCOMPARE(player.state(), media::Player::Playing);
    player.pause();
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), media::Player::Paused, 5000);
    player.pause(); // does nothing while paused
    QCOMPARE(player.state(), media::Player::Paused);
    const qint64 pausedAt = player.time();
    QTest::qWait(600);
    QVERIFY(std::abs(player.time() - pausedAt) < 50); // halted

    // set time while paused: the player reports the new time itself
    times.clear();
    player.setTime(3000);
    QTRY_VERIFY_WITH_TIMEOUT(!times.isEmpty(), 2000);
    QCOMPARE(times.last().at(0).toLongLong(), qint64(3000));
    QCOMPARE(player.time() / 100, qint64(30));

    player.resume();
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), media::Player::Playing, 5000);
    times.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!times.isEmpty(), 3000);
    QVERIFY(times.last().at(0).toLongLong() >= 3000); // continues from the new place
    player.stop();
}

void MediaVlcTest::loopPausesAtSelectionEnd() {
    // What the workspace's Loop does: jump to the start, play, pause when the time reaches
    // the end of the selection (here 1.0 s to 2.0 s).
    media::VlcPlayer player(headless());
    QVERIFY(player.available());
    const qint64 endTenths = 20;
    bool loopOn = false;
    connect(&player, &media::Player::timeChanged, &player, [&](qint64 ms) {
        if (loopOn && ms / 100 >= endTenths)
            player.pause();
    });
    player.play(tone_);
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), media::Player::Playing, 5000);
    player.pause();
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), media::Player::Paused, 5000);
    player.setTime(1000);
    loopOn = true;
    player.resume();
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), media::Player::Playing, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), media::Player::Paused, 5000);
    const qint64 at = player.time() / 100;
    QVERIFY2(at >= endTenths && at <= endTenths + 8, qPrintable(QString::number(at)));
    player.stop();
}

void MediaVlcTest::demoRecordingsHaveTheirLength() {
    // The committed demo recordings decode (MP3 and Ogg Vorbis) with the installed plugins.
    const QString demo = QStringLiteral(TORVA8_DEMO);
    for (const char* name : {"interview1.mp3", "interview3.ogg"}) {
        const QString path = demo + "/" + name;
        if (!QFile::exists(path))
            QSKIP("demo recordings not present");
        media::VlcPlayer player(headless());
        QSignalSpy length(&player, &media::Player::lengthChanged);
        QVERIFY(player.play(path));
        QTRY_VERIFY_WITH_TIMEOUT(!length.isEmpty() && length.last().at(0).toLongLong() > 0, 5000);
        const qint64 tenths = length.last().at(0).toLongLong() / 100;
        QVERIFY2(tenths > 200 && tenths < 400, qPrintable(QString::number(tenths)));
        player.stop();
    }
}

void MediaVlcTest::unavailableLibraryIsReported() {
    qputenv("TORVA8_NO_VLC", "1");
    media::VlcPlayer player(headless());
    qunsetenv("TORVA8_NO_VLC");
    QVERIFY(!player.available());
    QVERIFY(!player.unavailableReason().isEmpty());
    QVERIFY(!player.play(tone_));
    player.pause();
    player.setTime(100);
    QCOMPARE(player.time(), qint64(-1));
}

QTEST_GUILESS_MAIN(MediaVlcTest)
#include "media_vlc_test.moc"
