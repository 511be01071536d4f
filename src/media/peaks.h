#pragma once
// The waveform of a recording: the smallest and largest sample of every hundredth of a second,
// all channels mixed to one, decoded with FFmpeg's libraries. A PeakLoader reads them on a
// worker thread and hands them over in pieces, so the picture grows while the file is read;
// finished peaks are kept in the user's cache directory, keyed by the file's path, size and
// modification time, and a second opening reads them from there.

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace torva::media {

inline constexpr int PeaksPerSecond = 100;

// One hundredth of a second, samples scaled to -32767..32767.
struct Peak {
    std::int16_t min = 0;
    std::int16_t max = 0;
    bool operator==(const Peak&) const = default;
};

// What the container says about a recording, read without decoding it.
struct RecordingInfo {
    bool readable = false; // FFmpeg could open it and found its streams
    bool audio = false;    // it has a sound track
    bool pictures = false; // it has a video track (a cover picture does not count)
    qint64 lengthMs = -1;  // -1 when the container does not say
    QString error;         // why it could not be read
};
RecordingInfo probeRecording(const QString& path);

// Decodes the sound track and hands the peaks over in pieces of about `pieceSize`; `piece`
// returns false to stop early. Returns the reason when the file cannot be decoded.
std::optional<QString> decodePeaks(const QString& path,
                                   const std::function<bool(std::vector<Peak>&&)>& piece,
                                   int pieceSize = 500);
// Only decodes the sound track with the same libraries (what the peaks cost at least);
// returns the number of decoded samples per channel, -1 when the file cannot be decoded.
long long decodeOnly(const QString& path);

// ---- The cache
// The cache file of a recording: in the cache directory (XDG_CACHE_HOME), named after its path.
QString peakCacheFile(const QString& recording);
// The cached peaks, when the cache file belongs to the recording as it is now and is whole.
std::optional<std::vector<Peak>> readPeakCache(const QString& recording);
// Writes the peaks for the recording as it is now; false when the cache cannot be written.
bool writePeakCache(const QString& recording, const std::vector<Peak>& peaks);

// Reads the peaks of one recording at a time on a worker thread; its signals arrive on the
// thread that owns the loader.
class PeakLoader : public QObject {
    Q_OBJECT
public:
    explicit PeakLoader(QObject* parent = nullptr);
    ~PeakLoader() override;

    // Starts reading (a load still running is stopped first).
    void load(const QString& path);
    // Stops reading; what arrived stays.
    void cancel();
    const std::vector<Peak>& peaks() const { return peaks_; }
    bool running() const { return running_; }

signals:
    // More peaks arrived; `count` is how many there are now.
    void peaksAdded(int count);
    // Reading ended: `error` is empty when the recording was read to its end.
    void finished(const QString& error);

private:
    void stopWorker();

    std::vector<Peak> peaks_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    // Pieces of an earlier load that arrive after a new one began are dropped.
    int generation_ = 0;
    bool running_ = false;
};

} // namespace torva::media
