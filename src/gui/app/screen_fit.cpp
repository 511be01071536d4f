/*
 * An application-wide event filter fits each top-level window to its screen on the first show,
 * marked by a dynamic property, and again whenever a resize leaves it outside the room.
 * fitToScreen caps the minimum size and the size at the room, which is the available area less a
 * frame allowance, then clamps the position into the area.
 */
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

QScreen* screenOf(QWidget* window) {
    QScreen* screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

QSize roomOn(const QScreen* screen) {
    const QRect area = screen->availableGeometry();
    // Example: an area of 914x571 leaves a room of 898x531; the floor of 1 keeps the size positive
    // on tiny areas.
    return QSize(std::max(1, area.width() - FrameWidth), std::max(1, area.height() - FrameHeight));
}

bool fitsScreen(QWidget* window) {
    const QScreen* screen = screenOf(window);
    // Without any screen the window counts as fitting.
    if (!screen)
        return true;
    const QSize room = roomOn(screen);
    return window->width() <= room.width() && window->height() <= room.height();
}

class ScreenFit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow())
            return false;
        // The property limits this to the first show; a window shown again is refitted only when a
        // resize no longer fits.
        if (event->type() == QEvent::Show && !w->property(FittedProperty).toBool()) {
            w->setProperty(FittedProperty, true);
            fitToScreen(w);
        } else if (event->type() == QEvent::Resize && w->property(FittedProperty).toBool() &&
                   !fitsScreen(w)) {
            // A window whose content grew after it was shown (a panel that appears) is
            // brought back inside the screen.
            fitToScreen(w);
        }
        // Events are only observed, never consumed.
        return false;
    }

private:
    static constexpr const char* FittedProperty = "torva8ScreenFitted";
};

} // namespace

void fitToScreen(QWidget* window) {
    QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize room = roomOn(screen);
    // The minimum is lowered first, because resize does not go below a widget's minimum size.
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
    // The static pointer keeps a second call from installing another filter; without an
    // application nothing is installed.
    static ScreenFit* fit = nullptr;
    if (fit || !qApp)
        return;
    // The filter is a child of the application and is deleted with it.
    fit = new ScreenFit(qApp);
    qApp->installEventFilter(fit);
}

} // namespace torva::gui
