/*
 * Shows and drives playback for the coding workspace: a recording in a video area with an optional
 * waveform, or a transcript, which can be played alongside its recording through a map from lines
 * to times. The player reports times in milliseconds. The track bar counts tenths of a second, and
 * its selection start and end bound the segment or loop; the waveform shares that axis. The player
 * object is created lazily by showRecording or playAlongside, so the transport handlers check
 * usable() first. Jumps go through seek, which records a target so that late time events can be
 * skipped, or wait in pendingSeek_ for the first time event after play. Marks, ranges and loop
 * requests leave the panel as signals.
 */
#include "gui/coding/player_panel.h"

#include "core/app/strings_workspace.h"
#include "core/text/text_file.h"
#include "gui/app/widgets.h"
#include "gui/coding/track_bar.h"
#include "gui/coding/transcript_view.h"
#include "gui/coding/video_area.h"
#include "gui/coding/waveform_panel.h"
#include "gui/coding/workspace_keys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace torva::gui {
// The stack holds the video area and the transcript view, and only one of them is current. The
// waveform and the note start hidden and are shown by showRecording or showTranscript as the file
// needs.
PlayerPanel::PlayerPanel(PlayerFactory playerFactory, QWidget* parent)
    : QWidget(parent), playerFactory_(std::move(playerFactory)) {
    setObjectName("PlayerPanel");
    PlayerStack = new QStackedWidget(this);
    PlayerStack->setObjectName("PlayerStack");
    MediaPlayer = new VideoArea(PlayerStack);
    MediaPlayer->setObjectName("MediaPlayer");
    Transcript = new TranscriptView(PlayerStack);
    Transcript->setObjectName("Transcript");
    PlayerStack->addWidget(MediaPlayer);
    PlayerStack->addWidget(Transcript);
    Waveform = new WaveformPanel(this);
    Waveform->hide();
    PlaybackNote = new QLabel(this);
    PlaybackNote->setObjectName("PlaybackNote");
    PlaybackNote->setWordWrap(true);
    PlaybackNote->setStyleSheet("color: #8a4b00;");
    PlaybackNote->hide();
    ProgBar = new TrackBar(this);
    ProgBar->setObjectName("ProgBar");
    ProgLabel1 = new QLabel(QStringLiteral("0"), this);
    ProgLabel1->setObjectName("ProgLabel1");
    ProgLabel1->setMinimumWidth(60);
    ProgLabel2 = new QLabel(QStringLiteral("0"), this);
    ProgLabel2->setObjectName("ProgLabel2");
    ProgLabel2->setMinimumWidth(60);
    ProgLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TimeLabel = new QLabel(clockText(0) + " / " + clockText(0), this);
    TimeLabel->setObjectName("TimeLabel");
    TimeLabel->setAlignment(Qt::AlignCenter);
    TimeLabel->setStyleSheet("color: #555;");
    PlayBtn = makeButton(this, "PlayBtn", str::Play);
    PauseBtn = makeButton(this, "PauseBtn", str::Pause);
    ResumeBtn = makeButton(this, "ResumeBtn", str::Resume);
    StopBtn = makeButton(this, "StopBtn", str::Stop);
    Pos1Btn = makeButton(this, "Pos1Btn", str::Pos1);
    Pos2Btn = makeButton(this, "Pos2Btn", str::Pos2);
    CodeBtn = makeButton(this, "CodeBtn", str::CodeButton);
    LoopBtn = makeButton(this, "LoopBtn", str::Loop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PlayerStack, 1);
    layout->addWidget(Waveform);
    layout->addWidget(PlaybackNote);
    layout->addWidget(ProgBar);
    auto* labels = new QHBoxLayout;
    labels->addWidget(ProgLabel1);
    labels->addWidget(TimeLabel, 1);
    labels->addWidget(ProgLabel2);
    layout->addLayout(labels);
    auto* transport = new QHBoxLayout;
    for (QPushButton* b : {PlayBtn, PauseBtn, ResumeBtn, StopBtn})
        transport->addWidget(b);
    transport->addSpacing(16);
    for (QPushButton* b : {Pos1Btn, Pos2Btn, CodeBtn, LoopBtn})
        transport->addWidget(b);
    transport->addStretch();
    layout->addLayout(transport);

    connect(PlayBtn, &QPushButton::clicked, this, &PlayerPanel::PlayBtnClick);
    connect(PauseBtn, &QPushButton::clicked, this, &PlayerPanel::PauseBtnClick);
    connect(ResumeBtn, &QPushButton::clicked, this, &PlayerPanel::ResumeBtnClick);
    connect(StopBtn, &QPushButton::clicked, this, &PlayerPanel::StopBtnClick);
    connect(Pos1Btn, &QPushButton::clicked, this, &PlayerPanel::Pos1BtnClick);
    connect(Pos2Btn, &QPushButton::clicked, this, &PlayerPanel::Pos2BtnClick);
    connect(CodeBtn, &QPushButton::clicked, this, &PlayerPanel::CodeBtnClick);
    connect(LoopBtn, &QPushButton::clicked, this, &PlayerPanel::LoopBtnClick);
    connect(MediaPlayer, &VideoArea::mouseDown, this, &PlayerPanel::MediaPlayerMouseDown);
    connect(ProgBar, &TrackBar::mouseDown, this, &PlayerPanel::ProgBarMouseDown);
    connect(ProgBar, &TrackBar::mouseUp, this, &PlayerPanel::ProgBarMouseUp);
    connect(Waveform, &WaveformPanel::seekWanted, this, &PlayerPanel::WaveformClick);
    connect(Waveform, &WaveformPanel::rangeMarked, this, &PlayerPanel::WaveformDrag);
    // A band click is passed on as segmentClicked. The waveform's resume request below is handled
    // like a right click on the video area, which resumes playback.
    connect(Waveform, &WaveformPanel::bandClicked, this, &PlayerPanel::segmentClicked);
    connect(Waveform, &WaveformPanel::resumeWanted, this,
            [this] { MediaPlayerMouseDown(Qt::RightButton); });
    connect(Waveform, &WaveformPanel::unreadable, this, &PlayerPanel::showUnreadable);
}

