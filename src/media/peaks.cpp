/*
 * Reads a recording through FFmpeg and reduces its sound to peaks: a low and a high int16 for each
 * 1/PeaksPerSecond slice of a mono mix. openFormat and AudioDecoder open the container and the
 * audio decoder. decodePeaks pulls frames, converts them to planar float where needed, mixes the
 * channels and hands the peaks out in pieces through a callback. The peaks are cached in a file
 * named after a hash of the path and checked against the recording's size and modification time.
 * PeakLoader runs the cache read or the decode on a worker thread and posts the pieces back to its
 * own thread; a generation counter drops results from loads that were cancelled.
 */
#include "media/peaks.h"

#include "core/app/strings_workspace.h"
#include "media/ffmpeg_log.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSaveFile>
#include <QStandardPaths>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace torva::media {
namespace {

// FFmpeg's reasons are English: the user reads one of ours.
QString avError(int code) {
    std::string_view reason = str::WaveformOtherError;
    // Codes with no case of their own fall back to WaveformOtherError.
    if (code == AVERROR(ENOENT) || code == AVERROR(EACCES) || code == AVERROR(EISDIR))
        reason = str::WaveformNoFile;
    else if (code == AVERROR_STREAM_NOT_FOUND || code == AVERROR_DECODER_NOT_FOUND)
        reason = str::WaveformNoSound;
    else if (code == AVERROR_INVALIDDATA || code == AVERROR_EOF || code == AVERROR(EINVAL))
        reason = str::WaveformBadData;
    else if (code == AVERROR(ENOMEM))
        reason = str::WaveformNoMemory;
    return QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
}

// Deleters for unique_ptr, so every early return in the code below frees the FFmpeg object it
// already holds.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwrFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;

// Opens the container and reads its streams' parameters. FFmpeg's own log stays silent: what
// fails is told to the user by the workspace.
std::optional<QString> openFormat(const QString& path, Format& out) {
    quietFfmpegLog();
    AVFormatContext* raw = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (const int rc = avformat_open_input(&raw, name.constData(), nullptr, nullptr); rc < 0)
        return avError(rc);
    // out takes ownership before stream info is read, so a failure there still closes the input.
    out.reset(raw);
    if (const int rc = avformat_find_stream_info(raw, nullptr); rc < 0)
        return avError(rc);
    return std::nullopt;
}

// The sound track of an open container, with its decoder.
class AudioDecoder {
public:
    std::optional<QString> open(const QString& path) {
        if (auto error = openFormat(path, format_))
            return error;
        const AVCodec* codec = nullptr;
        // av_find_best_stream returns the stream index or a negative error. When a stream is found
        // but has no decoder, the error reported is DECODER_NOT_FOUND.
        stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec)
            return avError(stream_ < 0 ? stream_ : AVERROR_DECODER_NOT_FOUND);
        codec_.reset(avcodec_alloc_context3(codec));
        if (!codec_)
            return avError(AVERROR(ENOMEM));
        avcodec_parameters_to_context(codec_.get(), format_->streams[stream_]->codecpar);
        if (const int rc = avcodec_open2(codec_.get(), codec, nullptr); rc < 0)
            return avError(rc);
        // Other tracks (the picture of a video) are not read apart from their packets.
        for (unsigned i = 0; i < format_->nb_streams; ++i)
            if (static_cast<int>(i) != stream_)
                format_->streams[i]->discard = AVDISCARD_ALL;
        packet_.reset(av_packet_alloc());
        frame_.reset(av_frame_alloc());
        return std::nullopt;
    }
    AVCodecContext* codec() const { return codec_.get(); }

    // The next decoded frame; nullptr at the end. Damaged packets are passed over, as a
    // player does.
    AVFrame* next() {
        for (;;) {
            // The frame is reused, so each returned frame is only valid until the next call.
            const int rc = avcodec_receive_frame(codec_.get(), frame_.get());
            if (rc == 0)
                return frame_.get();
            if (rc == AVERROR_EOF)
                return nullptr;
            // After the null packet has been sent, any result other than a frame ends decoding.
            if (flushed_)
                return nullptr;
            // Needs input.
            if (av_read_frame(format_.get(), packet_.get()) < 0) {
                flushed_ = true;
                avcodec_send_packet(codec_.get(), nullptr);
                continue;
            }
            // Packets of other streams are dropped. Errors from send_packet are not checked, so a
            // damaged packet is skipped.
            if (packet_->stream_index == stream_)
                avcodec_send_packet(codec_.get(), packet_.get());
            av_packet_unref(packet_.get());
        }
    }

private:
    Format format_;
    std::unique_ptr<AVCodecContext, CodecCloser> codec_;
    std::unique_ptr<AVPacket, PacketFreer> packet_;
    std::unique_ptr<AVFrame, FrameFreer> frame_;
    int stream_ = -1;
    bool flushed_ = false;
};

