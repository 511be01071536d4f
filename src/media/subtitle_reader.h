#pragma once
// SRT and WebVTT files read by FFmpeg's subtitle demuxers, from memory.

#include "core/coding/subtitle_cues.h"

#include <optional>
#include <string_view>

namespace torva::media {

// The cues of the text (UTF-8, as the program's text reader decoded the file), in the order
// of their start times as the demuxer delivers them; nothing when FFmpeg takes the text for
// neither SRT nor WebVTT.
std::optional<coding::SubtitleCues> readSubtitleCues(std::string_view utf8);

} // namespace torva::media
