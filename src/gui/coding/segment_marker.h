#pragma once
// The position buttons of the player panel and the coding entry they fill: "Pos. 1" and
// "Pos. 2" take the paused place of a recording (or the selected lines of a transcript) as
// the segment's start and end, "Code" opens the coding entry on the segment, "Loop" plays
// what "von" and "bis" say, and a coded segment of the grid is played from its fields.

#include "core/coding/segment_marks.h"
#include "core/coding/workspace_model.h"

#include <QObject>

#include <optional>

namespace torva::gui {

class CodingEntryPanel;
class GuiContext;
class PlayerPanel;

class SegmentMarker : public QObject {
    Q_OBJECT
public:
    // Listens to the position buttons of `player` and fills the fields of `entry`; the
    // buttons act once the model has a data file open.
    SegmentMarker(GuiContext& ctx, const coding::WorkspaceModel& model, PlayerPanel* player,
                  CodingEntryPanel* entry);

    // A click in the code column: the segment's positions into the fields, then played (a
    // transcript selects its lines).
    void playSegment(const coding::SegmentRow& segment);

signals:
    // The coding entry is to be shown (in place of the search panel).
    void entryWanted();

private:
    // "Pos. 1", "Pos. 2" or "Code".
    void mark(coding::MarkButton button);
    // The paused place, or `at` (tenths), into "von" (start) or "bis".
    void putPosition(bool start, std::optional<int> at);
    // A segment dragged on the waveform: its start and end as "Pos. 1" and "Pos. 2" put them.
    void markRange(int from, int to);
    // The same in a transcript: the selected lines.
    void markLines(coding::MarkButton button);
    // "Loop": what "von" and "bis" say, also when they were typed by hand.
    void loop();
    // While "bis" is empty it shows the recording's length.
    void fillEmptyEnd(qint64 lengthTenths);

    GuiContext& ctx_;
    const coding::WorkspaceModel& model_;
    PlayerPanel* player_;
    CodingEntryPanel* entry_;
};

} // namespace torva::gui
