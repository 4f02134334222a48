/*
 * Plays an album object by object. Each object kind starts a picture, a sound or a video through
 * the three MediaGraphs and the PlaybackClock timers. Graph completions (connected in the
 * constructor) and timer firings (through `timerFired`) move playback to the next object.
 * Background music has its own graph: it cycles through the album's list and is paused while an
 * object that is not a still plays. For Main, Member and Fade, `m_interval` and `m_started` record
 * each running timer's length and start time. `pause` turns that record into the time left, and
 * `play` restarts each timer for that remainder.
 */
#include "playback/PlaybackEngine.h"

#include "album/AlbumDocument.h"
#include "core/Rounding.h"
#include "core/Texts.h"
#include "core/UserPrompts.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Progress ticks every 500 ms; each tick emits `progressed` with a growing `m_ticks`.
constexpr int ProgressMs = 500;
constexpr int BackRetryMs = 1000;
constexpr int FadeStepMs = 100;
// A fade-out takes 5 steps of 100 ms, about half a second.
constexpr int FadeSteps = 5;
// Volumes run from 0 to this value.
constexpr int FullVolume = 10000;

// Only these kinds let the background music run.
bool runsBackgroundMusic(ObjectKind kind)
{
    return kind == ObjectKind::Still || kind == ObjectKind::StillMultiShotSequence
        || kind == ObjectKind::StillPanoramaSequence;
}

// Only these kinds move through their member files on the Member timer.
bool steppedByMembers(ObjectKind kind)
{
    return kind == ObjectKind::StillMultiShotSequence || kind == ObjectKind::StillPanoramaSequence
        || kind == ObjectKind::AudioWithStill;
}

// The duration text as a number; anything unreadable counts as 0.
double secondsOf(const QString &text)
{
    const double seconds = Rounding::parseDecimal(text);
    // "2.5" gives 2.5; "-1", NaN and infinity give 0.
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

} // namespace

PlaybackEngine::PlaybackEngine(const AlbumDocument &album, Graphs graphs, PlaybackClock &clock,
    UserPrompts &prompts, PlaybackRules rules, QObject *parent)
    : QObject(parent)
    , m_album(album)
    , m_graphs(graphs)
    , m_clock(clock)
    , m_prompts(prompts)
    , m_rules(rules)
{
    connect(&m_graphs.sound, &MediaGraph::completed, this, &PlaybackEngine::soundCompleted);
    connect(&m_graphs.video, &MediaGraph::completed, this, [this] {
        // A video's end moves on only while playing.
        if (playing())
            next();
    });
    connect(&m_graphs.back, &MediaGraph::completed, this, &PlaybackEngine::nextBackgroundMusic);
    // Music that exists but cannot be played is skipped a second later, as
    // one that cannot be rendered is.
    connect(&m_graphs.back, &MediaGraph::failed, this, [this] {
        if (playing())
            m_clock.start(PlaybackClock::Back, BackRetryMs);
    });
}

const AlbumObject &PlaybackEngine::object(int index) const
{
    return m_album.object(index);
}

int PlaybackEngine::graphVolume() const
{
    // The full-volume rule ignores the user's setting.
    return m_rules.fullVolume ? FullVolume : m_volume;
}

