#include "gui/coding/segment_marker.h"

#include "core/coding/coding_file.h"
#include "core/text/strings_util.h"
#include "gui/app/gui_context.h"
#include "gui/app/widgets.h"
#include "gui/coding/coding_entry_panel.h"
#include "gui/coding/player_panel.h"
#include "gui/coding/transcript_view.h"

#include <QLineEdit>
#include <QPushButton>

namespace torva::gui {

SegmentMarker::SegmentMarker(GuiContext& ctx, const coding::WorkspaceModel& model,
                             PlayerPanel* player, CodingEntryPanel* entry)
    : QObject(player), ctx_(ctx), model_(model), player_(player), entry_(entry) {
    connect(player->Pos1Btn, &QPushButton::clicked, this, &SegmentMarker::Pos1BtnClick);
    connect(player->Pos2Btn, &QPushButton::clicked, this, &SegmentMarker::Pos2BtnClick);
    connect(player->CodeBtn, &QPushButton::clicked, this, &SegmentMarker::CodeBtnClick);
    connect(player->LoopBtn, &QPushButton::clicked, this, &SegmentMarker::LoopBtnClick);
    connect(player, &PlayerPanel::positionChanged, this,
            &SegmentMarker::MediaPlayerPositionChanged);
}

void SegmentMarker::markLines(coding::MarkButton button) {
    const auto [first, last] = player_->Transcript->selectedLines();
    const coding::TranscriptMark mark =
        coding::markTranscript(button, {first, last}, us(entry_->evon->text()));
    if (mark.from)
        entry_->evon->setText(QString::number(*mark.from));
    if (mark.to)
        entry_->ebis->setText(QString::number(*mark.to));
    player_->Transcript->highlightLines(mark.highlight.first, mark.highlight.last);
}

void SegmentMarker::Pos1BtnClick() {
    markPosition(coding::MarkButton::Pos1);
}

void SegmentMarker::Pos2BtnClick() {
    markPosition(coding::MarkButton::Pos2);
}

void SegmentMarker::markPosition(coding::MarkButton button) {
    if (model_.dataFile().empty())
        return;
    if (player_->isTranscript()) {
        emit entryWanted();
        markLines(button);
        return;
    }
    const bool start = button == coding::MarkButton::Pos1;
    takePosition(start ? entry_->evon : entry_->ebis, start);
}

void SegmentMarker::takePosition(QLineEdit* field, bool start) {
    if (player_->playing())
        return;
    emit entryWanted();
    if (!player_->usable()) {
        // Without playback the positions are typed by hand.
        field->setFocus();
        return;
    }
    field->setText(QString::number(player_->markPosition(start)));
}

void SegmentMarker::CodeBtnClick() {
    if (model_.dataFile().empty())
        return;
    if (player_->isTranscript())
        markLines(coding::MarkButton::Code);
    else if (player_->playing())
        return;
    emit entryWanted();
    entry_->relistCodes();
    entry_->ecod1->setFocus();
}

void SegmentMarker::LoopBtnClick() {
    const auto range =
        coding::loopRange(us(entry_->evon->text()), us(entry_->ebis->text()), ctx_.ui());
    if (!range || !player_->usable())
        return;
    // The loop plays what "von" and "bis" say, also when they were typed by hand.
    player_->loop(range->from, range->to);
}

void SegmentMarker::MediaPlayerPositionChanged() {
    if (entry_->ebis->text().trimmed().isEmpty())
        entry_->ebis->setText(QString::number(player_->lengthTenths()));
}

void SegmentMarker::playSegment(const coding::SegmentRow& segment) {
    player_->armPlayToEnd();
    entry_->evon->setText(fromUtf8(text::trim(segment.from)));
    entry_->ebis->setText(fromUtf8(text::trim(segment.to)));
    if (player_->isTranscript()) {
        const int first = static_cast<int>(text::toIntOr0(segment.from));
        const int last = static_cast<int>(text::toIntOr0(segment.to));
        player_->Transcript->highlightLines(first, last);
        player_->Transcript->selectLines(first, last);
        return;
    }
    const auto from = coding::parseTypedInteger(us(entry_->evon->text()), ctx_.ui());
    if (!from)
        return;
    player_->playSegment(*from, text::toIntOr0(segment.to));
}

} // namespace torva::gui
