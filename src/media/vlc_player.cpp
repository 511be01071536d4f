/*
 * Implements Player over libVLC, which is loaded with dlopen at run time. The constructor loads
 * the library, resolves every function it uses into Vlc's pointers, creates one instance and one
 * media player, and attaches onVlcEvent for the events in kEvents. Any step that fails stores a
 * reason in reason_ and leaves mp null, and available() reports exactly that. libVLC's callbacks
 * arrive on its own threads and go through deliver, which queues the matching signal for the
 * owning thread. Each public call checks availability, directly or through state(), before it
 * touches the pointers.
 */
#include "media/vlc_player.h"

#include <vlc/vlc.h>

#include <QByteArray>
#include <QMetaObject>

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

namespace torva::media {

// The few libVLC functions we use, resolved from the shared library at run time.
struct VlcPlayer::Vlc {
    // lib is never closed (see the destructor); instance and mp are released in the destructor,
    // while events is taken from mp and has no release of its own.
    void* lib = nullptr;
    libvlc_instance_t* instance = nullptr;
    libvlc_media_player_t* mp = nullptr;
    libvlc_event_manager_t* events = nullptr;

    // Each pointer takes its type from the libVLC header's declaration, so the header checks the
    // signatures while the addresses come from dlsym at run time.
    decltype(&libvlc_new) new_ = nullptr;
    decltype(&libvlc_release) release = nullptr;
    decltype(&libvlc_errmsg) errmsg = nullptr;
    decltype(&libvlc_media_player_new) mpNew = nullptr;
    decltype(&libvlc_media_player_release) mpRelease = nullptr;
    decltype(&libvlc_media_player_event_manager) mpEvents = nullptr;
    decltype(&libvlc_media_new_path) mediaNewPath = nullptr;
    decltype(&libvlc_media_release) mediaRelease = nullptr;
    decltype(&libvlc_media_player_set_media) setMedia = nullptr;
    decltype(&libvlc_media_player_play) playFn = nullptr;
    decltype(&libvlc_media_player_set_pause) setPause = nullptr;
    decltype(&libvlc_media_player_stop) stopFn = nullptr;
    decltype(&libvlc_media_player_get_state) getState = nullptr;
    decltype(&libvlc_media_player_get_length) getLength = nullptr;
    decltype(&libvlc_media_player_get_time) getTime = nullptr;
    decltype(&libvlc_media_player_set_time) setTime = nullptr;
    decltype(&libvlc_media_player_set_xwindow) setXWindow = nullptr;
    decltype(&libvlc_event_attach) attach = nullptr;
    decltype(&libvlc_event_detach) detach = nullptr;

    // Casts dlsym's void* to the function pointer type; the && chain at the call site stops at the
    // first missing name, leaving the later pointers null.
    template <typename F> bool resolve(F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(lib, name));
        return f != nullptr;
    }
};

namespace {

// The constructor's attach loop and the destructor's detach loop both walk this one list, so every
// event attached is detached again.
constexpr libvlc_event_e kEvents[] = {
    libvlc_MediaPlayerOpening, libvlc_MediaPlayerLengthChanged, libvlc_MediaPlayerTimeChanged,
    libvlc_MediaPlayerPositionChanged, libvlc_MediaPlayerEndReached};

// Runs on a libVLC thread with data set to the VlcPlayer given to attach; it reads the union
// member that belongs to the event type, and events without a payload (opening, end reached) are
// passed on with zeros.
void onVlcEvent(const libvlc_event_t* event, void* data) {
    auto* self = static_cast<VlcPlayer*>(data);
    switch (event->type) {
    case libvlc_MediaPlayerLengthChanged:
        self->deliver(event->type, event->u.media_player_length_changed.new_length, 0);
        break;
    case libvlc_MediaPlayerTimeChanged:
        self->deliver(event->type, event->u.media_player_time_changed.new_time, 0);
        break;
    case libvlc_MediaPlayerPositionChanged:
        self->deliver(event->type, 0, event->u.media_player_position_changed.new_position);
        break;
    default:
        self->deliver(event->type, 0, 0);
        break;
    }
}

} // namespace