// The smallest and largest of n > 0 samples: four independent runs, so the comparisons do
// not wait for each other.
std::pair<float, float> extremes(const float* s, int n) {
    // Needs n > 0, since s[0] seeds all four lanes. Example with n = 10: two blocks of four cover
    // samples 0–7, and samples 8–9 go into lane 0.
    float lo[4] = {s[0], s[0], s[0], s[0]};
    float hi[4] = {s[0], s[0], s[0], s[0]};
    int i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k) {
            lo[k] = std::min(lo[k], s[i + k]);
            hi[k] = std::max(hi[k], s[i + k]);
        }
    for (; i < n; ++i) {
        lo[0] = std::min(lo[0], s[i]);
        hi[0] = std::max(hi[0], s[i]);
    }
    return {std::min(std::min(lo[0], lo[1]), std::min(lo[2], lo[3])),
            std::max(std::max(hi[0], hi[1]), std::max(hi[2], hi[3]))};
}

std::int16_t scaled(float v) {
    // Clamps to [-1, 1] and rounds v × 32767. Example: 0.5 gives 16383.5, which rounds to 16384;
    // -1 gives -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

// ---- The cache file: a header with the recording's size and time, then the peaks.
constexpr char kMagic[8] = {'T', 'V', '8', 'P', 'E', 'A', 'K', '1'};
// Written and read as raw bytes. The magic, size and mtimeMs must match the recording, and count
// gives the number of Peak records that follow.
struct CacheHeader {
    char magic[8];
    qint64 size;
    qint64 mtimeMs;
    qint64 count;
};

struct RecordingKey {
    qint64 size = -1;
    qint64 mtimeMs = 0;
};

// Returns nothing when the recording doesn't exist; readPeakCache and writePeakCache then do
// nothing.
std::optional<RecordingKey> keyOf(const QString& recording) {
    const QFileInfo fi(recording);
    if (!fi.exists())
        return std::nullopt;
    return RecordingKey{fi.size(), fi.lastModified().toMSecsSinceEpoch()};
}

} // namespace

RecordingInfo probeRecording(const QString& path) {
    RecordingInfo info;
    Format format;
    if (auto error = openFormat(path, format)) {
        info.error = *error;
        return info;
    }
    // readable only means the container opened. pictures counts video streams but not attached
    // cover pictures.
    info.readable = true;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* s = format->streams[i];
        if (s->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            info.audio = true;
        else if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
                 !(s->disposition & AV_DISPOSITION_ATTACHED_PIC))
            info.pictures = true;
    }
    if (format->duration > 0)
        info.lengthMs = format->duration / (AV_TIME_BASE / 1000);
    return info;
}

