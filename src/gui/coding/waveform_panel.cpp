/*
 * Draws a recording's loudness as min/max peaks over a time axis in tenths of a second, with a
 * clock ruler above and up to three lanes of coded segment bands below. Peaks come either from the
 * PeakLoader, whose vector grows while showRecording's load runs and which reports through
 * peaksAdded and finished, or from setPeaks, which cancels loading and points peaks_ at ownPeaks_.
 * One peak covers a hundredth of a second, so there are ten per tenth. The view is viewStart_ plus
 * viewSpan(), where span_ 0 means the whole length, and xOf and tenthsAt convert between tenths
 * and pixels inside the axis insets. Mouse presses seek, mark a dragged range, pick a band or ask
 * to resume; Ctrl + wheel zooms about the mouse.
 */
#include "gui/coding/waveform_panel.h"

#include "core/app/strings_workspace.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace torva::gui {
namespace {

// A band that finds no free lane among these is drawn half high over the last one.
constexpr int kLanes = 3;
constexpr int kRulerHeight = 16;
constexpr int kLaneHeight = 11; // the least: a tall waveform has taller lanes
constexpr int kLaneGap = 2;
// The nearest view: ten seconds on the width.
constexpr qint64 kNearestSpan = 100;
// A press that moves less than this is a click, not a drag.
constexpr int kDragPixels = 4;

const QColor kBackground(24, 26, 30);
const QColor kWave(110, 170, 225);
const QColor kCentre(60, 66, 76);
const QColor kCursor(255, 140, 40);
const QColor kSelection(0, 120, 215, 70);
const QColor kRulerText(150, 156, 168);

// The same code always gets the same colour: its hue comes from the code's text.
QColor codeColour(const std::string& code) {
    // The hash runs over the trimmed code, so surrounding spaces do not change the colour. It
    // gives a hue of 0 to 359, a saturation of 150 to 219 and a value of 220 to 255.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text::trim(code))
        h = (h ^ c) * 16777619u;
    return QColor::fromHsv(static_cast<int>(h % 360), 150 + static_cast<int>((h >> 9) % 70),
                           220 + static_cast<int>((h >> 17) % 36));
}

} // namespace

QString clockText(long long tenths) {
    // Negative values show as zero. Under an hour the form is mm:ss.t; 37,254 tenths is 3725
    // seconds and reads 1:02:05.4.
    tenths = std::max(0LL, tenths);
    const long long s = tenths / 10;
    const QString frac = QString::number(tenths % 10);
    const QString mmss = QStringLiteral("%1:%2.%3")
                             .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
                             .arg(s % 60, 2, 10, QLatin1Char('0'))
                             .arg(frac);
    return s >= 3600 ? QString::number(s / 3600) + ":" + mmss : mmss;
}

WaveformPanel::WaveformPanel(QWidget* parent)
    : QWidget(parent), loader_(new media::PeakLoader(this)) {
    setObjectName("Waveform");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    setMinimumHeight(kRulerHeight + 60 + kLanes * (kLaneHeight + kLaneGap));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(qs(str::WaveformTip));
    connect(loader_, &media::PeakLoader::peaksAdded, this, &WaveformPanel::peaksArrived);
    connect(loader_, &media::PeakLoader::finished, this, [this](const QString& error) {
        // An empty error means every peak was read. On an error unreadable carries the message,
        // and the peaks read so far stay drawn.
        complete_ = error.isEmpty();
        if (!complete_)
            emit unreadable(error);
        update();
    });
}

void WaveformPanel::showRecording(const QString& path, const QString& name, qint64 lengthTenths) {
    name_ = name;
    complete_ = false;
    // peaks_ points at the loader's vector, which keeps growing. The loudness measure starts again
    // from its first peak.
    peaks_ = &loader_->peaks();
    measured_ = 0;
    loudest_ = 0;
    viewStart_ = 0;
    span_ = 0;
    // The length is set before loading starts; 0 means the peaks read decide it until it is known.
    setLength(lengthTenths);
    loader_->load(path);
    update();
}

void WaveformPanel::setPeaks(std::vector<media::Peak> peaks, qint64 lengthTenths) {
    // Cancelling first stops the loader from reporting for a recording no longer shown.
    loader_->cancel();
    ownPeaks_ = std::move(peaks);
    peaks_ = &ownPeaks_;
    measured_ = 0;
    loudest_ = 0;
    measureLoudest();
    complete_ = true;
    setLength(lengthTenths);
}

int WaveformPanel::peakCount() const {
    return static_cast<int>(peaks_->size());
}

