#pragma once
// The track bar of the player panel: a horizontal slider whose range is the recording in
// tenths of a second, with a selection (the segment being coded) drawn under the handle.
// A press anywhere on the bar moves the handle there and starts dragging; the workspace
// hears of the press and the release.

#include <QSlider>

#include <utility>

namespace torva::gui {

class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    int selStart() const { return selStart_; }
    int selEnd() const { return selEnd_; }
    void setSelStart(int v);
    void setSelEnd(int v);
    // Where the time axis runs: x of the minimum and pixels to the maximum.
    std::pair<int, int> axis() const {
        const Geometry g = handleGeometry();
        return {g.origin, g.span};
    }

signals:
    void mouseDown();
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Geometry {
        int origin; // x of the handle's centre at the minimum
        int span;   // pixels from the minimum to the maximum
    };
    Geometry handleGeometry() const;
    int valueAt(int x) const;

    int selStart_ = 0;
    int selEnd_ = 0;
    bool pressed_ = false;
};

} // namespace torva::gui