std::optional<QString> decodePeaks(const QString& path,
                                   const std::function<bool(std::vector<Peak>&&)>& piece,
                                   int pieceSize) {
    AudioDecoder decoder;
    if (auto error = decoder.open(path))
        return error;
    AVCodecContext* codec = decoder.codec();
    const int rate = codec->sample_rate;
    // With fewer samples per second than peaks per second, a slice could hold no sample, and
    // take() would flush without reading any.
    if (rate < PeaksPerSecond)
        return avError(AVERROR_INVALIDDATA);
    // Decoders of compressed sound mostly give planar floats; other sample formats are turned
    // into them by libswresample, the channels kept as they are.
    const int channels = std::max(1, codec->ch_layout.nb_channels);
    std::unique_ptr<SwrContext, SwrFreer> swr;
    // No conversion is needed when the data is planar float, or packed float in mono, which has
    // the same layout.
    if (codec->sample_fmt != AV_SAMPLE_FMT_FLTP &&
        !(codec->sample_fmt == AV_SAMPLE_FMT_FLT && channels == 1)) {
        SwrContext* raw = nullptr;
        if (const int rc =
                swr_alloc_set_opts2(&raw, &codec->ch_layout, AV_SAMPLE_FMT_FLTP, rate,
                                    &codec->ch_layout, codec->sample_fmt, rate, 0, nullptr);
            rc < 0)
            return avError(rc);
        swr.reset(raw);
        if (const int rc = swr_init(swr.get()); rc < 0)
            return avError(rc);
    }
    std::vector<std::vector<float>> planes(swr ? static_cast<std::size_t>(channels) : 0);
    std::vector<uint8_t*> planePtrs(planes.size());
    // The mono mix is the channels' mean; the sum is measured and scaled once per peak.
    std::vector<float> mixed;
    // min(sum) × (1/channels) is the minimum of the mean, so the mix is summed and divided only
    // once per peak.
    const float mean = 1.0f / static_cast<float>(channels);

    std::vector<Peak> out;
    out.reserve(static_cast<size_t>(pieceSize));
    long long sample = 0; // samples taken so far
    long long index = 0;  // the hundredth being filled
    long long boundary = static_cast<long long>(rate) / PeaksPerSecond;
    float lo = 0, hi = 0;
    bool any = false;
    auto flush = [&] {
        out.push_back({scaled(lo * mean), scaled(hi * mean)});
        lo = hi = 0;
        any = false;
        ++index;
        // Each boundary is computed from index, not by adding a step, so fractional slice widths
        // don't add up to an error. Example: rate 22050 with 300 peaks per second gives boundaries
        // 73, 147, 220.
        boundary = (index + 1) * rate / PeaksPerSecond;
    };
    auto take = [&](const float* s, int n) {
        int i = 0;
        while (i < n) {
            // part cuts the block at the next slice boundary, so one frame can fill and flush
            // several slices.
            const int part = static_cast<int>(std::min<long long>(n - i, boundary - sample));
            if (part > 0) {
                const auto [mn, mx] = extremes(s + i, part);
                if (!any) {
                    lo = mn;
                    hi = mx;
                    any = true;
                } else {
                    lo = std::min(lo, mn);
                    hi = std::max(hi, mx);
                }
                i += part;
                sample += part;
            }
            // A slice that ends exactly at the end of a block is flushed at once and not carried
            // into the next frame.
            if (sample >= boundary)
                flush();
        }
    };
    bool more = true;
    while (more) {
        AVFrame* frame = decoder.next();
        int n = 0;
        if (frame) {
            const float* const* in = reinterpret_cast<const float* const*>(frame->extended_data);
            n = frame->nb_samples;
            if (swr) {
                // swr_get_out_samples gives the most output this call can produce. The plane
                // buffers only grow, and n becomes the number of samples swr_convert actually
                // wrote.
                const int room = swr_get_out_samples(swr.get(), n);
                for (std::size_t c = 0; c < planes.size(); ++c) {
                    if (static_cast<int>(planes[c].size()) < room)
                        planes[c].resize(static_cast<std::size_t>(room));
                    planePtrs[c] = reinterpret_cast<uint8_t*>(planes[c].data());
                }
                n = swr_convert(swr.get(), planePtrs.data(), room,
                                const_cast<const uint8_t**>(frame->extended_data), n);
                in = reinterpret_cast<const float* const*>(planePtrs.data());
            }
            // A single channel is used directly; otherwise the channels are summed into mixed.
            const int present = std::min(channels, frame->ch_layout.nb_channels);
            if (n > 0 && present <= 1) {
                take(in[0], n);
            } else if (n > 0) {
                mixed.assign(in[0], in[0] + n);
                for (int c = 1; c < present; ++c)
                    for (int i = 0; i < n; ++i)
                        mixed[static_cast<std::size_t>(i)] += in[c][i];
                take(mixed.data(), n);
            }
        } else {
            more = false;
        }
        // At the end, a partly filled slice still becomes a peak.
        if (!more && any)
            flush();
        // A piece can be larger than pieceSize, since one frame can flush several slices. If the
        // callback returns false, decoding stops with no error.
        if (static_cast<int>(out.size()) >= pieceSize || (!more && !out.empty())) {
            if (!piece(std::move(out)))
                return std::nullopt;
            out.clear();
            out.reserve(static_cast<size_t>(pieceSize));
        }
    }
    return std::nullopt;
}

// Counts the decoded samples; -1 if the file or its audio can't be opened.
long long decodeOnly(const QString& path) {
    AudioDecoder decoder;
    if (decoder.open(path))
        return -1;
    long long samples = 0;
    while (AVFrame* frame = decoder.next())
        samples += frame->nb_samples;
    return samples;
}

