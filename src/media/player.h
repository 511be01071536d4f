#pragma once
// The playback interface of the coding workspace. The workspace only talks to a Player, so
// its tests can drive a fake while the media tests drive the real libVLC one.

#include <QObject>
#include <QString>

namespace torva::media {

class Player : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Player() override = default;

    // Whether playback works at all on this machine.
    virtual bool available() const = 0;
    // Opens the file and starts playing it from the beginning.
    virtual bool play(const QString& path) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Length and playing time in milliseconds (-1 when unknown).
    virtual qint64 length() const = 0;
    virtual qint64 time() const = 0;
    virtual void setTime(qint64 ms) = 0;

signals:
    void opening();
    void lengthChanged(qint64 ms);
    void timeChanged(qint64 ms);
    void positionChanged(double position);
    void endReached();
};

} // namespace torva::media
