#pragma once
// The waveform of the open recording in the player panel: the peaks on the track bar's time
// axis, the playback cursor, the segment being marked and the coded segments as coloured
// bands in up to three lanes (one colour per code). A click moves playback, a drag marks a
// segment, a click on a band picks its row of the grid; Ctrl+wheel zooms from the whole
// recording down to ten seconds, the wheel scrolls, and while playing the view follows the
// cursor. The peaks are read by a media::PeakLoader on its own thread and drawn as they come.

#include "core/coding/workspace.h"
#include "media/peaks.h"

#include <QWidget>

#include <vector>

namespace torva::gui {

// Tenths of a second as h:mm:ss.t or mm:ss.t.
QString clockText(long long tenths);

class WaveformPanel : public QWidget {
    Q_OBJECT
public:
    explicit WaveformPanel(QWidget* parent = nullptr);

    // Reads the recording's peaks; `lengthTenths` is the length the container gives (0 while
    // unknown). The view shows the whole recording.
    void showRecording(const QString& path, const QString& name, qint64 lengthTenths);
    // Peaks given directly (the benchmark draws without a file).
    void setPeaks(std::vector<media::Peak> peaks, qint64 lengthTenths);
    // The time axis runs over the length the player (or the container) gives.
    void setLength(qint64 tenths);
    qint64 length() const;
    // The coded segments of the open recording, one band per row.
    void showSegments(const std::vector<coding::SegmentRow>& rows);
    // The playback cursor and the marked segment (tenths); while `playing` the view follows.
    void showPosition(qint64 tenths, qint64 selStart, qint64 selEnd, bool playing);
    // Pixels left and right of the time axis, so it runs as the track bar's does.
    void setAxisInsets(int left, int right);
    // Whether the peaks are all read.
    bool peaksComplete() const { return complete_; }
    int peakCount() const;

    // ---- The view (tenths)
    qint64 viewStart() const { return viewStart_; }
    qint64 viewSpan() const;
    // Zooms by `factor` (< 1 nearer) keeping `anchor` where it is.
    void zoom(double factor, qint64 anchor);
    // x of a time and the time at x.
    int xOf(qint64 tenths) const;
    qint64 tenthsAt(int x) const;
    // Where the band of a grid row is drawn (empty when it is not in view).
    QRect bandRect(int row) const;

signals:
    // A click at that place (tenths).
    void seekWanted(qint64 tenths);
    // A drag from `from` to `to` (tenths, from <= to).
    void rangeMarked(qint64 from, qint64 to);
    // A click on the band of that grid row.
    void bandClicked(int row);
    // The recording cannot be read: the reason (FFmpeg's text).
    void unreadable(const QString& error);
    // The right mouse button, as on the video area.
    void resumeWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Band {
        qint64 from = 0;
        qint64 to = 0;
        int row = 0;
        int lane = 0;
        bool shared = false; // more than three overlap: drawn half high over another
        QColor colour;
    };
    int laneHeight() const;
    QRect waveRect() const;
    QRect laneRect(int lane) const;
    QRect bandLane(const Band& band) const;
    // The band under a point, -1 when none.
    int bandAt(const QPoint& pos) const;
    QString bandTip(const Band& band) const;
    void scrollTo(qint64 start);
    void peaksArrived(int count);
    void measureLoudest();
    void drawRuler(QPainter& p) const;
    void drawPeaks(QPainter& p) const;

    media::PeakLoader* loader_;
    std::vector<media::Peak> ownPeaks_;
    const std::vector<media::Peak>* peaks_ = &ownPeaks_;
    std::vector<Band> bands_;
    std::vector<coding::SegmentRow> rows_;
    QString name_;
    qint64 length_ = 0;
    qint64 viewStart_ = 0;
    qint64 span_ = 0; // 0: the whole recording
    qint64 cursor_ = 0;
    qint64 selStart_ = 0;
    qint64 selEnd_ = 0;
    int insetLeft_ = 0;
    int insetRight_ = 0;
    bool complete_ = false;
    // The loudest sample of the peaks measured so far.
    int loudest_ = 0;
    std::size_t measured_ = 0;
    // The mouse: where it was pressed and whether it drags.
    int pressX_ = -1;
    int dragX_ = -1;
    bool dragging_ = false;
};

} // namespace torva::gui
