/*
 * Draws the code-by-position grid of a timeline straight from each row's ordered position ranges,
 * so only the rows and positions in view cost any work. Both scroll bars count pixels: the
 * horizontal value divided by cellWidth_ gives the first position shown, and the vertical value
 * divided by RowHeight gives the first row. updateScrollBars has to run again whenever the marks,
 * the cell width or the viewport size change. setMarks also sizes the fixed name column from the
 * widest code. cellAt maps viewport points to cells for tooltips and hover text, and Ctrl + wheel
 * zooms through setCellWidth while the position under the mouse stays in place.
 */
#include "gui/coding/timeline_grid.h"

#include "gui/app/widgets.h"

#include "core/app/strings_workspace.h"
#include "gui/app/gui_interaction.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace torva::gui {

TimelineGrid::TimelineGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The name column is the widest code plus 16 pixels, kept between 120 and 320. For example, a
// widest code of 90 px gives 120, and one of 400 px gives 320; longer names are elided when
// painted.
void TimelineGrid::setMarks(coding::TimelineMarks marks) {
    marks_ = std::move(marks);
    const QFontMetrics fm(font());
    int widest = 0;
    for (int r = 0; r < marks_.rowCount(); ++r)
        widest = std::max(widest, fm.horizontalAdvance(fromUtf8(marks_.code(r))));
    nameWidth_ = std::clamp(widest + 16, 120, 320);
    updateScrollBars();
    viewport()->update();
}

// The width is clamped to 1 to 24, and an unchanged width does nothing. The first visible position
// is kept: a scroll value of 600 at width 6 is position 100, which becomes a scroll value of 1200
// at width 12.
void TimelineGrid::setCellWidth(int w) {
    w = std::clamp(w, 1, 24);
    if (w == cellWidth_)
        return;
    // This has to be read before cellWidth_ changes, because it divides the scroll value by the
    // old width.
    const long long first = firstVisiblePosition();
    cellWidth_ = w;
    updateScrollBars();
    scrollToPosition(first);
    viewport()->update();
}

// The horizontal range is the content width minus the area right of the name column. For example,
// 99,999 positions at 24 px are 2,399,976 pixels, so the maximum is that less the visible width.
void TimelineGrid::updateScrollBars() {
    const int visibleW = std::max(0, viewport()->width() - nameWidth_);
    const long long contentW = marks_.columnCount() * cellWidth_;
    const long long maxX = std::max(0LL, contentW - visibleW);
    // QScrollBar takes an int, so the range is capped at INT_MAX.
    horizontalScrollBar()->setRange(0, static_cast<int>(std::min<long long>(maxX, INT_MAX)));
    horizontalScrollBar()->setPageStep(std::max(1, visibleW));
    // One arrow step moves ten positions.
    horizontalScrollBar()->setSingleStep(cellWidth_ * 10);
    const int visibleH = std::max(0, viewport()->height() - HeaderHeight);
    const int contentH = marks_.rowCount() * RowHeight;
    verticalScrollBar()->setRange(0, std::max(0, contentH - visibleH));
    verticalScrollBar()->setPageStep(std::max(1, visibleH));
    verticalScrollBar()->setSingleStep(RowHeight);
}

long long TimelineGrid::firstVisiblePosition() const {
    // Integer division, so a partly shown cell at the left edge counts as the first position.
    return horizontalScrollBar()->value() / cellWidth_;
}

void TimelineGrid::scrollToPosition(long long position) {
    horizontalScrollBar()->setValue(
        static_cast<int>(std::min<long long>(position * cellWidth_, INT_MAX)));
}

void TimelineGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// Painting reads the scroll values itself, so the viewport is only repainted and never shifted by
// dx or dy.
void TimelineGrid::scrollContentsBy(int, int) {
    viewport()->update();
}

// Points over the name column or the header give no cell. For example, y = 66 with the vertical
// scroll at 0 gives row (66 - 26) / 20 = 2, which is the third code.
std::optional<std::pair<int, long long>> TimelineGrid::cellAt(QPoint p) const {
    if (p.x() < nameWidth_ || p.y() < HeaderHeight)
        return std::nullopt;
    const int row = (p.y() - HeaderHeight + verticalScrollBar()->value()) / RowHeight;
    const long long pos =
        (static_cast<long long>(p.x() - nameWidth_) + horizontalScrollBar()->value()) / cellWidth_;
    // Points below the last code or right of the last position also give no cell.
    if (row < 0 || row >= marks_.rowCount() || pos < 0 || pos >= marks_.columnCount())
        return std::nullopt;
    return std::pair{row, pos};
}

