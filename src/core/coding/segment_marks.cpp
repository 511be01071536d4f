/*
 * Turns the marking buttons and the typed loop bounds into line ranges and marks. The functions
 * keep no state and read only their arguments, apart from the messages loopRange gives.
 */
#include "core/coding/segment_marks.h"

#include "core/app/strings_workspace.h"
#include "core/coding/coding_file.h"
#include "core/text/strings_util.h"

#include <limits>

namespace torva::coding {
namespace {

// A typed line number; 0 when it is none.
int lineNumber(std::string_view typed) {
    // A number outside int's range counts as none, so "99999999999" gives 0.
    const long long n = text::toIntOr0(text::trim(typed));
    return n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()
               ? 0
               : static_cast<int>(n);
}

} // namespace

TranscriptMark markTranscript(MarkButton button, LineRange selection, std::string_view typedFrom) {
    switch (button) {
    case MarkButton::Pos1:
        return {selection.first, std::nullopt, selection};
    case MarkButton::Pos2: {
        // Example: with selection 4 to 9 and "2" typed, only the end mark 9 is set and the range
        // is 2 to 9. With nothing typed, the range is 4 to 9.
        const int from = text::trim(typedFrom).empty() ? selection.first : lineNumber(typedFrom);
        return {std::nullopt, selection.last, {from, selection.last}};
    }
    case MarkButton::Code:
        break;
    }
    // Code, like any value not handled above, sets both marks to the selection.
    return {selection.first, selection.last, selection};
}

std::optional<LoopRange> loopRange(std::string_view from, std::string_view to, Interaction& ui) {
    if (text::trim(from).empty()) {
        ui.inform(MessageKind::Warning, str::LoopStartMissing);
        return std::nullopt;
    }
    if (text::trim(to).empty()) {
        ui.inform(MessageKind::Warning, str::LoopEndMissing);
        return std::nullopt;
    }
    const std::optional<long long> start = parseTypedInteger(from, ui);
    if (!start)
        return std::nullopt;
    // Only the start goes through parseTypedInteger and its message. The end is whatever
    // text::parseInt gives for the trimmed text.
    return LoopRange{*start, text::parseInt(text::trim(to))};
}

} // namespace torva::coding
