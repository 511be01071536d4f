#include "gui/coding/track_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace torva::gui {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setMinimum(0);
    setMaximum(0);
    // Keys would move the handle without telling the player; the mouse is the way.
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(26);
}

void TrackBar::setSelStart(int v) {
    selStart_ = v;
    update();
}

void TrackBar::setSelEnd(int v) {
    selEnd_ = v;
    update();
}

TrackBar::Geometry TrackBar::handleGeometry() const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    // The handle's centre runs from the groove's start + half a handle over `span` pixels.
    return {groove.x() + handle.width() / 2, groove.width() - handle.width()};
}

int TrackBar::valueAt(int x) const {
    const Geometry g = handleGeometry();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - g.origin, g.span);
}

void TrackBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    emit mouseDown();
    // Jump to the pressed place; the handle is then under the mouse and follows it.
    setValue(valueAt(event->position().toPoint().x()));
    QSlider::mousePressEvent(event);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        emit mouseUp();
    }
}

void TrackBar::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (maximum() <= minimum() || selEnd_ <= selStart_)
        return;
    const Geometry g = handleGeometry();
    auto xOf = [&](int v) {
        return g.origin + QStyle::sliderPositionFromValue(minimum(), maximum(), v, g.span);
    };
    const int a = xOf(std::clamp(selStart_, minimum(), maximum()));
    const int b = xOf(std::clamp(selEnd_, minimum(), maximum()));
    QPainter p(this);
    const int y = height() - 6;
    p.fillRect(QRect(a, y, std::max(2, b - a), 4), QColor(0, 120, 215));
}

} // namespace torva::gui
