/*
 * Gives the player a dark native-window surface for the video, paints a centred, word-wrapped
 * caption when one is set, and reports each mouse press with its button through mouseDown.
 */
#include "gui/coding/video_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace torva::gui {

VideoArea::VideoArea(QWidget* parent) : QWidget(parent) {
    // libVLC needs a window of its own to draw into.
    setAttribute(Qt::WA_NativeWindow);
    // paintEvent fills every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VideoArea::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void VideoArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(24, 26, 30));
    if (caption_.isEmpty())
        return;
    QFont f = p.font();
    f.setPointSize(f.pointSize() + 3);
    p.setFont(f);
    p.setPen(QColor(200, 205, 215));
    p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

void VideoArea::mousePressEvent(QMouseEvent* event) {
    // The signal goes out for every button before the base handling.
    emit mouseDown(event->button());
    QWidget::mousePressEvent(event);
}

} // namespace torva::gui
