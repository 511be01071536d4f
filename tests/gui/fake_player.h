#pragma once
// A player for the workspace tests: it keeps its state and time as the tests set them,
// records every call, and sends the player's events when a test tells it to.

#include "media/player.h"

#include <QMetaObject>

#include <string>
#include <vector>

namespace torva::test {

class FakePlayer : public media::Player {
public:
    bool isAvailable = true;
    // Like libVLC: pause and resume take effect a moment later (with the next events), not
    // when the call returns.
    bool lagging = false;
    int currentState = 0; // nothing opened
    qint64 currentTime = -1;
    qint64 currentLength = -1;
    quintptr window = 0;
    QString played;
    std::vector<std::string> calls;

    bool available() const override { return isAvailable; }
    QString unavailableReason() const override {
        return isAvailable ? QString() : QStringLiteral("libvlc.so.5: cannot open shared object");
    }
    void setVideoWindow(quintptr id) override {
        window = id;
        calls.push_back("setVideoWindow");
    }
    bool play(const QString& path) override {
        calls.push_back("play");
        if (!isAvailable)
            return false;
        played = path;
        currentState = Playing;
        currentTime = 0;
        return true;
    }
    int state() const override { return currentState; }
    void pause() override {
        calls.push_back("pause");
        if (currentState == Playing)
            settle(Paused);
    }
    void resume() override {
        calls.push_back("resume");
        if (currentState == Paused)
            settle(Playing);
    }
    void stop() override {
        calls.push_back("stop");
        currentState = 5;
    }
    qint64 length() const override { return currentLength; }
    qint64 time() const override { return currentTime; }
    void setTime(qint64 ms) override {
        calls.push_back("setTime:" + std::to_string(ms));
        currentTime = ms;
        // Like the real player: when not playing it reports the new time itself, queued.
        if (currentState != Playing)
            QMetaObject::invokeMethod(
                this, [this, ms] { emit timeChanged(ms); }, Qt::QueuedConnection);
    }

    void settle(int newState) {
        if (!lagging) {
            currentState = newState;
            return;
        }
        QMetaObject::invokeMethod(
            this, [this, newState] { currentState = newState; }, Qt::QueuedConnection);
    }

    // What libVLC would send.
    void sendLength(qint64 ms) {
        currentLength = ms;
        emit lengthChanged(ms);
    }
    void sendTime(qint64 ms) {
        currentTime = ms;
        emit timeChanged(ms);
    }
    void sendPosition() { emit positionChanged(currentLength > 0 ? 0.5 : 0.0); }
    bool called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call)
                return true;
        return false;
    }
};

} // namespace torva::test