void WaveformPanel::setLength(qint64 tenths) {
    // Negative lengths become 0, and an unchanged length does nothing. Otherwise the view start is
    // clamped again through scrollTo.
    tenths = std::max<qint64>(0, tenths);
    if (tenths == length_)
        return;
    length_ = tenths;
    scrollTo(viewStart_);
}

qint64 WaveformPanel::length() const {
    // Until the player or the container says how long the recording is, the peaks read so
    // far do.
    return length_ > 0 ? length_ : static_cast<qint64>(peaks_->size() + 9) / 10;
}

void WaveformPanel::measureLoudest() {
    // Quiet recordings are drawn larger (up to eight times), so their shape shows.
    const std::vector<media::Peak>& peaks = *peaks_;
    // measured_ is the first peak not yet measured, so each batch of peaks only scans the new
    // ones.
    for (; measured_ < peaks.size(); ++measured_)
        loudest_ = std::max(
            {loudest_, std::abs(int(peaks[measured_].min)), std::abs(int(peaks[measured_].max))});
}

void WaveformPanel::peaksArrived(int count) {
    Q_UNUSED(count);
    measureLoudest();
    // While the length comes from the peaks, it grows with each batch, so the view is clamped
    // again.
    if (length_ == 0)
        scrollTo(viewStart_);
    update();
}

void WaveformPanel::showSegments(const std::vector<coding::SegmentRow>& rows) {
    rows_ = rows;
    bands_.clear();
    bands_.reserve(rows.size());
    // Fields that toIntOr0 cannot read count as 0, and a reversed start and end are swapped. Each
    // band keeps its row index so a click can report the row.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qint64 from = text::toIntOr0(rows[i].from);
        const qint64 to = text::toIntOr0(rows[i].to);
        bands_.push_back({std::min(from, to), std::max(from, to), static_cast<int>(i), 0, false,
                          codeColour(rows[i].code)});
    }
    // The sort is stable, so bands with the same start keep their row order; painting relies on
    // the order by start.
    std::stable_sort(bands_.begin(), bands_.end(),
                     [](const Band& a, const Band& b) { return a.from < b.from; });
    // Short segments are placed first, each in the first lane where it overlaps nothing, so
    // long ones (a profile code over the whole recording) do not take the lanes from the many
    // short ones; a band that finds no free lane is drawn half high over the last lane.
    std::vector<Band*> byLength;
    for (Band& b : bands_)
        byLength.push_back(&b);
    std::stable_sort(byLength.begin(), byLength.end(), [](const Band* a, const Band* b) {
        return a->to - a->from < b->to - b->from;
    });
    std::array<std::map<qint64, qint64>, kLanes> taken; // from -> to of the bands in a lane
    // Each lane maps a band's start to its end. A band fits when the next band in the lane starts
    // at or after its end and the previous one ends at or before its start. With 10 to 20 taken,
    // 20 to 30 fits but 15 to 25 does not.
    auto fits = [](const std::map<qint64, qint64>& lane, qint64 from, qint64 to) {
        auto it = lane.lower_bound(from);
        if (it != lane.end() && it->first < to)
            return false;
        return it == lane.begin() || std::prev(it)->second <= from;
    };
    for (Band* b : byLength) {
        // A segment of zero length takes one tenth, so it still occupies its place.
        const qint64 to = std::max(b->to, b->from + 1);
        int lane = 0;
        while (lane < kLanes && !fits(taken[static_cast<std::size_t>(lane)], b->from, to))
            ++lane;
        // A band with no free lane goes to the last lane and is not recorded there, so later bands
        // do not avoid it.
        b->shared = lane == kLanes;
        b->lane = b->shared ? kLanes - 1 : lane;
        if (!b->shared)
            taken[static_cast<std::size_t>(lane)].emplace(b->from, to);
    }
    update();
}

void WaveformPanel::showPosition(qint64 tenths, qint64 selStart, qint64 selEnd, bool playing) {
    // An unchanged position and selection need no repaint.
    if (tenths == cursor_ && selStart == selStart_ && selEnd == selEnd_)
        return;
    cursor_ = tenths;
    selStart_ = selStart;
    selEnd_ = selEnd;
    // While playing, a cursor that leaves the view takes the view with it.
    const qint64 span = viewSpan();
    // When the view is narrower than the recording and the cursor has left it, the view jumps so
    // the cursor sits a tenth of the span from the left. For example, span 300 and cursor 1000
    // give a view start of 970.
    if (playing && span < length() && (cursor_ < viewStart_ || cursor_ >= viewStart_ + span))
        scrollTo(cursor_ - span / 10);
    update();
}