void PlaybackEngine::setState(State state)
{
    // No signal is sent when the state does not change.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void PlaybackEngine::setVolume(int volume)
{
    // 12000 becomes 10000. Only active graphs change now; graphs started later read
    // `graphVolume()` when they start.
    m_volume = std::clamp(volume, 0, FullVolume);
    for (MediaGraph *graph : {&m_graphs.video, &m_graphs.sound, &m_graphs.back}) {
        if (graph->isActive())
            graph->setVolume(graphVolume());
    }
}

void PlaybackEngine::play(int from, int member)
{
    // Resuming: paused graphs run again, except the background music during an object that does
    // not allow it.
    if (m_state == State::Paused) {
        const ObjectKind kind = object(m_index).kind;
        for (MediaGraph *graph : {&m_graphs.back, &m_graphs.video, &m_graphs.sound}) {
            if (graph == &m_graphs.back && !runsBackgroundMusic(kind))
                continue;
            if (graph->isActive() && graph->state() == MediaGraph::State::Paused)
                graph->run();
        }
        m_clock.start(PlaybackClock::Progress, ProgressMs);
        // Timers that `pause` left with time remaining restart for that remainder, and
        // `startTimer` records their new start time.
        for (auto timer : {PlaybackClock::Main, PlaybackClock::Member, PlaybackClock::Fade}) {
            if (m_interval[timer] != 0)
                startTimer(timer, m_interval[timer]);
        }
        setState(State::Playing);
        return;
    }
    // Already playing, so `from` and `member` are ignored.
    if (m_state == State::Playing)
        return;
    if (m_album.objectCount() == 0) {
        // An empty album only shows the message; the state does not change.
        m_prompts.message(QString::fromUtf16(Texts::NotEnoughToPlay),
            QString::fromUtf16(Texts::CaptionConfirm), UserPrompts::Buttons::Ok,
            UserPrompts::Icon::Information);
        return;
    }
    // An out-of-range `from` starts at the first object; a negative member becomes 0.
    const int start = from >= 0 && from < m_album.objectCount() ? from : 0;
    setState(State::Playing);
    m_graphs.video.clear();
    m_index = start;
    m_graphs.back.clear();
    m_backCursor = 0;
    startBackgroundMusic();
    startObject(start, std::max(member, 0));
}

void PlaybackEngine::startBackgroundMusic()
{
    const auto &music = m_album.properties().backgroundMusic;
    // If the first piece's file is missing, there is no background music for this run.
    if (music.empty() || !QFileInfo(music.front().musicFile).isFile())
        return;
    // It waits for an object that lets background music run.
    renderBackgroundMusic(0, false);
}

void PlaybackEngine::renderBackgroundMusic(int entry, bool runNow)
{
    const auto &music = m_album.properties().backgroundMusic[size_t(entry)];
    // Player files that could not be probed read "DEVICE".
    if (m_rules.skipDeviceMusic && music.durationText.toUpper().contains(u'D')) {
        m_clock.start(PlaybackClock::Back, BackRetryMs);
        return;
    }
    m_graphs.back.clear();
    // A piece that cannot be rendered is skipped through the same one-second Back timer.
    if (!m_graphs.back.render(music.musicFile)) {
        m_clock.start(PlaybackClock::Back, BackRetryMs);
        return;
    }
    m_graphs.back.setVolume(graphVolume());
    if (runNow)
        m_graphs.back.run();
}

void PlaybackEngine::nextBackgroundMusic()
{
    if (!playing())
        return;
    const auto &music = m_album.properties().backgroundMusic;
    if (music.empty())
        return;
    // The cursor wraps around: with 3 pieces, 2 is followed by 0.
    m_backCursor = (m_backCursor + 1) % int(music.size());
    // A file that is gone ends the music for the rest of the run.
    if (!QFileInfo(music[size_t(m_backCursor)].musicFile).isFile()) {
        m_graphs.back.clear();
        return;
    }
    // The piece runs right away only while playing.
    renderBackgroundMusic(m_backCursor, m_state == State::Playing);
    // Paused, the next piece waits paused for Play.
    if (m_state == State::Paused && m_graphs.back.isActive())
        m_graphs.back.pause();
}

void PlaybackEngine::startTimer(PlaybackClock::Timer timer, int ms)
{
    // Records the length and the start so that `pause` can work out the time left.
    m_interval[timer] = ms;
    m_started[timer] = m_clock.nowMs();
    m_clock.start(timer, ms);
}

void PlaybackEngine::startObject(int index, int member)
{
    // The previous object's timers are stopped, and their intervals are zeroed so a resume cannot
    // restart them.
    for (auto timer : {PlaybackClock::Main, PlaybackClock::Member, PlaybackClock::Fade}) {
        m_clock.stop(timer);
        m_interval[timer] = 0;
    }
    // Past the last object, playback stops and reports finished only under `stopAfterLast`.
    // Otherwise nothing new starts.
    if (index >= m_album.objectCount()) {
        if (m_rules.stopAfterLast) {
            stop();
            Q_EMIT finished();
        }
        return;
    }
    const AlbumObject &o = object(index);
    // Music pauses for any object that is not a still, and runs again when a still follows.
    if (m_graphs.back.isActive()) {
        if (!runsBackgroundMusic(o.kind))
            m_graphs.back.pause();
        else if (m_graphs.back.state() != MediaGraph::State::Running)
            m_graphs.back.run();
    }
    m_index = index;
    m_member = member;
    m_ticks = 0;
    // Progress stops here; the kinds below that have a timer or media start it again.
    m_clock.stop(PlaybackClock::Progress);
    Q_EMIT objectStarted(index);
    switch (o.kind) {
    case ObjectKind::Still:
        startMainTimer(o);
        showPicture(o, o.mainFile);
        break;
    case ObjectKind::Audio:
        startMainTimer(o);
        // A sound shows the album's background image, if one is set.
        if (!m_album.properties().backgroundImage.isEmpty())
            showPicture(o, m_album.properties().backgroundImage);
        playSound(o.mainFile);
        break;
    case ObjectKind::Video:
        startMainTimer(o);
        playVideo(o.mainFile);
        break;
    case ObjectKind::ManifestLink:
        // A link plays nothing; the last one stays until the user moves on.
        if (index + 1 < m_album.objectCount())
            next();
        break;
    case ObjectKind::StillWithAudio:
        showPicture(o, o.mainFile);
        // Only the first member file is played as the still's sound.
        if (!o.memberFiles.isEmpty())
            playSound(o.memberFiles.front());
        startMainTimer(o);
        break;
    case ObjectKind::StillMultiShotSequence:
    case ObjectKind::StillPanoramaSequence:
        startMember(o, member);
        break;
    case ObjectKind::AudioWithStill:
        startMember(o, member);
        playSound(o.mainFile);
        break;
    default:
        // A link as the manifest reader leaves it starts nothing.
        break;
    }
}

void PlaybackEngine::startMainTimer(const AlbumObject &o)
{
    m_ticks = 0;
    m_clock.start(PlaybackClock::Progress, ProgressMs);
    // The duration is cut to whole seconds: "4.7" gives 4000 ms.
    startTimer(PlaybackClock::Main, int(secondsOf(o.durationSeconds)) * 1000);
}

void PlaybackEngine::startMember(const AlbumObject &o, int member)
{
    const int count = int(o.memberFiles.size());
    if (count == 0)
        return;
    m_member = member;
    // Members past the end wrap around: with 3 files, member 4 shows file 1. Ticks reset only
    // during the first pass, so on repeats the progress keeps counting.
    const int shown = member % count;
    if (shown == member)
        m_ticks = 0;
    m_clock.start(PlaybackClock::Progress, ProgressMs);
    const double seconds = secondsOf(o.memberDurations.value(shown));
    // 1.5 s gives 1000 ms under the whole-second rule and 1500 ms otherwise. Zero becomes 500 ms,
    // so a member without a duration still moves on.
    int ms = m_rules.wholeSecondMembers ? int(seconds) * 1000 : int(seconds * 1000);
    if (ms == 0)
        ms = 500;
    startTimer(PlaybackClock::Member, ms);
    showPicture(o, o.memberFiles[shown]);
}

void PlaybackEngine::showPicture(const AlbumObject &o, const QString &file)
{
    // A missing file sends no request.
    if (QFileInfo(file).isFile())
        Q_EMIT pictureRequested(file, Transitions::displayStyle(o.transition));
}

void PlaybackEngine::playSound(const QString &file)
{
    MediaGraph &sound = m_graphs.sound;
    sound.clear();
    // If the sound cannot be rendered, nothing plays and no progress timer starts.
    if (!sound.render(file))
        return;
    m_clock.start(PlaybackClock::Progress, ProgressMs);
    sound.setVolume(graphVolume());
    sound.run();
}

void PlaybackEngine::playVideo(const QString &file)
{
    MediaGraph &video = m_graphs.video;
    video.clear();
    // Sent before rendering, so the video area is shown even when the file cannot be rendered.
    Q_EMIT videoShown();
    if (!video.render(file))
        return;
    m_clock.start(PlaybackClock::Progress, ProgressMs);
    video.setVolume(graphVolume());
    video.run();
}

void PlaybackEngine::timerFired(PlaybackClock::Timer timer)
{
    switch (timer) {
    case PlaybackClock::Main:
        mainTimerFired();
        break;
    case PlaybackClock::Member:
        memberTimerFired();
        break;
    case PlaybackClock::Progress:
        if (m_state == State::Playing) {
            // Progress is restarted here after each tick, and only while playing.
            Q_EMIT progressed(m_index, m_member, ++m_ticks);
            m_clock.start(PlaybackClock::Progress, ProgressMs);
        }
        break;
    case PlaybackClock::Back:
        nextBackgroundMusic();
        break;
    case PlaybackClock::Fade:
        fadeStep();
        break;
    case PlaybackClock::TimerCount:
        break;
    }
}

void PlaybackEngine::mainTimerFired()
{
    m_clock.stop(PlaybackClock::Main);
    // Zeroed so that `pause` does not keep a remainder for a timer that has already fired.
    m_interval[PlaybackClock::Main] = 0;
    if (m_state != State::Playing || m_index >= m_album.objectCount())
        return;
    const ObjectKind kind = object(m_index).kind;
    // Only stills and stills with sound end on the Main timer. Audio and video end when their
    // graph completes.
    if (kind == ObjectKind::Still) {
        next();
    } else if (kind == ObjectKind::StillWithAudio) {
        if (m_rules.fadeOut && m_graphs.sound.isActive()) {
            m_fadeSteps = 0;
            fadeStep();
            return;
        }
        m_graphs.sound.clear();
        next();
    }
}

void PlaybackEngine::fadeStep()
{
    MediaGraph &sound = m_graphs.sound;
    if (m_fadeSteps < FadeSteps) {
        ++m_fadeSteps;
        // Each step lowers the volume by a fifth of the full graph volume: 10000 becomes 8000,
        // 6000, 4000, 2000 and then 0. The sixth call clears the sound and moves on.
        sound.setVolume(std::max(0, sound.volume() - graphVolume() / FadeSteps));
        startTimer(PlaybackClock::Fade, FadeStepMs);
        return;
    }
    // The last step starts no timer, so its interval is zeroed for `pause`.
    m_interval[PlaybackClock::Fade] = 0;
    sound.clear();
    next();
}

void PlaybackEngine::memberTimerFired()
{
    m_clock.stop(PlaybackClock::Member);
    m_interval[PlaybackClock::Member] = 0;
    if (m_state != State::Playing || m_index >= m_album.objectCount())
        return;
    const AlbumObject &o = object(m_index);
    if (!steppedByMembers(o.kind))
        return;
    // On the last member, sequences move to the next object. A sound with stills and
    // `repeatMembers` wraps through `startMember`; without it, the last photo stays.
    if (m_member + 1 >= int(o.memberFiles.size())) {
        if (o.kind != ObjectKind::AudioWithStill) {
            m_member = 0;
            next();
            return;
        }
        if (!o.repeatMembers) {
            // The last photo stays until the sound ends.
            ++m_member;
            return;
        }
    }
    // For repeating objects this index passes the end, and `startMember` wraps it with a modulo.
    startMember(o, m_member + 1);
}

void PlaybackEngine::soundCompleted()
{
    if (!playing() || m_index >= m_album.objectCount())
        return;
    const ObjectKind kind = object(m_index).kind;
    // A still's sound that ends first leaves the still silent until its
    // timer ends.
    if (kind == ObjectKind::AudioWithStill || kind == ObjectKind::Audio) {
        // Only sound-led kinds end when their sound ends.
        m_graphs.sound.clear();
        next();
    }
}

void PlaybackEngine::pause()
{
    if (m_state != State::Playing)
        return;
    for (MediaGraph *graph : {&m_graphs.video, &m_graphs.sound, &m_graphs.back}) {
        if (graph->isActive())
            graph->pause();
    }
    m_clock.stop(PlaybackClock::Progress);
    const qint64 now = m_clock.nowMs();
    for (auto timer : {PlaybackClock::Main, PlaybackClock::Member, PlaybackClock::Fade}) {
        m_clock.stop(timer);
        // The time left is the interval plus the start time minus now, and at least 1. For
        // example, a 5000 ms timer started at 10000 and paused at 12000 has 3000 left.
        if (m_interval[timer] != 0)
            m_interval[timer]
                = int(std::max<qint64>(1, m_interval[timer] + m_started[timer] - now));
    }
    setState(State::Paused);
}

void PlaybackEngine::stopGraphs()
{
    // Every timer stops here, including Progress and Back.
    for (int timer = 0; timer < PlaybackClock::TimerCount; ++timer) {
        m_clock.stop(PlaybackClock::Timer(timer));
        m_interval[timer] = 0;
    }
    for (MediaGraph *graph : {&m_graphs.back, &m_graphs.video, &m_graphs.sound})
        graph->clear();
}

void PlaybackEngine::stop()
{
    stopGraphs();
    m_index = 0;
    m_member = -1;
    setState(State::Stopped);
}

void PlaybackEngine::restartAt(int index)
{
    if (!playing() || index == m_index)
        return;
    stopGraphs();
    // Set without a signal so that `play` takes its fresh-start path instead of returning at once.
    m_state = State::Stopped;
    play(index);
}
