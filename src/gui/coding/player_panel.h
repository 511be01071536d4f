#pragma once
// The player panel of the coding workspace: the video area (or the transcript), the track bar
// with its labels and the transport buttons, and what playback does with them: play, pause,
// continue, jump to a segment and pause at its end, show the time. The position buttons ask
// for a mark through the panel's signals; SegmentMarker puts it into the coding entry.

#include "core/coding/segment_marks.h"
#include "core/coding/transcript_import.h"
#include "core/coding/workspace.h"
#include "gui/coding/player_factory.h"
#include "media/player.h"

#include <QWidget>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace torva::gui {

class TrackBar;
class TranscriptView;
class VideoArea;
class WaveformPanel;

class PlayerPanel : public QWidget {
    Q_OBJECT
public:
    // Without a factory the panel plays with libVLC.
    PlayerPanel(PlayerFactory playerFactory, QWidget* parent);
    ~PlayerPanel() override;

    // A recording: the video area with the player, made at the first recording and kept for
    // the life of the panel. Without a usable player the transport is disabled and a note says
    // why; returns whether the player can be used.
    bool showRecording(const std::filesystem::path& path, const QString& name);
    // The coded segments of the open recording, drawn on its waveform.
    void showSegments(const std::vector<coding::SegmentRow>& rows);
    // The player; none before the first recording.
    media::Player* player() const { return player_.get(); }
    // A transcript: the text in place of the video area, positions are line numbers.
    void showTranscript(const std::filesystem::path& path);

    // A transcript with a time map: its recording plays in the panel (the transport and the
    // bar come back), a double click on a line plays from that line's start, and the line
    // being spoken is marked and kept in view. Returns whether the player can be used.
    bool playAlongside(const std::filesystem::path& recording, const QString& name,
                       std::vector<coding::TimeMapEntry> times);
    // A line of the timed transcript: plays the recording from the line's start.
    void playFromLine(int line);

    bool isTranscript() const { return transcript_; }
    bool usable() const;
    bool playing() const;
    bool paused() const;
    bool playToEnd() const { return playToEnd_; }
    // The recording's length in tenths (0 while unknown).
    qint64 lengthTenths() const;

    // ---- The lines of a transcript (1-based)
    // The selected lines; the cursor's line when nothing is selected.
    coding::LineRange selectedLines() const;
    void selectLines(int first, int last);
    // Lines outside the text remove the highlight.
    void highlightLines(int first, int last);

    // F5 to F9 in `workspace`, each named in its button's tooltip.
    void installKeys(QWidget* workspace);

    // ---- The transport
    void PlayBtnClick();
    void PauseBtnClick();
    void ResumeBtnClick();
    void StopBtnClick();
    // Play, pause or continue, whichever fits (the Play/Pause key).
    void PlayPauseKey();
    // A click in the code column pauses playback at the segment's end, also before the
    // segment's positions are known to be numbers.
    // A transcript's recording plays on: its segments are lines, not times.
    void armPlayToEnd() { playToEnd_ = !transcript_; }
    // A coded segment: plays from `from` (tenths) and pauses when the bar reaches `to`.
    void playSegment(long long from, long long to);
    // "Loop": plays what the positions say, `to` left as marked when it is not a number.
    void loop(long long from, std::optional<long long> to);
    // The paused position (or the place `at`, in tenths) as a segment's start (or end):
    // marked on the bar and returned.
    int markPosition(bool start, std::optional<int> at = std::nullopt);
    // Playback ends with the window.
    void stopForClose();

    // ---- The position buttons: what they mark goes into the coding entry
    // "Pos. 1", "Pos. 2" and "Code" ask for the mark; while a recording plays they do nothing.
    void Pos1BtnClick();
    void Pos2BtnClick();
    void CodeBtnClick();
    void LoopBtnClick();

    // ---- The player's and the bar's events
    void MediaPlayerOpening();
    void MediaPlayerLengthChanged(qint64 ms);
    void MediaPlayerTimeChanged(qint64 ms);
    void MediaPlayerPositionChanged();
    void MediaPlayerEndReached();
    void MediaPlayerMouseDown(Qt::MouseButton button);
    void ProgBarMouseDown();
    void ProgBarMouseUp();
    // A click on the waveform moves playback there; a drag marks a segment.
    void WaveformClick(qint64 tenths);
    void WaveformDrag(qint64 from, qint64 to);

signals:
    // A position button was pressed where it may mark.
    void markWanted(coding::MarkButton button);
    // "Loop" was pressed.
    void loopWanted();
    // The player's position event, with the recording's length in tenths.
    void lengthReported(qint64 tenths);
    // A segment dragged on the waveform, to be marked as "Pos. 1" and "Pos. 2" mark.
    void rangeWanted(int from, int to);
    // A click on the band of a coded segment (its row of the grid).
    void segmentClicked(int row);

private:
    // Makes the player and listens to its events.
    void makePlayer();
    void markClicked(coding::MarkButton button);
    // The waveform of a recording with sound, where it belongs; the length from the container.
    void showWaveform();
    // A recording FFmpeg cannot read: no waveform, a line that says why.
    void showUnreadable(const QString& error);

    void showTime(qint64 ms);
    // Marks the line of the timed transcript that is spoken at `ms`.
    void followLine(qint64 ms);
    void showClock();
    // Jumps to a time, starting the recording first when it is not playing or paused.
    void seekAndPlay(qint64 ms);
    // Jumps to a time; the time events until the player reports the new place are stale.
    void seek(qint64 ms);
    // Whether a time event is still one from before the last jump.
    bool staleTime(qint64 ms);

    QStackedWidget* PlayerStack;
    VideoArea* MediaPlayer;
    TranscriptView* Transcript;
    QLabel* PlaybackNote;
    WaveformPanel* Waveform;
    TrackBar* ProgBar;
    QLabel* ProgLabel1;
    QLabel* ProgLabel2;
    QLabel* TimeLabel;
    QPushButton* PlayBtn;
    QPushButton* PauseBtn;
    QPushButton* ResumeBtn;
    QPushButton* StopBtn;
    QPushButton* Pos1Btn;
    QPushButton* Pos2Btn;
    QPushButton* CodeBtn;
    QPushButton* LoopBtn;

    PlayerFactory playerFactory_;
    std::unique_ptr<media::Player> player_;
    std::filesystem::path path_;
    QString name_;
    bool transcript_ = false;
    // The times of a transcript's lines (empty unless it has a time map).
    std::vector<coding::TimeMapEntry> times_;
    bool playToEnd_ = false;
    bool dragging_ = false;
    qint64 pendingSeek_ = -1;
    // The time the player was last sent to for a segment or loop, until it reports a time near
    // it or the user plays, pauses or drags (-1: none), and how many time events from before
    // that jump have been passed over since.
    qint64 seekTarget_ = -1;
    int staleEvents_ = 0;
};

} // namespace torva::gui
