/*
 * Reads SRT or WebVTT cues from text that is already in memory, using FFmpeg's demuxers. The text
 * is copied with zeroed padding behind it, probed by FFmpeg to pick the demuxer, and fed to that
 * demuxer through a custom AVIOContext whose read and seek callbacks walk a MemorySource over the
 * copy. Each packet that has a timestamp becomes one cue, with its start and end rescaled from the
 * stream's time base to milliseconds. The small deleters release the IO buffer and context, the
 * format context and the packet when their owners leave scope.
 */
#include "media/subtitle_reader.h"

#include "media/ffmpeg_log.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace torva::media {

namespace {

// The text handed to FFmpeg through a read callback, so nothing touches the disk again.
struct MemorySource {
    // data covers only the real text, not the padding behind it, and pos is the next byte to hand
    // out; both callbacks keep pos within 0..data.size().
    std::string_view data;
    std::size_t pos = 0;
};

// Hands out at most `size` bytes from pos, then AVERROR_EOF once nothing is left; a 10000-byte
// text read through the 4096-byte buffer comes as 4096, 4096, 1808 and then EOF.
int readPacket(void* opaque, uint8_t* buf, int size) {
    auto* src = static_cast<MemorySource*>(opaque);
    const std::size_t left = src->data.size() - src->pos;
    if (left == 0)
        return AVERROR_EOF;
    const std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(size));
    std::memcpy(buf, src->data.data() + src->pos, n);
    src->pos += n;
    return static_cast<int>(n);
}

// The AVSEEK_FORCE bit is masked off before the origin is compared, and AVSEEK_SIZE only asks for
// the length; a target outside 0..size returns -1 and leaves pos where it was, while a target
// equal to size is allowed and the next read gives EOF.
int64_t seekPacket(void* opaque, int64_t offset, int whence) {
    auto* src = static_cast<MemorySource*>(opaque);
    const auto size = static_cast<int64_t>(src->data.size());
    if (whence == AVSEEK_SIZE)
        return size;
    int64_t to = offset;
    if ((whence & ~AVSEEK_FORCE) == SEEK_CUR)
        to = static_cast<int64_t>(src->pos) + offset;
    else if ((whence & ~AVSEEK_FORCE) == SEEK_END)
        to = size + offset;
    if (to < 0 || to > size)
        return -1;
    src->pos = static_cast<std::size_t>(to);
    return to;
}

// The buffer is freed through io->buffer, the one the context currently holds, because
// avio_context_free releases only the context itself.
struct IoDeleter {
    void operator()(AVIOContext* io) const {
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

struct FormatDeleter {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};

struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// Rounds to the nearest millisecond; for example a pts of 90000 in a 1/90000 time base gives 1000.
long long toMs(int64_t ts, AVRational base) {
    return av_rescale_q(ts, base, AVRational{1, 1000});
}

} // namespace

std::optional<coding::SubtitleCues> readSubtitleCues(std::string_view utf8) {
    quietFfmpegLog();
    // The demuxers read the text to its end; it needs FFmpeg's padding behind it.
    std::string padded(utf8);
    // FFmpeg's probes expect AVPROBE_PADDING_SIZE zero bytes after the probed data.
    padded.append(AVPROBE_PADDING_SIZE, '\0');
    MemorySource src{std::string_view(padded.data(), utf8.size())};

    // Which of the two it is, by FFmpeg's own probes over the whole text.
    AVProbeData probe{};
    probe.filename = "";
    probe.buf = reinterpret_cast<unsigned char*>(padded.data());
    // Text longer than 1 MiB (1 << 20 bytes) is probed on its first MiB only.
    probe.buf_size = static_cast<int>(std::min<std::size_t>(utf8.size(), 1 << 20));
    const AVInputFormat* format = av_probe_input_format(&probe, 1);
    if (!format)
        return std::nullopt;
    const std::string_view name = format->name;
    if (name != "srt" && name != "webvtt")
        return std::nullopt;

    constexpr int BufferSize = 4096;
    // The buffer comes from av_malloc because the AVIOContext takes it over; only when the context
    // cannot be made is it freed here by hand.
    auto* buffer = static_cast<unsigned char*>(av_malloc(BufferSize));
    if (!buffer)
        return std::nullopt;
    std::unique_ptr<AVIOContext, IoDeleter> io(
        avio_alloc_context(buffer, BufferSize, 0, &src, readPacket, nullptr, seekPacket));
    if (!io) {
        av_free(buffer);
        return std::nullopt;
    }
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw)
        return std::nullopt;
    raw->pb = io.get();
    // With AVFMT_FLAG_CUSTOM_IO, avformat_close_input leaves pb alone, so freeing it stays with
    // io's deleter.
    raw->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The probed format is passed in, so FFmpeg does not probe the text a second time.
    if (avformat_open_input(&raw, nullptr, format, nullptr) < 0)
        return std::nullopt; // frees the context
    // ctx is declared after io, so it is destroyed first: the format context closes before the IO
    // context it reads through is freed.
    std::unique_ptr<AVFormatContext, FormatDeleter> ctx(raw);
    if (ctx->nb_streams < 1)
        return std::nullopt;

    coding::SubtitleCues result;
    result.format = name == "srt" ? "SRT" : "WebVTT";
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    // Reads until EOF or the first error; the unref at the end of each round empties the packet so
    // the next read can reuse it.
    while (av_read_frame(ctx.get(), packet.get()) >= 0) {
        const AVStream* stream = ctx->streams[packet->stream_index];
        if (packet->pts != AV_NOPTS_VALUE) {
            coding::SubtitleCue cue;
            cue.startMs = toMs(packet->pts, stream->time_base);
            cue.endMs =
                cue.startMs + toMs(std::max<int64_t>(packet->duration, 0), stream->time_base);
            cue.text.assign(reinterpret_cast<const char*>(packet->data),
                            static_cast<std::size_t>(packet->size));
            // Some demuxers keep a terminating zero or line end in the packet.
            while (!cue.text.empty() &&
                   (cue.text.back() == '\0' || cue.text.back() == '\n' || cue.text.back() == '\r'))
                cue.text.pop_back();
            // The packet's byte offset within the text; -1 when the demuxer does not know it.
            cue.filePos = packet->pos;
            result.cues.push_back(std::move(cue));
        }
        av_packet_unref(packet.get());
    }
    return result;
}

} // namespace torva::media