QString TimelineGrid::cellText(int row, long long position) const {
    return fromUtf8(marks_.code(row)) + QStringLiteral("  –  ") + qs(str::TimelinePosition) +
           QString::number(position);
}

bool TimelineGrid::viewportEvent(QEvent* event) {
    // The tooltip event is always consumed here, so only the cell text (or nothing) is shown.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (auto cell = cellAt(help->pos()))
            QToolTip::showText(help->globalPos(), cellText(cell->first, cell->second), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    // Outside a cell, hovered carries an empty string, so whatever listens can clear its text.
    if (event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        auto cell = cellAt(move->position().toPoint());
        emit hovered(cell ? cellText(cell->first, cell->second) : QString());
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TimelineGrid::wheelEvent(QWheelEvent* event) {
    // The position under the mouse is computed with the old width, and the scroll is then set so
    // that it lands under the same x. For example, x = 60, scroll 600 and width 6 give under =
    // 110; the width becomes 7, the scroll becomes 770 - 60 = 710, and (60 + 710) / 7 is 110
    // again.
    if (event->modifiers() & Qt::ControlModifier) {
        // Zoom around the position under the mouse.
        const int x = static_cast<int>(event->position().x()) - nameWidth_;
        const long long under =
            (std::max(0, x) + static_cast<long long>(horizontalScrollBar()->value())) / cellWidth_;
        // Each notch changes the width by a quarter of it, at least 1 pixel; at width 24 that is
        // 6.
        const int w =
            cellWidth_ + (event->angleDelta().y() > 0 ? 1 : -1) * std::max(1, cellWidth_ / 4);
        setCellWidth(w);
        horizontalScrollBar()->setValue(
            static_cast<int>(std::max(0LL, under * cellWidth_ - std::max(0, x))));
        event->accept();
        return;
    }
    // A plain wheel scrolls the rows; with Shift (or a sideways wheel) the positions.
    QAbstractScrollArea::wheelEvent(event);
}

// With no columns lastPos is -1, and with no codes lastRow is -1, so the drawing loops below do
// nothing.
void TimelineGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QRect all = viewport()->rect();
    p.fillRect(all, Qt::white);
    const int scrollX = horizontalScrollBar()->value();
    const int scrollY = verticalScrollBar()->value();
    const int areaW = all.width() - nameWidth_;
    const long long firstPos = scrollX / cellWidth_;
    const long long lastPos =
        std::min(marks_.columnCount() - 1, (static_cast<long long>(scrollX) + areaW) / cellWidth_);
    auto xOf = [&](long long pos) {
        return nameWidth_ + static_cast<int>(pos * cellWidth_ - scrollX);
    };

    // Label every n positions, n a multiple of 10 (a second of a recording) that leaves room.
    const QFontMetrics fm(font());
    // The first step whose pixel width holds a six-digit label plus 8 px wins. For example, with
    // room for 50 px, width 6 gives 10 (60 px) and width 1 gives 50. When no step fits, 10000
    // remains.
    long long labelStep = 10;
    const int labelRoom = fm.horizontalAdvance(QStringLiteral("000000")) + 8;
    for (long long s : {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
        labelStep = s;
        if (s * cellWidth_ >= labelRoom)
            break;
    }
    // There is one grid line per position once a cell is 8 px wide, otherwise one every ten
    // positions while cellWidth_ * 10 is at least 6.
    const long long gridStep = cellWidth_ >= 8 ? 1 : (cellWidth_ * 10 >= 6 ? 10 : labelStep);

    // Rows: stripes, vertical grid lines and the marks.
    p.save();
    // The clip keeps the stripes and the marks out of the header and the name column.
    p.setClipRect(QRect(nameWidth_, HeaderHeight, areaW, all.height() - HeaderHeight));
    const int firstRow = scrollY / RowHeight;
    const int lastRow =
        std::min(marks_.rowCount() - 1, (scrollY + all.height() - HeaderHeight) / RowHeight);
    for (int r = firstRow; r <= lastRow; ++r) {
        const int y = HeaderHeight + r * RowHeight - scrollY;
        // Odd rows get a light stripe.
        if (r % 2 == 1)
            p.fillRect(QRect(nameWidth_, y, areaW, RowHeight), QColor(246, 247, 250));
    }
    if (lastPos >= firstPos) {
        p.setPen(QColor(228, 230, 236));
        // The start is rounded down to a multiple of gridStep, so the lines stay on absolute
        // positions while scrolling. The loop runs to lastPos + 1 to draw the right edge of the
        // last cell.
        for (long long pos = firstPos - firstPos % gridStep; pos <= lastPos + 1; pos += gridStep)
            if (pos >= firstPos)
                p.drawLine(xOf(pos), HeaderHeight, xOf(pos), all.height());
        for (int r = firstRow; r <= lastRow; ++r) {
            const int y = HeaderHeight + r * RowHeight - scrollY;
            const auto& ranges = marks_.ranges(r);
            // This finds the first range whose end reaches firstPos, which relies on each row's
            // ranges being in ascending order.
            auto it = std::lower_bound(
                ranges.begin(), ranges.end(), firstPos,
                [](const coding::PositionRange& range, long long pos) { return range.to < pos; });
            for (; it != ranges.end() && it->from <= lastPos; ++it) {
                // Ranges are cut to the visible positions. x1 is taken at b + 1 because a range
                // includes its last cell. For example, range 5 to 7 at width 6 with no scroll and
                // a 160 px name column fills x 190 with width 17, the last pixel left as a gap
                // from 4 px cells on.
                const long long a = std::max(it->from, firstPos);
                const long long b = std::min(it->to, lastPos);
                const int x0 = xOf(a);
                const int x1 = xOf(b + 1);
                p.fillRect(QRect(x0, y + 4, std::max(1, x1 - x0 - (cellWidth_ >= 4 ? 1 : 0)),
                                 RowHeight - 8),
                           QColor(30, 100, 180));
            }
        }
    }
    p.restore();

    // Header: position numbers.
    p.fillRect(QRect(0, 0, all.width(), HeaderHeight), QColor(236, 238, 242));
    p.setPen(QColor(170, 174, 182));
    p.drawLine(0, HeaderHeight - 1, all.width(), HeaderHeight - 1);
    p.save();
    p.setClipRect(QRect(nameWidth_, 0, areaW, HeaderHeight));
    if (lastPos >= firstPos) {
        // A tick every ten positions; ticks at multiples of labelStep are taller and carry the
        // number.
        for (long long pos = firstPos - firstPos % 10; pos <= lastPos; pos += 10) {
            if (pos < firstPos)
                continue;
            const bool labelled = pos % labelStep == 0;
            p.setPen(QColor(130, 134, 142));
            p.drawLine(xOf(pos), HeaderHeight - (labelled ? 9 : 5), xOf(pos), HeaderHeight - 1);
            if (labelled) {
                p.setPen(QColor(60, 64, 72));
                p.drawText(xOf(pos) + 2, 2, labelRoom, HeaderHeight - 8,
                           Qt::AlignLeft | Qt::AlignVCenter, QString::number(pos));
            }
        }
    }
    p.restore();

    // Column 0: the code names, never covered by marks.
    p.fillRect(QRect(0, HeaderHeight, nameWidth_, all.height() - HeaderHeight),
               QColor(250, 250, 252));
    p.save();
    p.setClipRect(QRect(0, HeaderHeight, nameWidth_, all.height() - HeaderHeight));
    p.setPen(QColor(30, 32, 36));
    // The code names are elided to leave a 6 px margin on each side.
    for (int r = firstRow; r <= lastRow; ++r) {
        const int y = HeaderHeight + r * RowHeight - scrollY;
        const QString name =
            fm.elidedText(fromUtf8(marks_.code(r)), Qt::ElideRight, nameWidth_ - 12);
        p.drawText(QRect(6, y, nameWidth_ - 10, RowHeight), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    p.restore();
    p.setPen(QColor(170, 174, 182));
    // Divider between the name column and the grid.
    p.drawLine(nameWidth_ - 1, 0, nameWidth_ - 1, all.height());
}

} // namespace torva::gui
