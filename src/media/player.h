#pragma once
// The playback interface of the coding workspace. The workspace only talks to a Player, so
// its tests can drive a fake while the media tests drive the real libVLC one.
//
// Times are milliseconds. Every signal is delivered on the thread that owns the player
// (the GUI thread), never from inside a call into the player.

#include <QObject>
#include <QString>

namespace torva::media {

class Player : public QObject {
    Q_OBJECT
public:
    // The player states the workspace tells apart (libVLC's values).
    static constexpr int Playing = 3;
    static constexpr int Paused = 4;

    using QObject::QObject;
    ~Player() override = default;

    // Whether playback works on this machine; when not, the workspace codes without it.
    virtual bool available() const = 0;
    // Why playback is not available (empty when it is).
    virtual QString unavailableReason() const { return {}; }
    // Draws video into the native window `windowId` (0: no video window).
    virtual void setVideoWindow(quintptr windowId) = 0;
    // Opens the file and plays it from the beginning.
    virtual bool play(const QString& path) = 0;
    // Playing, Paused, or another state.
    virtual int state() const = 0;
    // Halts playback; does nothing unless playing.
    virtual void pause() = 0;
    // Continues playback; does nothing unless paused.
    virtual void resume() = 0;
    virtual void stop() = 0;
    // Length and current time (-1 when unknown).
    virtual qint64 length() const = 0;
    virtual qint64 time() const = 0;
    // Jumps to the time; when the player is not playing it reports the new time itself.
    virtual void setTime(qint64 ms) = 0;

signals:
    void opening();
    void lengthChanged(qint64 ms);
    void timeChanged(qint64 ms);
    void positionChanged(double fraction);
    void endReached();
};

} // namespace torva::media
