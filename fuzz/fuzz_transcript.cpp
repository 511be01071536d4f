// Feeds arbitrary bytes to the transcript import's own reading: the preparation of a subtitle
// text for the demuxer, the speaker and markup of cue texts, and the building of a transcript
// from cues whose times come from the bytes too. Every transcript line has its time within the
// coding file's range, and every speaker segment lies within the transcript.
#include "core/coding/coding_line.h"
#include "core/coding/transcript_import.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

using namespace torva;
using namespace torva::coding;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        text::decodeText(std::string(reinterpret_cast<const char*>(data), size));
    const PreparedSubtitles prepared = prepareSubtitleText(text);
    if (prepared.text.size() > text.size() + 4 * (text.size() + 1))
        std::abort();

    // Each line of the prepared text one cue, its times taken from the bytes.
    SubtitleCues cues{"WebVTT", {}};
    long long pos = 0;
    text::forEachLine(prepared.text, [&](std::string_view line) {
        long long a = 0, b = 0;
        std::memcpy(&a, line.data(), std::min<std::size_t>(line.size(), 4));
        std::memcpy(&b, line.data() + std::min<std::size_t>(line.size(), 4),
                    std::min<std::size_t>(line.size() > 4 ? line.size() - 4 : 0, 4));
        cues.cues.push_back({a % 20000000, a % 20000000 + b % 200000, std::string(line), "", pos});
        pos += static_cast<long long>(line.size()) - (a & 7);
    });
    const Transcript t = buildTranscript(cues, prepared.report);
    const auto n = static_cast<long long>(t.lines.size());
    for (const auto& e : t.times)
        if (e.line < 1 || e.line > n || e.start < 0 || e.start > MaxPosition || e.end > MaxPosition)
            std::abort();
    for (const auto& l : t.transcriptSegments) {
        const auto c = CodingLine::parse(l);
        if (c.from() < 1 || c.to() > n || c.from() > c.to() || c.code().rfind("/$", 0) != 0)
            std::abort();
    }
    for (const auto& l : t.recordingSegments)
        if (CodingLine::parse(l).to() > MaxPosition)
            std::abort();
    return 0;
}