// ---- The cache ------------------------------------------------------------------------------

QString peakCacheFile(const QString& recording) {
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/torva8/peaks";
    // The name is the hex SHA-1 of the absolute path, so the same path always maps to the same
    // cache file, and a moved recording gets a new one.
    const QByteArray id = QCryptographicHash::hash(QFileInfo(recording).absoluteFilePath().toUtf8(),
                                                   QCryptographicHash::Sha1)
                              .toHex();
    return dir + "/" + QString::fromLatin1(id) + ".peaks";
}

std::optional<std::vector<Peak>> readPeakCache(const QString& recording) {
    const auto key = keyOf(recording);
    if (!key)
        return std::nullopt;
    QFile file(peakCacheFile(recording));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    CacheHeader header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header)
        return std::nullopt;
    // A file of another version of the recording, or one cut short, is not used.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.size != key->size ||
        header.mtimeMs != key->mtimeMs || header.count < 0 ||
        file.size() !=
            static_cast<qint64>(sizeof header) + header.count * static_cast<qint64>(sizeof(Peak)))
        return std::nullopt;
    std::vector<Peak> peaks(static_cast<size_t>(header.count));
    const qint64 bytes = header.count * static_cast<qint64>(sizeof(Peak));
    if (file.read(reinterpret_cast<char*>(peaks.data()), bytes) != bytes)
        return std::nullopt;
    return peaks;
}

bool writePeakCache(const QString& recording, const std::vector<Peak>& peaks) {
    const auto key = keyOf(recording);
    if (!key)
        return false;
    const QString name = peakCacheFile(recording);
    // Creates the cache folder first; if that fails, nothing is written.
    if (!QDir().mkpath(QFileInfo(name).absolutePath()))
        return false;
    CacheHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.size = key->size;
    header.mtimeMs = key->mtimeMs;
    header.count = static_cast<qint64>(peaks.size());
    // QSaveFile writes to a temporary file, and commit() replaces the old cache only on success;
    // it returns false if a write failed.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(peaks.data()),
               static_cast<qint64>(peaks.size() * sizeof(Peak)));
    return file.commit();
}

// ---- The loader -----------------------------------------------------------------------------

PeakLoader::PeakLoader(QObject* parent) : QObject(parent) {}

PeakLoader::~PeakLoader() {
    stopWorker();
}

void PeakLoader::stopWorker() {
    // stop_ makes the running decode's piece callback return false, so join() doesn't wait for the
    // whole file.
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
    stop_ = false;
}

void PeakLoader::cancel() {
    stopWorker();
    // A new generation makes queued deliveries from the stopped worker drop themselves when they
    // arrive.
    ++generation_;
    running_ = false;
}

void PeakLoader::load(const QString& path) {
    // Only one worker runs at a time: any earlier load is stopped and invalidated first.
    cancel();
    peaks_.clear();
    running_ = true;
    const int generation = generation_;
    // Hands a piece to the loader's thread; pieces of an earlier load are dropped there.
    auto deliver = [this, generation](std::vector<Peak>&& piece) {
        // With this as context and a queued connection, the lambda runs on the loader's thread, so
        // peaks_ is only changed there.
        QMetaObject::invokeMethod(
            this,
            [this, generation, piece = std::move(piece)] {
                if (generation != generation_)
                    return;
                peaks_.insert(peaks_.end(), piece.begin(), piece.end());
                emit peaksAdded(static_cast<int>(peaks_.size()));
            },
            Qt::QueuedConnection);
    };
    auto end = [this, generation](const QString& error) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, error] {
                if (generation != generation_)
                    return;
                running_ = false;
                emit finished(error);
            },
            Qt::QueuedConnection);
    };
    worker_ = std::thread([this, path, deliver, end] {
        // A valid cache is delivered as one piece without decoding.
        if (auto cached = readPeakCache(path)) {
            deliver(std::move(*cached));
            end({});
            return;
        }
        std::vector<Peak> all;
        auto error = decodePeaks(path, [&](std::vector<Peak>&& piece) {
            if (stop_)
                return false;
            all.insert(all.end(), piece.begin(), piece.end());
            deliver(std::move(piece));
            return true;
        });
        // A stopped decode returns no error and has only part of the peaks, so it writes no cache
        // and sends no finished signal.
        if (stop_)
            return;
        if (!error)
            writePeakCache(path, all);
        // An empty string in finished means success.
        end(error.value_or(QString()));
    });
}

} // namespace torva::media