void WaveformPanel::setAxisInsets(int left, int right) {
    insetLeft_ = std::max(0, left);
    insetRight_ = std::max(0, right);
    update();
}

// ---- The view -------------------------------------------------------------------------------

qint64 WaveformPanel::viewSpan() const {
    // At least 1, so the divisions in xOf and tenthsAt never divide by zero.
    return span_ > 0 ? span_ : std::max<qint64>(1, length());
}

void WaveformPanel::scrollTo(qint64 start) {
    // The view never runs past the end: with length 1000 and span 300, the start stays between 0
    // and 700.
    viewStart_ = std::clamp<qint64>(start, 0, std::max<qint64>(0, length() - viewSpan()));
    update();
}

void WaveformPanel::zoom(double factor, qint64 anchor) {
    if (length() <= 0)
        return;
    const qint64 old = viewSpan();
    // The span stays between ten seconds (or the whole recording, if shorter) and the whole
    // recording. A span that reaches the length resets span_ to 0, so the view then follows the
    // length.
    const qint64 nearest = std::min(kNearestSpan, length());
    const qint64 span =
        std::clamp<qint64>(std::llround(static_cast<double>(old) * factor), nearest, length());
    // The anchor stays under the mouse.
    const double at = static_cast<double>(anchor - viewStart_) / static_cast<double>(old);
    span_ = span >= length() ? 0 : span;
    scrollTo(anchor - std::llround(at * static_cast<double>(viewSpan())));
}

int WaveformPanel::xOf(qint64 tenths) const {
    const int w = std::max(1, width() - insetLeft_ - insetRight_);
    return insetLeft_ + static_cast<int>((tenths - viewStart_) * w / viewSpan());
}

qint64 WaveformPanel::tenthsAt(int x) const {
    const int w = std::max(1, width() - insetLeft_ - insetRight_);
    // Adding w / 2 rounds to the nearest tenth; the result is clamped to 0 to the length.
    const qint64 t = viewStart_ + (static_cast<qint64>(x - insetLeft_) * viewSpan() + w / 2) / w;
    return std::clamp<qint64>(t, 0, length());
}

int WaveformPanel::laneHeight() const {
    // Lanes are a thirty-second of the height, between 11 and 22 px; 480 px gives 15.
    return std::clamp(height() / 32, kLaneHeight, 2 * kLaneHeight);
}

QRect WaveformPanel::waveRect() const {
    // The waveform takes what the ruler and lanes leave, at least 10 px.
    const int lanes = kLanes * (laneHeight() + kLaneGap) + kLaneGap;
    return QRect(0, kRulerHeight, width(), std::max(10, height() - kRulerHeight - lanes));
}

QRect WaveformPanel::laneRect(int lane) const {
    const int top = waveRect().bottom() + 1 + kLaneGap + lane * (laneHeight() + kLaneGap);
    return QRect(0, top, width(), laneHeight());
}

QRect WaveformPanel::bandLane(const Band& band) const {
    // A band that shares its lane takes its lower half, so the one under it still shows.
    QRect lane = laneRect(band.lane);
    if (band.shared)
        lane.setTop(lane.top() + lane.height() / 2);
    return lane;
}

// The first band of the row is used, cut to the widget and at least 3 px wide. A band wholly
// outside the widget gives an empty rectangle.
QRect WaveformPanel::bandRect(int row) const {
    for (const Band& b : bands_) {
        if (b.row != row)
            continue;
        const int a = std::max(xOf(b.from), 0);
        const int e = std::min(xOf(b.to), width());
        if (e < 0 || a > width())
            return {};
        const QRect lane = bandLane(b);
        return QRect(a, lane.top(), std::max(3, e - a), lane.height());
    }
    return {};
}

// The hit test uses the whole lane height even for half-high bands. rend() - it - 1 turns the
// reverse iterator into a forward index, so rbegin gives the last band.
int WaveformPanel::bandAt(const QPoint& pos) const {
    // The band drawn last (on top) wins.
    for (auto it = bands_.rbegin(); it != bands_.rend(); ++it) {
        const QRect lane = laneRect(it->lane);
        if (pos.y() < lane.top() || pos.y() > lane.bottom())
            continue;
        const int a = xOf(it->from);
        const int e = std::max(xOf(it->to), a + 3);
        if (pos.x() >= a && pos.x() <= e)
            return static_cast<int>(bands_.rend() - it) - 1;
    }
    return -1;
}

