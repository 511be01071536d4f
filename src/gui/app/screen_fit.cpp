#include "gui/app/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace torva::gui {
namespace {

// Room left for the window's frame and title bar, which the window's own size leaves out.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 40;

class ScreenFit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && !w->property(FittedProperty).toBool()) {
                w->setProperty(FittedProperty, true);
                fitToScreen(w);
            }
        }
        return false;
    }

private:
    static constexpr const char* FittedProperty = "torva8ScreenFitted";
};

} // namespace

void fitToScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize room(std::max(1, area.width() - FrameWidth),
                     std::max(1, area.height() - FrameHeight));
    const QSize minimum = window->minimumSize().boundedTo(room);
    if (minimum != window->minimumSize())
        window->setMinimumSize(minimum);
    const QSize size = window->size().boundedTo(room);
    if (size != window->size())
        window->resize(size);
    // Inside the area, the frame included.
    const int x = std::clamp(window->x(), area.left(), area.left() + room.width() - size.width());
    const int y = std::clamp(window->y(), area.top(), area.top() + room.height() - size.height());
    if (x != window->x() || y != window->y())
        window->move(x, y);
}

void installScreenFit() {
    static ScreenFit* fit = nullptr;
    if (fit || !qApp)
        return;
    fit = new ScreenFit(qApp);
    qApp->installEventFilter(fit);
}

} // namespace torva::gui
