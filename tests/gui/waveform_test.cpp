// The waveform of a recording: peaks of a generated WAV where its loud part was written, the
// peak cache (a changed recording is read again, a damaged cache file is not used), a file
// that is no audio; and in the coding workspace offscreen (fake player): dragging marks the
// position fields as "Pos. 1" and "Pos. 2" do, a click jumps, a band picks its grid row, and
// a transcript shows no waveform.
#include "fake_player.h"
#include "gui/coding/coding_entry_panel.h"
#include "gui/coding/faudioan.h"
#include "gui/coding/waveform_panel.h"
#include "media/peaks.h"
#include "project_p.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

#include <cmath>
#include <cstdint>

using namespace torva;
using namespace torva::test;

namespace {

constexpr int kRate = 8000;

// A 16-bit stereo WAV of `seconds`, silent but for a 440 Hz sine of amplitude `amplitude`
// (of full scale) from `loudFrom` to `loudTo` seconds, the same in both channels.
std::string wav(int seconds, double loudFrom, double loudTo, double amplitude = 0.5) {
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * kRate);
    const std::uint32_t data = frames * 4;
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + data);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out += "data";
    u32(data);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double v =
            t >= loudFrom && t < loudTo ? amplitude * std::sin(2 * M_PI * 440 * t) : 0.0;
        const auto s = static_cast<std::int16_t>(std::lround(v * 32767));
        u16(static_cast<std::uint16_t>(s));
        u16(static_cast<std::uint16_t>(s));
    }
    return out;
}

// Every peak of the loader once it has finished (and the error it finished with).
struct Loaded {
    std::vector<media::Peak> peaks;
    QString error;
    int pieces = 0;
};
Loaded loadAll(const QString& path) {
    media::PeakLoader loader;
    QSignalSpy added(&loader, &media::PeakLoader::peaksAdded);
    QSignalSpy finished(&loader, &media::PeakLoader::finished);
    loader.load(path);
    if (!finished.wait(10000))
        qWarning("the loader did not finish");
    Loaded out{loader.peaks(), finished.isEmpty() ? "timeout" : finished[0][0].toString(),
               static_cast<int>(added.size())};
    return out;
}

// The loudest sample of peaks [first, last).
int loudest(const std::vector<media::Peak>& peaks, int first, int last) {
    int m = 0;
    for (int i = first; i < last; ++i)
        m = std::max({m, std::abs(int(peaks[std::size_t(i)].min)),
                      std::abs(int(peaks[std::size_t(i)].max))});
    return m;
}

// A private cache directory for every test.
struct Cache {
    TempDir dir;
    Cache() { qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(dir.str())); }
};

// The workspace on the project P with a generated recording, a transcript and a fake player.
struct Workspace : ProjectP {
    Cache cache;
    FakePlayer* fake = nullptr;
    std::unique_ptr<gui::faudioan> ws;

    Workspace() : ProjectP({"ton.wav", "poet1.txt"}) {
        writeFile(f.tree.path() / "ton.wav", wav(12, 3, 6));
        writeFile(f.tree.path() / "poet1.txt", crlf({"Zeile eins", "Zeile zwei"}));
    }
    void openFile(const std::string& name) {
        ws = std::make_unique<gui::faudioan>(f.ctx, [this] {
            auto p = std::make_unique<FakePlayer>();
            fake = p.get();
            return p;
        });
        ws->resize(1200, 760);
        ws->show();
        auto* sg1 = child<QTableWidget>(ws.get(), "SG1");
        for (int r = 0; r < sg1->rowCount(); ++r)
            if (sg1->item(r, 1)->text() == QString::fromStdString(name))
                clickGridCell(sg1, r, 1);
        QCoreApplication::processEvents();
    }
    gui::WaveformPanel* wave() const { return child<gui::WaveformPanel>(ws.get(), "Waveform"); }
    QString text(const char* name) const {
        if (auto* e = child<QLineEdit>(ws.get(), name))
            return e->text();
        return child<QLabel>(ws.get(), name)->text();
    }
    void drag(qint64 from, qint64 to) {
        gui::WaveformPanel* w = wave();
        const int y = w->height() / 3;
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(w->xOf(from), y));
        QMouseEvent move(QEvent::MouseMove, QPointF(w->xOf(to), y),
                         w->mapToGlobal(QPointF(w->xOf(to), y)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(w->xOf(to), y));
    }
};

} // namespace