PlayerPanel::~PlayerPanel() = default;

// A factory given to the constructor takes precedence over libVLC. Callers run this only while
// player_ is empty, so the player's events are connected once.
void PlayerPanel::makePlayer() {
    player_ = playerFactory_ ? playerFactory_() : makeVlcPlayer();
    media::Player* player = player_.get();
    connect(player, &media::Player::opening, this, &PlayerPanel::MediaPlayerOpening);
    connect(player, &media::Player::lengthChanged, this, &PlayerPanel::MediaPlayerLengthChanged);
    connect(player, &media::Player::timeChanged, this, &PlayerPanel::MediaPlayerTimeChanged);
    connect(player, &media::Player::positionChanged, this,
            &PlayerPanel::MediaPlayerPositionChanged);
    connect(player, &media::Player::endReached, this, &PlayerPanel::MediaPlayerEndReached);
}

bool PlayerPanel::showRecording(const std::filesystem::path& path, const QString& name) {
    // Returns false only when no player is available. A missing file still returns true, with a
    // note, so the player gets its window and the buttons stay enabled.
    if (!player_)
        makePlayer();
    path_ = path;
    name_ = name;
    transcript_ = false;
    PlayerStack->setCurrentWidget(MediaPlayer);
    // The notes of the recording shown before go with it.
    PlaybackNote->clear();
    PlaybackNote->hide();
    showWaveform();
    showClock();
    const bool available = player_ && player_->available();
    for (QWidget* w :
         std::initializer_list<QWidget*>{PlayBtn, PauseBtn, ResumeBtn, StopBtn, LoopBtn, ProgBar})
        w->setEnabled(available);
    if (!available) {
        PlaybackNote->setText(qs(str::PlaybackUnavailableShort));
        PlaybackNote->show();
        return false;
    }
    // The player draws into the video area's native window; playAlongside passes 0 instead.
    player_->setVideoWindow(static_cast<quintptr>(MediaPlayer->winId()));
    if (!std::filesystem::exists(path)) {
        PlaybackNote->setText(qs(str::RecordingMissing) + QString::fromStdString(path.string()));
        PlaybackNote->show();
    }
    return true;
}

