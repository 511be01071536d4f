#pragma once
// How the workspace's position buttons fill the segment's start ("von") and end ("bis"), and
// what a loop needs before it plays. Positions of transcripts are line numbers: the selected
// lines give the segment and the lines of the segment are highlighted.

#include "core/app/interaction.h"

#include <optional>
#include <string_view>

namespace torva::coding {

// Lines first to last of a transcript (1-based).
struct LineRange {
    int first = 0;
    int last = 0;
    bool operator==(const LineRange&) const = default;
};

enum class MarkButton { Pos1, Pos2, Code };

// What a position button does in a transcript: the new "von" and "bis" (nothing: the field
// stays) and the lines to highlight.
struct TranscriptMark {
    std::optional<int> from;
    std::optional<int> to;
    LineRange highlight;
    bool operator==(const TranscriptMark&) const = default;
};

// "Pos. 1" takes the first selected line as "von", "Pos. 2" the last as "bis" (highlighted
// from what "von" holds, `typedFrom`, or from the first selected line when "von" is empty),
// "Code" both at once.
TranscriptMark markTranscript(MarkButton button, LineRange selection, std::string_view typedFrom);

// What "Loop" plays: from "von" to "bis"; an end that is no number leaves the end as marked.
struct LoopRange {
    long long from = 0;
    std::optional<long long> to;
};

// Both fields must be filled and "von" must be a number; otherwise nothing, after the
// message that says what is missing.
std::optional<LoopRange> loopRange(std::string_view from, std::string_view to, Interaction& ui);

} // namespace torva::coding
