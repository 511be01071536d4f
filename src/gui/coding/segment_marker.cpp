/*
 * Connects the player panel's position signals to the coding entry panel and fills the entry's
 * start, end and code from them. Recordings take positions in tenths from the player's
 * markPosition. Transcripts take line numbers from the selected lines through markTranscript.
 * entryWanted is emitted before a field is written, so listeners can bring the entry up first.
 * playSegment goes the other way: it copies a grid segment into the entry and plays it, or selects
 * its lines.
 */
#include "gui/coding/segment_marker.h"

#include "core/coding/coding_file.h"
#include "core/text/strings_util.h"
#include "gui/app/gui_context.h"
#include "gui/app/widgets.h"
#include "gui/coding/coding_entry_panel.h"
#include "gui/coding/player_panel.h"

#include <string>

namespace torva::gui {

SegmentMarker::SegmentMarker(GuiContext& ctx, const coding::WorkspaceModel& model,
                             PlayerPanel* player, CodingEntryPanel* entry)
    : QObject(player), ctx_(ctx), model_(model), player_(player), entry_(entry) {
    connect(player, &PlayerPanel::markWanted, this, &SegmentMarker::mark);
    connect(player, &PlayerPanel::loopWanted, this, &SegmentMarker::loop);
    connect(player, &PlayerPanel::lengthReported, this, &SegmentMarker::fillEmptyEnd);
    connect(player, &PlayerPanel::rangeWanted, this, &SegmentMarker::markRange);
}

void SegmentMarker::mark(coding::MarkButton button) {
    // Without an open data file there is nothing to code, and every mark is ignored.
    if (model_.dataFile().empty())
        return;
    const bool code = button == coding::MarkButton::Code;
    if (player_->isTranscript() && !code) {
        emit entryWanted();
        markLines(button);
        return;
    }
    if (player_->isTranscript())
        markLines(button);
    emit entryWanted();
    if (code) {
        entry_->relistCodes();
        entry_->focusCodes();
        return;
    }
    const bool start = button == coding::MarkButton::Pos1;
    if (!player_->usable()) {
        // Without playback the positions are typed by hand.
        entry_->focusPosition(start);
        return;
    }
    // No place is given, so the player's paused position is marked.
    putPosition(start, std::nullopt);
}

void SegmentMarker::putPosition(bool start, std::optional<int> at) {
    // The returned tenths become decimal text: a mark at 125 tenths writes "125".
    const std::string position = std::to_string(player_->markPosition(start, at));
    start ? entry_->setFrom(position) : entry_->setTo(position);
}

void SegmentMarker::markRange(int from, int to) {
    // A waveform drag marks nothing on a transcript, whose positions are lines.
    if (model_.dataFile().empty() || player_->isTranscript())
        return;
    emit entryWanted();
    putPosition(true, from);
    putPosition(false, to);
}

void SegmentMarker::markLines(coding::MarkButton button) {
    const coding::TranscriptMark mark =
        coding::markTranscript(button, player_->selectedLines(), entry_->from());
    if (mark.from)
        entry_->setFrom(std::to_string(*mark.from));
    if (mark.to)
        entry_->setTo(std::to_string(*mark.to));
    player_->highlightLines(mark.highlight.first, mark.highlight.last);
}

void SegmentMarker::loop() {
    const auto range = coding::loopRange(entry_->from(), entry_->to(), ctx_.ui());
    // Nothing plays when the entry gives no range, the player cannot be used, or a transcript is
    // open.
    if (!range || !player_->usable() || player_->isTranscript())
        return;
    player_->loop(range->from, range->to);
}

void SegmentMarker::fillEmptyEnd(qint64 lengthTenths) {
    // The recording's full length fills the end only while it is blank or spaces. A length of 3125
    // tenths writes "3125", while a typed end is kept.
    if (fromUtf8(entry_->to()).trimmed().isEmpty())
        entry_->setTo(std::to_string(lengthTenths));
}

void SegmentMarker::playSegment(const coding::SegmentRow& segment) {
    player_->armPlayToEnd();
    entry_->setFrom(text::trim(segment.from));
    entry_->setTo(text::trim(segment.to));
    if (player_->isTranscript()) {
        // On a transcript the positions are line numbers: the lines are highlighted and selected,
        // and nothing plays.
        const int first = static_cast<int>(text::toIntOr0(segment.from));
        const int last = static_cast<int>(text::toIntOr0(segment.to));
        player_->highlightLines(first, last);
        player_->selectLines(first, last);
        return;
    }
    // Only the start must parse as a number; the end is converted leniently, and the player pauses
    // when the bar reaches it.
    const auto from = coding::parseTypedInteger(entry_->from(), ctx_.ui());
    if (!from)
        return;
    player_->playSegment(*from, text::toIntOr0(segment.to));
}

} // namespace torva::gui