void PlayerPanel::showWaveform() {
    // The container says at once how long the recording is and whether it has pictures: a
    // recording without pictures shows its waveform in place of the video area, a video has
    // it between the picture and the track bar. Without sound there is no waveform.
    const QString file = QString::fromStdString(path_.string());
    const media::RecordingInfo info = media::probeRecording(file);
    // Length in tenths: a 95 432 ms recording gives 954, which becomes the bar's maximum. An
    // unknown or negative length leaves the maximum as it was.
    const qint64 length = std::max<qint64>(0, info.lengthMs) / 100;
    if (length > 0) {
        ProgBar->setMaximum(static_cast<int>(length));
        ProgLabel2->setText(QString::number(length));
    }
    // A file that does not exist is not reported here; showRecording notes it after this call.
    if (!info.readable && std::filesystem::exists(path_))
        showUnreadable(info.error);
    if (!info.readable || !info.audio) {
        Waveform->hide();
        PlayerStack->show();
        return;
    }
    // The waveform gets left and right insets from the bar's axis, so a tenth under the waveform
    // lines up with the same tenth on the bar.
    const auto [origin, span] = ProgBar->axis();
    Waveform->setAxisInsets(origin, ProgBar->width() - origin - span);
    Waveform->showRecording(file, name_, length);
    // Without pictures, the video area is hidden and the waveform takes the stretch. With
    // pictures, it sits under the video, capped at 140 pixels high.
    PlayerStack->setVisible(info.pictures);
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->setStretchFactor(Waveform, info.pictures ? 0 : 1);
    Waveform->setMaximumHeight(info.pictures ? 140 : QWIDGETSIZE_MAX);
    Waveform->show();
}

void PlayerPanel::showUnreadable(const QString& error) {
    Waveform->hide();
    PlayerStack->show();
    const QString line = qs(str::WaveformUnreadable) + error + qs(str::WaveformUnreadableEnd);
    // A visible, non-empty note (for example a missing-file note) is kept and the line is
    // appended; a hidden note is replaced, so stale text does not stay.
    PlaybackNote->setText(PlaybackNote->isHidden() || PlaybackNote->text().isEmpty()
                              ? line
                              : PlaybackNote->text() + "\n" + line);
    PlaybackNote->show();
}

void PlayerPanel::showSegments(const std::vector<coding::SegmentRow>& rows) {
    Waveform->showSegments(rows);
}

void PlayerPanel::showTranscript(const std::filesystem::path& path) {
    transcript_ = true;
    // Clearing the map makes a transcript without a recording unplayable, because usable() needs
    // times_ for a transcript. The transport stays hidden until playAlongside shows it.
    times_.clear();
    Waveform->hide();
    PlayerStack->show();
    PlayerStack->setCurrentWidget(Transcript);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ProgBar, ProgLabel1, ProgLabel2, TimeLabel, PlayBtn,
                                         PauseBtn, ResumeBtn, StopBtn, LoopBtn})
        w->hide();
    auto lines = text::readLines(path);
    if (!lines) {
        PlaybackNote->setText(qs(str::TranscriptUnreadable) +
                              QString::fromStdString(path.string()));
    } else {
        Transcript->setLines(*lines);
        PlaybackNote->setText(qs(str::TranscriptHint));
    }
    PlaybackNote->show();
}