QString WaveformPanel::bandTip(const Band& band) const {
    // All codes of the segment: the rows with the same start and end.
    QStringList lines;
    // Rows are matched on their parsed start and end.
    for (const coding::SegmentRow& r : rows_)
        if (text::toIntOr0(r.from) == band.from && text::toIntOr0(r.to) == band.to)
            lines << fromUtf8(text::trim(r.code));
    lines << qs(str::WaveformFrom) + QString::number(band.from) + qs(str::WaveformTo) +
                 QString::number(band.to) + "  (" + clockText(band.from) + " – " +
                 clockText(band.to) + ")";
    return lines.join('\n');
}

// ---- Drawing --------------------------------------------------------------------------------

void WaveformPanel::paintEvent(QPaintEvent*) {
    // The paint order is background, ruler, peaks, selection, bands and cursor, each drawn over
    // the one before.
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    drawRuler(p);
    drawPeaks(p);
    const QRect wave = waveRect();
    // The segment being marked: the drag, or what the position fields say.
    int a = -1, e = -1;
    // A drag shows its pixels directly; otherwise the fields' selection is converted to pixels.
    if (dragging_) {
        a = std::min(pressX_, dragX_);
        e = std::max(pressX_, dragX_);
    } else if (selEnd_ > selStart_) {
        a = xOf(selStart_);
        e = xOf(selEnd_);
    }
    if (e > a)
        p.fillRect(QRect(a, wave.top(), std::max(1, e - a), height() - wave.top()), kSelection);
    // The coded segments.
    const qint64 viewEnd = viewStart_ + viewSpan();
    p.setPen(Qt::NoPen);
    // Bands that have a lane of their own are drawn first and shared ones after, so the half-high
    // bands lie over them. Because bands are ordered by start, the first one past the view ends
    // each pass.
    for (const bool shared : {false, true})
        for (const Band& b : bands_) {
            if (b.from > viewEnd)
                break;
            if (b.to < viewStart_ || b.shared != shared)
                continue;
            const QRect lane = bandLane(b);
            const int x0 = xOf(b.from);
            const int w = std::max(3, xOf(b.to) - x0);
            p.fillRect(QRect(x0, lane.top(), w, lane.height()), b.colour);
            // Bands that meet stay told apart by a dark seam at each start.
            if (w > 5)
                p.fillRect(QRect(x0, lane.top(), 1, lane.height()), kBackground);
        }
    // The playback cursor.
    if (cursor_ >= viewStart_ && cursor_ <= viewEnd) {
        const int x = xOf(cursor_);
        p.fillRect(QRect(x - 1, wave.top(), 2, height() - wave.top()), kCursor);
    }
}

void WaveformPanel::drawRuler(QPainter& p) const {
    if (length() <= 0)
        return;
    // A mark every so many seconds that the labels do not crowd.
    static constexpr std::array<qint64, 14> steps = {1,   2,   5,   10,  15,   30,   60,
                                                     120, 300, 600, 900, 1800, 3600, 7200};
    const int w = std::max(1, width() - insetLeft_ - insetRight_);
    // The first step, in seconds, whose marks are at least 80 px apart is used. With 800 px
    // showing 6000 tenths, 60 seconds is the first with s * 4 / 3 >= 80; if none is, marks are two
    // hours apart.
    qint64 step = steps.back() * 10;
    for (qint64 s : steps)
        if (s * 10 * w / viewSpan() >= 80) {
            step = s * 10;
            break;
        }
    QFont f = p.font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 1.5));
    p.setFont(f);
    p.setPen(kRulerText);
    const qint64 viewEnd = viewStart_ + viewSpan();
    // The first mark is the first multiple of the step at or after the view start.
    for (qint64 t = (viewStart_ + step - 1) / step * step; t <= viewEnd; t += step) {
        const int x = xOf(t);
        p.drawLine(x, kRulerHeight - 4, x, kRulerHeight - 1);
        QString label = clockText(t);
        label.chop(2); // whole seconds
        // A label that would be cut at the right edge is left out.
        if (x + 3 + p.fontMetrics().horizontalAdvance(label) <= width())
            p.drawText(x + 3, kRulerHeight - 4, label);
    }
    // The file name is only shown when the panel is taller than 160 px.
    if (!name_.isEmpty() && height() > 160)
        p.drawText(QRect(insetLeft_ + 4, kRulerHeight + 2, width() / 2, 20), Qt::AlignLeft, name_);
}

