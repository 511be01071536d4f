#pragma once
// The position buttons of the player panel and the coding entry they fill: "Pos. 1" and
// "Pos. 2" take the paused place of a recording (or the selected lines of a transcript) as
// the segment's start and end, "Code" opens the coding entry on the segment, "Loop" plays
// what "von" and "bis" say, and a coded segment of the grid is played from its fields.

#include "core/coding/segment_marks.h"
#include "core/coding/workspace_model.h"

#include <QObject>

class QLineEdit;

namespace torva::gui {

class CodingEntryPanel;
class GuiContext;
class PlayerPanel;

class SegmentMarker : public QObject {
    Q_OBJECT
public:
    // Wires the position buttons of `player` to the fields of `entry`; they act once the model
    // has a data file open.
    SegmentMarker(GuiContext& ctx, const coding::WorkspaceModel& model, PlayerPanel* player,
                  CodingEntryPanel* entry);

    void Pos1BtnClick();
    void Pos2BtnClick();
    void CodeBtnClick();
    void LoopBtnClick();
    // While "bis" is empty it shows the recording's length.
    void MediaPlayerPositionChanged();
    // A click in the code column: the segment's positions into the fields, then played (a
    // transcript selects its lines).
    void playSegment(const coding::SegmentRow& segment);

signals:
    // The coding entry is to be shown (in place of the search panel).
    void entryWanted();

private:
    // "Pos. 1" or "Pos. 2".
    void markPosition(coding::MarkButton button);
    // Pos. 1, Pos. 2 or Code in a transcript.
    void markLines(coding::MarkButton button);
    // "Pos. 1" and "Pos. 2" of a recording: the paused position into the field and the
    // track bar's selection.
    void takePosition(QLineEdit* field, bool start);

    GuiContext& ctx_;
    const coding::WorkspaceModel& model_;
    PlayerPanel* player_;
    CodingEntryPanel* entry_;
};

} // namespace torva::gui
