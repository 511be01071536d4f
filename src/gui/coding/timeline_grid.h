#pragma once
// The grid of the timeline, painted from the merged ranges of each code rather than one item
// per cell, so a recording of 99,999 positions opens at once and scrolls smoothly. Column 0
// (the code names) stays in place while the positions scroll; one narrow column per position.

#include "core/coding/timeline.h"

#include <QAbstractScrollArea>

#include <optional>
#include <utility>

namespace torva::gui {

class TimelineGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TimelineGrid(QWidget* parent = nullptr);

    void setMarks(coding::TimelineMarks marks);
    const coding::TimelineMarks& marks() const { return marks_; }

    // Width of one position column in pixels (1 to 24); Ctrl + wheel changes it.
    int cellWidth() const { return cellWidth_; }
    void setCellWidth(int w);
    int nameWidth() const { return nameWidth_; }
    static constexpr int RowHeight = 20;
    static constexpr int HeaderHeight = 26;

    // The row (0 = first code) and position under a point of the viewport, if any.
    std::optional<std::pair<int, long long>> cellAt(QPoint viewportPos) const;
    // The tooltip text of a cell: code and position.
    QString cellText(int row, long long position) const;
    // Scrolls so that a position is the first one shown.
    void scrollToPosition(long long position);
    long long firstVisiblePosition() const;

signals:
    void hovered(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();

    coding::TimelineMarks marks_;
    int cellWidth_ = 6;
    int nameWidth_ = 160;
};

} // namespace torva::gui