void WaveformPanel::drawPeaks(QPainter& p) const {
    const QRect wave = waveRect().adjusted(0, 4, 0, -4);
    const int mid = wave.center().y();
    // loudest_ is floored at 32767 / 8, so the gain is at most eight. A loudest peak of 16384
    // about doubles the scale.
    const double half = wave.height() / 2.0 * 32767.0 / std::max(loudest_, 32767 / 8);
    p.setPen(kCentre);
    p.drawLine(insetLeft_, mid, width() - insetRight_, mid);
    const std::vector<media::Peak>& peaks = *peaks_;
    if (peaks.empty())
        return;
    // Each column of pixels shows the smallest and largest sample of the hundredths under it.
    const int w = std::max(1, width() - insetLeft_ - insetRight_);
    const qint64 n = static_cast<qint64>(peaks.size());
    const qint64 first = viewStart_ * 10;
    const qint64 span = viewSpan() * 10;
    QVector<QLine> lines;
    lines.reserve(w);
    for (int px = 0; px < w; ++px) {
        // Each pixel column covers peaks a up to b, at least one. The loop stops at the end of the
        // peaks read so far, so a partly loaded recording draws only its beginning.
        qint64 a = first + px * span / w;
        qint64 b = std::max(a + 1, first + (px + 1) * span / w);
        if (a >= n)
            break;
        b = std::min(b, n);
        int lo = peaks[static_cast<std::size_t>(a)].min;
        int hi = peaks[static_cast<std::size_t>(a)].max;
        for (qint64 i = a + 1; i < b; ++i) {
            lo = std::min<int>(lo, peaks[static_cast<std::size_t>(i)].min);
            hi = std::max<int>(hi, peaks[static_cast<std::size_t>(i)].max);
        }
        const int y0 = mid - static_cast<int>(hi * half / 32767.0);
        const int y1 = mid - static_cast<int>(lo * half / 32767.0);
        // Taking the larger y keeps each line pointing down, from y0 to y1.
        lines.append(QLine(insetLeft_ + px, y0, insetLeft_ + px, std::max(y0, y1)));
    }
    p.setPen(kWave);
    p.drawLines(lines);
}

// ---- The mouse ------------------------------------------------------------------------------

void WaveformPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The right button asks to resume even before any length is known.
    if (event->button() == Qt::RightButton) {
        emit resumeWanted();
        return;
    }
    if (event->button() != Qt::LeftButton || length() <= 0)
        return;
    // A click on a band picks it instead of seeking or starting a drag.
    if (const int band = bandAt(pos); band >= 0) {
        emit bandClicked(bands_[static_cast<std::size_t>(band)].row);
        return;
    }
    // A pressX_ of 0 or more marks a press in progress; the release sets it back to -1.
    pressX_ = pos.x();
    dragX_ = pos.x();
    dragging_ = false;
}

void WaveformPanel::mouseMoveEvent(QMouseEvent* event) {
    if (pressX_ < 0)
        return;
    dragX_ = std::clamp(static_cast<int>(event->position().x()), 0, width());
    // Moving 4 px or more turns the press into a drag.
    if (std::abs(dragX_ - pressX_) >= kDragPixels)
        dragging_ = true;
    update();
}

void WaveformPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressX_ < 0)
        return;
    // The press state is cleared before the signals go out, so their handlers find no press in
    // progress.
    const int press = pressX_;
    const bool drag = dragging_;
    pressX_ = -1;
    dragging_ = false;
    update();
    if (!drag) {
        // A click seeks to the pressed place; a drag reports its range in ascending order.
        emit seekWanted(tenthsAt(press));
        return;
    }
    const qint64 a = tenthsAt(press);
    const qint64 b = tenthsAt(dragX_);
    emit rangeMarked(std::min(a, b), std::max(a, b));
}

void WaveformPanel::wheelEvent(QWheelEvent* event) {
    const QPoint d = event->angleDelta();
    // One notch is 120 units; the vertical wheel is read first, then the sideways one.
    const double steps = (d.y() != 0 ? d.y() : d.x()) / 120.0;
    if (steps == 0 || length() <= 0)
        return;
    if (event->modifiers() & Qt::ControlModifier)
        zoom(std::pow(0.8, steps), tenthsAt(static_cast<int>(event->position().x())));
    else
        scrollTo(viewStart_ - std::llround(steps * static_cast<double>(viewSpan()) / 10.0));
    event->accept();
}

bool WaveformPanel::event(QEvent* event) {
    // Over a band the tooltip lists its codes; elsewhere it shows the panel's own tip.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const int band = bandAt(help->pos()); band >= 0)
            QToolTip::showText(help->globalPos(), bandTip(bands_[static_cast<std::size_t>(band)]),
                               this);
        else
            QToolTip::showText(help->globalPos(), toolTip(), this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace torva::gui