class WaveformTest : public QObject {
    Q_OBJECT
private slots:
    void peaksWhereTheSoundIs();
    void cacheFollowsTheRecording();
    void noAudio();
    void dragMarksAsThePositionButtons();
    void clickJumpsAndBandPicksItsRow();
    void transcriptHasNoWaveform();
    void videoWithAndWithoutSound();
    void everyFormatGivesPeaks();
};

void WaveformTest::peaksWhereTheSoundIs() {
    Cache cache;
    const QString path = QString::fromStdString(cache.dir.str()) + "/ton.wav";
    // 12 s, loud from 5.0 to 7.0 s.
    writeFile(path.toStdString(), wav(12, 5, 7));
    const media::RecordingInfo info = media::probeRecording(path);
    QVERIFY(info.readable && info.audio && !info.pictures);
    QCOMPARE(info.lengthMs, qint64(12000));

    const Loaded l = loadAll(path);
    QCOMPARE(l.error, QString());
    QCOMPARE(l.peaks.size(), std::size_t(1200));
    // The picture grows in pieces while the file is read.
    QVERIFY(l.pieces >= 2);
    QCOMPARE(loudest(l.peaks, 0, 500), 0);
    QCOMPARE(loudest(l.peaks, 700, 1200), 0);
    // Both channels carry the sine at half of full scale: so does their mix.
    for (int i : {500, 550, 699}) {
        QVERIFY2(std::abs(l.peaks[std::size_t(i)].max - 16384) < 400,
                 qPrintable(QString::number(l.peaks[std::size_t(i)].max)));
        QVERIFY(std::abs(l.peaks[std::size_t(i)].min + 16384) < 400);
    }
}

