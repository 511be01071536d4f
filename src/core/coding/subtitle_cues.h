#pragma once
// The cues of a subtitle file (SRT or WebVTT) as a demuxer gives them: times in milliseconds
// and the cue's text as it stands in the file. The transcript import works on these; reading
// the file's format is the media layer's business.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::coding {

struct SubtitleCue {
    long long startMs = 0;
    long long endMs = 0;
    std::string text;       // the cue's lines joined by "\n", markup as in the file
    std::string speaker;    // when the reader knew it (empty otherwise)
    long long filePos = -1; // byte position of the cue in the file (order of the file)
};

struct SubtitleCues {
    std::string format; // "SRT" or "WebVTT"
    std::vector<SubtitleCue> cues;
};

// Reads the cues from the file's text (UTF-8); nothing when the text is no subtitle file.
using SubtitleReader = std::function<std::optional<SubtitleCues>(std::string_view utf8)>;

} // namespace torva::coding
