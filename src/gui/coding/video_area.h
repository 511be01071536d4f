#pragma once
// The player's picture: a native window libVLC draws the video into. For a recording without
// picture it shows the file name. Left mouse button pauses, right button resumes.

#include <QWidget>

namespace torva::gui {

class VideoArea : public QWidget {
    Q_OBJECT
public:
    explicit VideoArea(QWidget* parent = nullptr);

    void setCaption(const QString& caption);

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString caption_;
};

} // namespace torva::gui
