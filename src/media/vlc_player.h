#pragma once
// The Player over libVLC 3. The library is loaded at run time, so the program still starts
// (and codes, without playback) on a machine where libVLC is missing.

#include "media/player.h"

#include <QStringList>

#include <memory>

namespace torva::media {

class VlcPlayer : public Player {
    Q_OBJECT
public:
    // `extraOptions` go to libvlc_new after our own; the environment variable
    // TORVA8_VLC_OPTIONS (blank-separated) adds more, e.g. "--aout=dummy" for headless runs.
    explicit VlcPlayer(const QStringList& extraOptions = {}, QObject* parent = nullptr);
    ~VlcPlayer() override;

    bool available() const override;
    QString unavailableReason() const override;
    void setVideoWindow(quintptr windowId) override;
    bool play(const QString& path) override;
    int state() const override;
    void pause() override;
    void resume() override;
    void stop() override;
    qint64 length() const override;
    qint64 time() const override;
    void setTime(qint64 ms) override;

    // Called from libVLC's threads: forwards to the owning thread.
    void deliver(int eventType, qint64 value, double fraction);

private:
    struct Vlc;
    std::unique_ptr<Vlc> vlc_;
    QString reason_;
};

} // namespace torva::media