void WaveformTest::cacheFollowsTheRecording() {
    Cache cache;
    const QString path = QString::fromStdString(cache.dir.str()) + "/ton.wav";
    writeFile(path.toStdString(), wav(4, 1, 2));
    QVERIFY(!media::readPeakCache(path));
    const Loaded first = loadAll(path);
    QCOMPARE(first.peaks.size(), std::size_t(400));
    const auto cached = media::readPeakCache(path);
    QVERIFY(cached && *cached == first.peaks);
    QVERIFY(media::peakCacheFile(path).startsWith(QString::fromStdString(cache.dir.str())));

    // The same size, other sound, another time: read again, and the cache follows.
    writeFile(path.toStdString(), wav(4, 2, 3));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(
        f.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
    f.close();
    QVERIFY(!media::readPeakCache(path));
    const Loaded again = loadAll(path);
    QCOMPARE(loudest(again.peaks, 100, 200), 0);
    QVERIFY(loudest(again.peaks, 200, 300) > 15000);
    QVERIFY(media::readPeakCache(path) == again.peaks);

    // A cache file cut short is not used, and is written anew.
    QFile c(media::peakCacheFile(path));
    QVERIFY(c.open(QIODevice::ReadWrite));
    QVERIFY(c.resize(c.size() - 6));
    c.close();
    QVERIFY(!media::readPeakCache(path));
    QCOMPARE(loadAll(path).peaks, again.peaks);
    QVERIFY(media::readPeakCache(path) == again.peaks);
    // Garbage in its place neither.
    writeFile(media::peakCacheFile(path).toStdString(), std::string(64, 'x'));
    QVERIFY(!media::readPeakCache(path));
    QCOMPARE(loadAll(path).peaks, again.peaks);
}

void WaveformTest::noAudio() {
    Cache cache;
    const std::string dir = cache.dir.str();
    writeFile(dir + "/notiz.mp3", "Dies ist keine Aufnahme, nur ein Text.\r\n");
    writeFile(dir + "/leer.wav", "");
    for (const char* name : {"/notiz.mp3", "/leer.wav", "/fehlt.ogg"}) {
        const QString path = QString::fromStdString(dir) + name;
        QVERIFY(!media::probeRecording(path).readable);
        const Loaded l = loadAll(path);
        QVERIFY2(!l.error.isEmpty() && l.error != "timeout", name);
        QVERIFY(l.peaks.empty());
        QVERIFY(!media::readPeakCache(path));
    }

    // In the workspace: no waveform, a line under the player, no message box.
    Workspace w;
    writeFile(w.f.tree.path() / "ton.wav", "Dies ist keine Aufnahme, nur ein Text.\r\n");
    w.openFile("ton.wav");
    QVERIFY(!w.wave()->isVisible());
    QVERIFY(child<QWidget>(w.ws.get(), "MediaPlayer")->isVisible());
    QVERIFY(w.text("PlaybackNote").startsWith("Keine Wellenform: die Aufnahme ist nicht lesbar ("));
    QVERIFY(w.messages().empty());
}

void WaveformTest::dragMarksAsThePositionButtons() {
    Workspace w;
    w.openFile("ton.wav");
    gui::WaveformPanel* wave = w.wave();
    // A recording without pictures: the waveform takes the player area, and the length is
    // there before playback.
    QVERIFY(wave->isVisible());
    QVERIFY(!child<QWidget>(w.ws.get(), "MediaPlayer")->isVisible());
    QCOMPARE(w.text("ProgLabel2"), QString("120"));
    QCOMPARE(w.text("TimeLabel"), QString("00:00.0 / 00:12.0"));
    QTRY_VERIFY(wave->peaksComplete());
    QCOMPARE(wave->peakCount(), 1200);
    QCOMPARE(wave->length(), qint64(120));

    // Either way across: start and end in tenths, the coding entry open.
    struct Case {
        qint64 press, release;
    };
    for (const Case c : {Case{30, 75}, Case{75, 30}}) {
        w.drag(c.press, c.release);
        QVERIFY(child<QWidget>(w.ws.get(), "Codieren")->isVisible());
        QCOMPARE(w.text("evon"), QString("30"));
        QCOMPARE(w.text("ebis"), QString("75"));
    }
    // While the recording plays nothing is marked, as with "Pos. 1".
    w.fake->currentState = media::Player::Playing;
    w.drag(10, 20);
    QCOMPARE(w.text("evon"), QString("30"));
    QCOMPARE(w.text("ebis"), QString("75"));
    w.fake->currentState = media::Player::Paused;

    // "Pos. 1" later than the dragged end: the save refuses the end before the start.
    w.fake->sendTime(9000);
    QTest::mouseClick(child<QPushButton>(w.ws.get(), "Pos1Btn"), Qt::LeftButton);
    QCOMPARE(w.text("evon"), QString("90"));
    child<QLineEdit>(w.ws.get(), "ecod1")->setText("Ton");
    child<gui::CodingEntryPanel>(w.ws.get(), "Codieren")->csaveBtnClick();
    QCOMPARE(
        w.messages(),
        std::vector<std::string>{
            "Das Ende (bis) liegt vor dem Anfang (von):\rdas Segment wird nicht gespeichert."});
    QVERIFY(!std::filesystem::exists(w.cod("ton.aco")));

    // Dragged anew, the segment is saved as typed by "Pos. 1" and "Pos. 2", and gets its band.
    w.drag(30, 75);
    child<gui::CodingEntryPanel>(w.ws.get(), "Codieren")->csaveBtnClick();
    QCOMPARE(readFile(w.cod("ton.aco")), crlf({"   30   75Ton"}));
    QVERIFY(!wave->bandRect(0).isEmpty());
}

void WaveformTest::clickJumpsAndBandPicksItsRow() {
    Workspace w;
    writeFile(w.cod("ton.aco"), crlf({"    0  120/männlich", "   10   40A", "   50   60B"}));
    w.openFile("ton.wav");
    gui::WaveformPanel* wave = w.wave();
    auto* cg = child<QTableWidget>(w.ws.get(), "CG");
    QCOMPARE(cg->rowCount(), 3);
    for (int row : {2, 1, 0}) {
        const QRect band = wave->bandRect(row);
        QVERIFY(!band.isEmpty());
        QTest::mouseClick(wave, Qt::LeftButton, {}, band.center());
        QCOMPARE(cg->currentRow(), row);
    }
    // The tooltip of a band names the segment's codes and positions.
    const QPoint at = wave->bandRect(1).center();
    QHelpEvent help(QEvent::ToolTip, at, wave->mapToGlobal(at));
    QCoreApplication::sendEvent(wave, &help);
    QCOMPARE(QToolTip::text(), QString("A\nvon 10 bis 40  (00:01.0 – 00:04.0)"));
    // Overlapping segments lie in lanes of their own.
    QVERIFY(wave->bandRect(0).top() != wave->bandRect(1).top());
    QCOMPARE(wave->bandRect(1).top(), wave->bandRect(2).top());

    // A click on the waveform moves playback there.
    QTest::mouseClick(child<QPushButton>(w.ws.get(), "PlayBtn"), Qt::LeftButton);
    w.fake->currentState = media::Player::Paused;
    QTest::mouseClick(wave, Qt::LeftButton, {}, QPoint(wave->xOf(85), wave->height() / 3));
    QVERIFY(w.fake->called("setTime:8500"));
    QTRY_COMPARE(w.text("ProgLabel1"), QString("85"));

    // Ctrl+wheel zooms in, down to ten seconds on the width; the wheel scrolls.
    for (int i = 0; i < 30; ++i) {
        QWheelEvent in(QPointF(wave->xOf(60), 20), wave->mapToGlobal(QPointF(wave->xOf(60), 20)),
                       {}, QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                       false);
        QCoreApplication::sendEvent(wave, &in);
    }
    QCOMPARE(wave->viewSpan(), qint64(100));
    // The time axis is the track bar's, also when the player finds another length.
    w.fake->sendLength(15000);
    QCOMPARE(wave->length(), qint64(150));
    w.fake->sendLength(12000);
    QCOMPARE(wave->length(), qint64(120));
    // While playing the view follows the cursor.
    w.fake->currentState = media::Player::Playing;
    w.fake->sendTime(11500);
    QCOMPARE(wave->viewStart(), qint64(20));
    w.fake->sendTime(1000);
    QCOMPARE(wave->viewStart(), qint64(0));
    w.fake->currentState = media::Player::Paused;
    QWheelEvent down(QPointF(50, 20), wave->mapToGlobal(QPointF(50, 20)), {}, QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    const qint64 start = wave->viewStart();
    QCoreApplication::sendEvent(wave, &down);
    QVERIFY(wave->viewStart() > start);
}

void WaveformTest::transcriptHasNoWaveform() {
    Workspace w;
    w.openFile("poet1.txt");
    QVERIFY(w.ws->isTranscript());
    QVERIFY(!w.wave()->isVisible());
    QVERIFY(child<QWidget>(w.ws.get(), "Transcript")->isVisible());
}

void WaveformTest::videoWithAndWithoutSound() {
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg makes the test videos");
    Workspace w;
    writeFile(w.cod("P.nam"), crlf({"film.mp4", "stumm.mp4"}));
    const QString dir = QString::fromStdString(w.f.tree.str());
    auto make = [&](const QString& name, bool sound) {
        QStringList args{
            "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=d=2:s=160x90:r=10"};
        if (sound)
            args << "-f"
                 << "lavfi"
                 << "-i"
                 << "sine=f=300:d=2";
        args << "-c:v"
             << "mpeg4";
        if (sound)
            args << "-c:a"
                 << "aac";
        args << (dir + "/" + name);
        QCOMPARE(QProcess::execute(ffmpeg, args), 0);
    };
    make("film.mp4", true);
    make("stumm.mp4", false);

    // With sound: the waveform between the picture and the track bar.
    w.openFile("film.mp4");
    QVERIFY(child<QWidget>(w.ws.get(), "MediaPlayer")->isVisible());
    QVERIFY(w.wave()->isVisible());
    QVERIFY(w.wave()->height() <= 140);
    QCOMPARE(w.text("ProgLabel2"), QString("20"));
    w.ws.reset();

    // Without sound: the picture alone, as before, and nothing to say about it.
    w.openFile("stumm.mp4");
    QVERIFY(child<QWidget>(w.ws.get(), "MediaPlayer")->isVisible());
    QVERIFY(!w.wave()->isVisible());
    QVERIFY(!child<QWidget>(w.ws.get(), "PlaybackNote")->isVisible());
    QVERIFY(w.messages().empty());
}

void WaveformTest::everyFormatGivesPeaks() {
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg makes the test recordings");
    Cache cache;
    const QString dir = QString::fromStdString(cache.dir.str());
    // Two seconds, silent in the first, a tone in the second.
    const QString source = dir + "/ton.wav";
    writeFile(source.toStdString(), wav(2, 1, 2));
    for (const char* name : {"ton.mp3", "ton.ogg", "ton.flac", "ton.m4a", "ton.aac"}) {
        const QString path = dir + "/" + name;
        QCOMPARE(QProcess::execute(ffmpeg, {"-nostdin", "-loglevel", "error", "-i", source, path}),
                 0);
        const Loaded l = loadAll(path);
        QVERIFY2(l.error.isEmpty(), name);
        // Encoders pad a little at the start or the end (raw AAC keeps its 1024 priming samples).
        QVERIFY2(l.peaks.size() >= 195 && l.peaks.size() <= 230, name);
        QVERIFY2(loudest(l.peaks, 10, 80) < 1000, name);
        QVERIFY2(loudest(l.peaks, 130, 190) > 10000, name);
    }
}

QTEST_MAIN(WaveformTest)
#include "waveform_test.moc"
