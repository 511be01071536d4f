// The waveform of a recording: the peaks of a generated 60-minute MP3 (written once per
// machine with FFmpeg's MP3 encoder) against only decoding it with the same libraries, the
// first minute's peaks, a reopen from the cache, the memory of a 2-hour recording's peaks,
// and one repaint of the waveform panel with a 2-hour recording and 5,000 coded segments.
#include "bench_support.h"
#include "gui/coding/waveform_panel.h"
#include "media/peaks.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

namespace {

using namespace torva;
using torva::bench::Clock;
using torva::bench::seconds;

constexpr int kMinutes = 60;

// The recording: pink noise whose loudness rises and falls like speech, 44.1 kHz stereo,
// 128 kbit/s; kept between runs (it takes a minute to encode).
const QString& recording() {
    static const QString path = [] {
        const QString dir = QDir::tempPath() + "/torva8-bench-waveform";
        QDir().mkpath(dir);
        const QString file = dir + QString("/recording-%1min.mp3").arg(kMinutes);
        if (!QFileInfo::exists(file)) {
            const QString part = file + ".part.mp3";
            const int rc = QProcess::execute(
                "ffmpeg", {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                           QString("anoisesrc=d=%1:c=pink:r=44100:a=0.4").arg(kMinutes * 60), "-af",
                           "volume='0.15+0.85*abs(sin(2*PI*t/3.7)*sin(2*PI*t/23))':eval=frame",
                           "-ac", "2", "-c:a", "libmp3lame", "-b:a", "128k", part});
            if (rc != 0 || !QFile::rename(part, file))
                std::abort();
        }
        return file;
    }();
    return path;
}

QApplication& app() {
    static int argc = 1;
    static char name[] = "torva8_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

// The floor: seconds to only decode the recording (the best of the runs so far).
double& floorSeconds() {
    static double best = 0;
    return best;
}

void DecodeFloor(benchmark::State& state) {
    const QString& file = recording();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const long long samples = media::decodeOnly(file);
        const double s = seconds(Clock::now() - t0);
        benchmark::DoNotOptimize(samples);
        if (samples <= 0)
            state.SkipWithError("the recording cannot be decoded");
        if (floorSeconds() == 0 || s < floorSeconds())
            floorSeconds() = s;
    }
    state.counters["audio_min"] = kMinutes;
}

void Peaks(benchmark::State& state) {
    const QString& file = recording();
    if (floorSeconds() == 0) {
        const auto t0 = Clock::now();
        media::decodeOnly(file);
        floorSeconds() = seconds(Clock::now() - t0);
    }
    double best = 0, firstMinute = 0;
    std::size_t count = 0, bytes = 0;
    for (auto _ : state) {
        std::vector<media::Peak> all;
        double first = 0;
        const auto t0 = Clock::now();
        auto error = media::decodePeaks(file, [&](std::vector<media::Peak>&& piece) {
            all.insert(all.end(), piece.begin(), piece.end());
            if (first == 0 && all.size() >= 60 * media::PeaksPerSecond)
                first = seconds(Clock::now() - t0);
            return true;
        });
        const double s = seconds(Clock::now() - t0);
        if (error)
            state.SkipWithError(error->toStdString().c_str());
        if (best == 0 || s < best) {
            best = s;
            firstMinute = first;
        }
        count = all.size();
        bytes = all.capacity() * sizeof(media::Peak);
    }
    state.counters["peaks"] = static_cast<double>(count);
    state.counters["vs_floor"] = best / floorSeconds();
    state.counters["first_min_s"] = firstMinute;
    // A 2-hour recording holds twice the peaks; while it is read the worker keeps a copy for
    // the cache beside the panel's.
    state.counters["mem_2h_MB"] = 2.0 * 2.0 * static_cast<double>(bytes) / 1e6;
}

void CachedReopen(benchmark::State& state) {
    app();
    const QString& file = recording();
    media::PeakLoader loader;
    auto waitLoaded = [&] {
        QEventLoop loop;
        QObject::connect(&loader, &media::PeakLoader::finished, &loop, &QEventLoop::quit);
        loader.load(file);
        loop.exec();
    };
    // The first reading fills the cache.
    if (!media::readPeakCache(file))
        waitLoaded();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        waitLoaded();
        state.SetIterationTime(seconds(Clock::now() - t0));
    }
    state.counters["peaks"] = static_cast<double>(loader.peaks().size());
}

void Paint(benchmark::State& state) {
    app();
    constexpr qint64 kTenths = 2 * 3600 * 10;
    std::mt19937 rng(25);
    std::vector<media::Peak> peaks(static_cast<std::size_t>(kTenths * 10));
    for (media::Peak& p : peaks) {
        const auto a = static_cast<std::int16_t>(rng() % 30000);
        p = {static_cast<std::int16_t>(-a), a};
    }
    std::vector<coding::SegmentRow> rows;
    for (int i = 0; i < 5000; ++i) {
        const long long from = static_cast<long long>(rng() % (kTenths - 300));
        const long long to = from + 20 + static_cast<long long>(rng() % 280);
        rows.push_back(
            {" ", std::to_string(from), std::to_string(to), "Code" + std::to_string(rng() % 60)});
    }
    gui::WaveformPanel panel;
    panel.resize(1100, 400);
    panel.setPeaks(std::move(peaks), kTenths);
    panel.showSegments(rows);
    panel.showPosition(kTenths / 3, 1000, 2000, false);
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        panel.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}

} // namespace

BENCHMARK(DecodeFloor)->Name("Waveform/DecodeFloor")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Peaks)->Name("Waveform/Peaks")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(CachedReopen)
    ->Name("Waveform/CachedReopen")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(Paint)->Name("Waveform/Paint2h5000")->Unit(benchmark::kMillisecond);