bool PlayerPanel::playAlongside(const std::filesystem::path& recording, const QString& name,
                                std::vector<coding::TimeMapEntry> times) {
    if (!player_)
        makePlayer();
    path_ = recording;
    name_ = name;
    // Sorting by start lets followLine binary-search. The stable sort keeps entries with equal
    // starts in map order.
    std::stable_sort(times.begin(), times.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
    times_ = std::move(times);
    // Without a player, times_ is already set but the transport stays hidden and false is
    // returned.
    if (!player_->available())
        return false;
    // The recording is heard, not seen: the transcript keeps the place of the video.
    player_->setVideoWindow(0);
    for (QWidget* w : std::initializer_list<QWidget*>{ProgBar, ProgLabel1, ProgLabel2, TimeLabel,
                                                      PlayBtn, PauseBtn, ResumeBtn, StopBtn})
        w->show();
    // UniqueConnection keeps repeated calls from playing each double-click more than once.
    connect(Transcript, &TranscriptView::lineDoubleClicked, this, &PlayerPanel::playFromLine,
            Qt::UniqueConnection);
    return true;
}

void PlayerPanel::playFromLine(int line) {
    // The first entry for the line is used. A line with no entry, or no usable player, does
    // nothing.
    const auto at = std::find_if(times_.begin(), times_.end(),
                                 [line](const auto& e) { return e.line == line; });
    if (at == times_.end() || !usable())
        return;
    // Cleared so that an old selection end does not pause this playback. Map starts are tenths: a
    // start of 123 seeks to 12 300 ms.
    playToEnd_ = false;
    Transcript->setSpokenLine(line);
    seekAndPlay(at->start * 100);
}

void PlayerPanel::followLine(qint64 ms) {
    // The last line begun by now, while it lasts; between lines nothing is marked.
    const qint64 t = ms / 100;
    auto after = std::upper_bound(times_.begin(), times_.end(), t,
                                  [](qint64 v, const auto& e) { return v < e.start; });
    int line = 0;
    for (auto it = after; it != times_.begin();) {
        --it;
        if (t <= it->end) {
            line = static_cast<int>(it->line);
            break;
        }
    }
    // The view is touched only when the marked line changes, not on every time event.
    if (line != Transcript->spokenLine())
        Transcript->setSpokenLine(line);
}

bool PlayerPanel::usable() const {
    // A transcript is playable only with a time map; a recording needs only an available player.
    return player_ && player_->available() && (!transcript_ || !times_.empty());
}

bool PlayerPanel::playing() const {
    return usable() && player_->state() == media::Player::Playing;
}

bool PlayerPanel::paused() const {
    return usable() && player_->state() == media::Player::Paused;
}

qint64 PlayerPanel::lengthTenths() const {
    // Gives 0 before the player exists, and for a negative length.
    return player_ ? std::max<qint64>(0, player_->length()) / 100 : 0;
}

coding::LineRange PlayerPanel::selectedLines() const {
    const auto [first, last] = Transcript->selectedLines();
    return {first, last};
}

void PlayerPanel::selectLines(int first, int last) {
    Transcript->selectLines(first, last);
}

void PlayerPanel::highlightLines(int first, int last) {
    Transcript->highlightLines(first, last);
}

void PlayerPanel::installKeys(QWidget* workspace) {
    // F5 toggles through PlayPauseKey, and Pause and Resume show its tooltip because the same key
    // serves them.
    const QKeySequence playKey(Qt::Key_F5);
    addWorkspaceKey(workspace, playKey, PlayBtn, str::TipPlayPause, [this] { PlayPauseKey(); });
    for (QPushButton* b : {PauseBtn, ResumeBtn})
        b->setToolTip(withShortcut(str::TipPlayPause, playKey));
    StopBtn->setToolTip(qs(str::TipStop));
    addWorkspaceKey(workspace, QKeySequence(Qt::Key_F6), Pos1Btn, str::TipPos1);
    addWorkspaceKey(workspace, QKeySequence(Qt::Key_F7), Pos2Btn, str::TipPos2);
    addWorkspaceKey(workspace, QKeySequence(Qt::Key_F8), CodeBtn, str::TipCode);
    addWorkspaceKey(workspace, QKeySequence(Qt::Key_F9), LoopBtn, str::TipLoop);
}

// ---- The transport --------------------------------------------------------------------------

void PlayerPanel::showTime(qint64 ms) {
    // While the bar is dragged, its value belongs to the user and only the labels follow.
    // Otherwise the value is clamped: 130 000 ms gives 1 300, which is cut to a maximum of 954.
    if (!dragging_)
        ProgBar->setValue(static_cast<int>(std::clamp<qint64>(ms / 100, 0, ProgBar->maximum())));
    ProgLabel1->setText(QString::number(ProgBar->value()));
    showClock();
}

void PlayerPanel::showClock() {
    const QString now = clockText(ProgBar->value());
    TimeLabel->setText(now + " / " + clockText(ProgBar->maximum()));
    // A recording without picture shows its name and the time where the video would be.
    MediaPlayer->setCaption(name_ + "\n\n" + now);
    if (Waveform->isVisibleTo(this)) {
        // The waveform's time axis is the track bar's.
        if (ProgBar->maximum() > 0)
            Waveform->setLength(ProgBar->maximum());
        // The bar's selection is passed along, so the waveform shows the segment being marked or
        // played.
        Waveform->showPosition(ProgBar->value(), ProgBar->selStart(), ProgBar->selEnd(), playing());
    }
}

void PlayerPanel::seek(qint64 ms) {
    // Each jump records its target and resets the stale count, so staleTime can drop events queued
    // from before.
    seekTarget_ = ms;
    staleEvents_ = 0;
    player_->setTime(ms);
}

bool PlayerPanel::staleTime(qint64 ms) {
    // libVLC reports times from its own threads: an event queued before a jump may arrive
    // after it. Such an event is passed over (it would end the segment just started); a
    // player that never lands near the target is believed after a few seconds of events.
    constexpr qint64 kNear = 1000;
    constexpr int kMostStale = 20;
    // With no jump pending, every event counts.
    if (seekTarget_ < 0)
        return false;
    // Within a second of the target, or on the 21st event away from it, the wait ends. With a
    // target of 60 000, an event at 12 400 is skipped and one at 60 300 ends the wait.
    if (std::abs(ms - seekTarget_) <= kNear || ++staleEvents_ > kMostStale) {
        seekTarget_ = -1;
        return false;
    }
    return true;
}

void PlayerPanel::seekAndPlay(qint64 ms) {
    // A paused player is moved and then resumed; a running one is only moved.
    if (paused()) {
        seek(ms);
        player_->resume();
    } else if (playing()) {
        seek(ms);
    } else {
        // Nothing is open yet (or the recording ended): start it, and jump as soon as it runs.
        pendingSeek_ = ms;
        player_->play(QString::fromStdString(path_.string()));
    }
}

void PlayerPanel::PlayBtnClick() {
    // Clearing playToEnd_ lets playback run past the selection end, and dropping pendingSeek_
    // keeps an earlier deferred jump from firing.
    playToEnd_ = false;
    seekTarget_ = -1;
    if (!usable())
        return;
    pendingSeek_ = -1;
    player_->play(QString::fromStdString(path_.string()));
    // Shows the player's time at once; a negative time counts as 0.
    showTime(std::max<qint64>(0, player_->time()));
}

void PlayerPanel::PauseBtnClick() {
    playToEnd_ = false;
    seekTarget_ = -1;
    if (!usable())
        return;
    player_->pause();
    // The last time event may be a quarter of a second old: show where playback halted.
    QTimer::singleShot(150, this, [this] {
        // Only if the player is still paused and the bar is not being dragged, so a resume or drag
        // within the 150 ms is not overwritten.
        if (paused() && !dragging_ && player_->time() >= 0)
            showTime(player_->time());
    });
}

void PlayerPanel::ResumeBtnClick() {
    // Read before clearing, so the check below knows that a segment or loop was running.
    const bool looping = playToEnd_;
    playToEnd_ = false;
    seekTarget_ = -1;
    if (!usable())
        return;
    // After a loop or segment reached its end, "Weiter" stays at that end once. The player is
    // not resumed at all: a pause right after a resume may come before libVLC has taken the
    // resume, and would then be lost.
    if (looping && ProgBar->value() >= ProgBar->selEnd())
        return;
    player_->resume();
}

void PlayerPanel::StopBtnClick() {
    if (!usable())
        return;
    pendingSeek_ = -1;
    seekTarget_ = -1;
    player_->stop();
}

void PlayerPanel::PlayPauseKey() {
    // A transcript without a recording has nothing to toggle. Otherwise the key pauses a running
    // player, resumes a paused one and starts one that is neither.
    if (transcript_ && times_.empty())
        return;
    if (playing())
        PauseBtnClick();
    else if (paused())
        ResumeBtnClick();
    else
        PlayBtnClick();
}

void PlayerPanel::playSegment(long long from, long long to) {
    // from and to are tenths. The bar's selection becomes from..to, so MediaPlayerTimeChanged
    // pauses at to. During a drag, the selection starts at the dragged value instead of from.
    playToEnd_ = true;
    if (!usable())
        return;
    if (!dragging_)
        ProgBar->setValue(static_cast<int>(from));
    ProgBar->setSelStart(ProgBar->value());
    ProgBar->setSelEnd(static_cast<int>(to));
    if (ProgBar->value() >= ProgBar->selEnd() && (paused() || playing())) {
        // A segment of no length: to its start, and halt there (a paused player is not
        // resumed first).
        seek(from * 100);
        player_->pause();
        return;
    }
    seekAndPlay(from * 100);
}

void PlayerPanel::loop(long long from, std::optional<long long> to) {
    ProgBar->setSelStart(static_cast<int>(from));
    // Without to, the selection end marked before stays as the loop's end.
    if (to)
        ProgBar->setSelEnd(static_cast<int>(*to));
    playToEnd_ = true;
    seekAndPlay(from * 100);
}

int PlayerPanel::markPosition(bool start, std::optional<int> at) {
    // Without at, the position is the tenths last shown in ProgLabel1, such as 954. The value set
    // is returned.
    const int value = at.value_or(ProgLabel1->text().toInt());
    if (start)
        ProgBar->setSelStart(value);
    else
        ProgBar->setSelEnd(value);
    showClock();
    return value;
}

void PlayerPanel::stopForClose() {
    // Skips a player that was never made or is unavailable.
    if (player_ && player_->available())
        player_->stop();
}

// ---- The position buttons -------------------------------------------------------------------

void PlayerPanel::markClicked(coding::MarkButton button) {
    // A recording is marked where it halted, never while it runs; a transcript's lines are
    // marked also while its recording plays.
    if (!transcript_ && playing())
        return;
    emit markWanted(button);
}

void PlayerPanel::Pos1BtnClick() {
    // The three position buttons differ only in the MarkButton they send.
    markClicked(coding::MarkButton::Pos1);
}

void PlayerPanel::Pos2BtnClick() {
    markClicked(coding::MarkButton::Pos2);
}

void PlayerPanel::CodeBtnClick() {
    markClicked(coding::MarkButton::Code);
}

void PlayerPanel::WaveformClick(qint64 tenths) {
    if (transcript_)
        return;
    // As on the track bar: the player goes there; before playback only the bar moves.
    seekTarget_ = -1;
    if (playing() || paused())
        player_->setTime(tenths * 100);
    showTime(tenths * 100);
}

void PlayerPanel::WaveformDrag(qint64 from, qint64 to) {
    // Marked as by "Pos. 1" and "Pos. 2": never while the recording runs.
    if (playing())
        return;
    // from and to are narrowed to int tenths for the signal.
    emit rangeWanted(static_cast<int>(from), static_cast<int>(to));
}

void PlayerPanel::LoopBtnClick() {
    emit loopWanted();
}

// ---- The player's and the bar's events ------------------------------------------------------

void PlayerPanel::MediaPlayerOpening() {
    // Shows whatever length the player has so far; MediaPlayerLengthChanged updates it later.
    ProgLabel2->setText(QString::number(lengthTenths()));
}

void PlayerPanel::MediaPlayerLengthChanged(qint64 ms) {
    // Unlike showWaveform, this sets the maximum even when the length is 0.
    ProgBar->setMaximum(static_cast<int>(std::max<qint64>(0, ms) / 100));
    ProgLabel2->setText(QString::number(ProgBar->maximum()));
    showClock();
}

void PlayerPanel::MediaPlayerTimeChanged(qint64 ms) {
    if (pendingSeek_ >= 0) {
        // The recording runs now: make the jump that waited for it.
        const qint64 target = pendingSeek_;
        pendingSeek_ = -1;
        // The triggering event is not shown, since it belongs to the old position.
        seek(target);
        return;
    }
    if (staleTime(ms))
        return;
    showTime(ms);
    // The transcript follows playback only when a time map exists.
    if (!times_.empty())
        followLine(ms);
    // Segment end: with selEnd 300, the first event at 30 000 ms or later pauses the player.
    if (playToEnd_ && ProgBar->value() >= ProgBar->selEnd())
        player_->pause();
}

void PlayerPanel::MediaPlayerPositionChanged() {
    // The length is no line number: a transcript's entry is left alone.
    if (!transcript_)
        emit lengthReported(lengthTenths());
}

void PlayerPanel::MediaPlayerEndReached() {
    // The last time event comes a little before the end: show the end itself.
    if (!dragging_)
        ProgBar->setValue(ProgBar->maximum());
    ProgLabel1->setText(QString::number(ProgBar->value()));
    showClock();
}

void PlayerPanel::MediaPlayerMouseDown(Qt::MouseButton button) {
    if (!usable())
        return;
    // A left click pauses and a right click resumes; other buttons do nothing.
    if (button == Qt::LeftButton)
        player_->pause();
    else if (button == Qt::RightButton)
        player_->resume();
}

void PlayerPanel::ProgBarMouseDown() {
    // While this is set, time events leave the bar's value alone.
    dragging_ = true;
}

void PlayerPanel::ProgBarMouseUp() {
    // On release, the player goes to the bar's value (954 gives 95 400 ms), and any wait for a
    // seek target is dropped.
    seekTarget_ = -1;
    if (usable())
        player_->setTime(static_cast<qint64>(ProgBar->value()) * 100);
    dragging_ = false;
}

} // namespace torva::gui