VlcPlayer::VlcPlayer(const QStringList& extraOptions, QObject* parent)
    : Player(parent), vlc_(std::make_unique<Vlc>()) {
    Vlc& v = *vlc_;
    // Any value, the empty one included, turns playback off before the library is even loaded.
    if (qEnvironmentVariableIsSet("TORVA8_NO_VLC")) {
        reason_ = QStringLiteral("libVLC abgeschaltet (TORVA8_NO_VLC)");
        return;
    }
    // The versioned name comes first and the unversioned one second; RTLD_NOW resolves every
    // symbol at load time and RTLD_LOCAL keeps libVLC's symbols out of the global namespace.
    v.lib = dlopen("libvlc.so.5", RTLD_NOW | RTLD_LOCAL);
    if (!v.lib)
        v.lib = dlopen("libvlc.so", RTLD_NOW | RTLD_LOCAL);
    if (!v.lib) {
        reason_ = QString::fromLocal8Bit(dlerror());
        return;
    }
    bool ok =
        v.resolve(v.new_, "libvlc_new") && v.resolve(v.release, "libvlc_release") &&
        v.resolve(v.errmsg, "libvlc_errmsg") && v.resolve(v.mpNew, "libvlc_media_player_new") &&
        v.resolve(v.mpRelease, "libvlc_media_player_release") &&
        v.resolve(v.mpEvents, "libvlc_media_player_event_manager") &&
        v.resolve(v.mediaNewPath, "libvlc_media_new_path") &&
        v.resolve(v.mediaRelease, "libvlc_media_release") &&
        v.resolve(v.setMedia, "libvlc_media_player_set_media") &&
        v.resolve(v.playFn, "libvlc_media_player_play") &&
        v.resolve(v.setPause, "libvlc_media_player_set_pause") &&
        v.resolve(v.stopFn, "libvlc_media_player_stop") &&
        v.resolve(v.getState, "libvlc_media_player_get_state") &&
        v.resolve(v.getLength, "libvlc_media_player_get_length") &&
        v.resolve(v.getTime, "libvlc_media_player_get_time") &&
        v.resolve(v.setTime, "libvlc_media_player_set_time") &&
        v.resolve(v.setXWindow, "libvlc_media_player_set_xwindow") &&
        v.resolve(v.attach, "libvlc_event_attach") && v.resolve(v.detach, "libvlc_event_detach");
    if (!ok) {
        reason_ = QStringLiteral("libVLC ist unvollständig");
        return;
    }
    QStringList options = {"--no-video-title-show", "--no-disable-screensaver", "--quiet",
                           "--no-xlib"};
    options += extraOptions;
    const QString env = qEnvironmentVariable("TORVA8_VLC_OPTIONS");
    // The variable is split on single blanks with empty pieces dropped, so an unset variable or
    // doubled blanks add nothing; there is no quoting, so no option value can contain a blank.
    options += env.split(' ', Qt::SkipEmptyParts);
    // bytes owns the encoded strings and is complete before argv takes pointers into them; both
    // live until libvlc_new has returned.
    std::vector<QByteArray> bytes;
    for (const QString& o : options)
        bytes.push_back(o.toLocal8Bit());
    std::vector<const char*> argv;
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    v.instance = v.new_(static_cast<int>(argv.size()), argv.data());
    if (!v.instance) {
        const char* msg = v.errmsg();
        // libvlc_errmsg can return null, and then a fixed message stands in for it.
        reason_ = msg ? QString::fromLocal8Bit(msg) : QStringLiteral("libvlc_new fehlgeschlagen");
        return;
    }
    // One player for the life of the workspace.
    v.mp = v.mpNew(v.instance);
    if (!v.mp) {
        reason_ = QStringLiteral("libVLC: kein Player");
        return;
    }
    v.events = v.mpEvents(v.mp);
    for (libvlc_event_e e : kEvents)
        v.attach(v.events, e, onVlcEvent, this);
}

VlcPlayer::~VlcPlayer() {
    Vlc& v = *vlc_;
    if (v.mp) {
        // Detaching before stopping keeps the stop from raising callbacks into an object that is
        // being destroyed.
        for (libvlc_event_e e : kEvents)
            v.detach(v.events, e, onVlcEvent, this);
        v.stopFn(v.mp);
        v.mpRelease(v.mp);
    }
    if (v.instance)
        v.release(v.instance);
    // The library stays loaded: unloading libVLC while its plugins' threads wind down is
    // not safe, and the process keeps one copy anyway.
}

// value carries the length or time and fraction the position; the lambda captures copies, so it
// needs nothing from the libVLC event once deliver returns, and with this as the context it runs
// on the thread this object belongs to.
void VlcPlayer::deliver(int eventType, qint64 value, double fraction) {
    // libVLC calls from its own threads (and set_time from inside the call): never touch
    // the player here, only queue the signal for the owning thread.
    QMetaObject::invokeMethod(
        this,
        [this, eventType, value, fraction] {
            switch (eventType) {
            case libvlc_MediaPlayerOpening:
                emit opening();
                break;
            case libvlc_MediaPlayerLengthChanged:
                emit lengthChanged(value);
                break;
            case libvlc_MediaPlayerTimeChanged:
                emit timeChanged(value);
                break;
            case libvlc_MediaPlayerPositionChanged:
                emit positionChanged(fraction);
                break;
            case libvlc_MediaPlayerEndReached:
                emit endReached();
                break;
            default:
                break;
            }
        },
        Qt::QueuedConnection);
}

bool VlcPlayer::available() const {
    return vlc_->mp != nullptr;
}

QString VlcPlayer::unavailableReason() const {
    return reason_;
}

// libVLC takes an X11 window id as 32 bits, so windowId is narrowed to that.
void VlcPlayer::setVideoWindow(quintptr windowId) {
    if (available())
        vlc_->setXWindow(vlc_->mp, static_cast<uint32_t>(windowId));
}

bool VlcPlayer::play(const QString& path) {
    if (!available())
        return false;
    Vlc& v = *vlc_;
    // The path goes to libVLC in the local 8-bit encoding; the temporary QByteArray lives until
    // this statement ends.
    libvlc_media_t* media = v.mediaNewPath(v.instance, path.toLocal8Bit().constData());
    if (!media)
        return false;
    v.setMedia(v.mp, media);
    // Released right away because the player keeps its own reference to the media after set_media.
    v.mediaRelease(media);
    // libvlc_media_player_play returns 0 on success and -1 on error.
    return v.playFn(v.mp) == 0;
}

int VlcPlayer::state() const {
    // 0 is libVLC's "nothing special" state, neither Playing nor Paused, so pause and resume do
    // nothing when playback is unavailable.
    return available() ? static_cast<int>(vlc_->getState(vlc_->mp)) : 0;
}

void VlcPlayer::pause() {
    if (state() == Playing)
        vlc_->setPause(vlc_->mp, 1);
}

void VlcPlayer::resume() {
    if (state() == Paused)
        vlc_->playFn(vlc_->mp);
}

void VlcPlayer::stop() {
    // libVLC 3 stops synchronously: the state has left "playing" when this returns.
    if (available())
        vlc_->stopFn(vlc_->mp);
}

qint64 VlcPlayer::length() const {
    return available() ? vlc_->getLength(vlc_->mp) : -1;
}

qint64 VlcPlayer::time() const {
    return available() ? vlc_->getTime(vlc_->mp) : -1;
}

void VlcPlayer::setTime(qint64 ms) {
    if (!available())
        return;
    // The state is read before the jump. For example, paused at 5000 and setTime(12000) queues
    // timeChanged(12000); the signal is queued so that it never fires inside this call.
    const bool playing = state() == Playing;
    vlc_->setTime(vlc_->mp, ms);
    // A paused player sends no time event until it plays again: report the new time.
    if (!playing)
        QMetaObject::invokeMethod(
            this, [this, ms] { emit timeChanged(ms); }, Qt::QueuedConnection);
}

} // namespace torva::media
