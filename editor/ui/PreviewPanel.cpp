/*
 * Lays out the preview player, its type caption and the transport bar, and joins them to the
 * player's playback engine. Transport presses either drive the engine directly or, for the moving
 * buttons, pick a target object that restarts playback or is asked for through selectRequested.
 * Engine state changes flow back into the editor state, which turns editing off while anything
 * plays, and into the transport buttons. Selecting an object shows its still and clamps its
 * current member.
 */
#include "ui/PreviewPanel.h"

#include "commands/CommandPrompts.h"
#include "commands/EditorSession.h"
#include "playback/PlaybackEngine.h"
#include "playback/PreviewPicture.h"
#include "ui/PreviewPlayer.h"
#include "ui/TransportBar.h"
#include "ui/WinColor.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

PreviewPanel::PreviewPanel(EditorSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_player(new PreviewPlayer(
          session.album(), session.prompts(), PlaybackRules::preview(), winColor(14207944), this))
    , m_transport(new TransportBar(this))
    , m_typeLabel(new QLabel(this))
{
    m_player->setMinimumSize(320, 240);
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(u"Album Editor"_s, this));
    column->addWidget(m_typeLabel);
    column->addWidget(m_player, 1);
    column->addWidget(m_transport);
    connect(m_transport, &TransportBar::pressed, this,
        [this](TransportBar::Button b) { transportPressed(b); });
    // Bound last, once the transport bar exists, since the engine's starting volume is read from
    // it.
    bindPlayback();
}

PlaybackEngine &PreviewPanel::engine() const
{
    return m_player->engine();
}

void PreviewPanel::setTypeText(const QString &text)
{
    m_typeLabel->setText(text);
}

void PreviewPanel::showObject(int index, int member)
{
    showPicture(
        PreviewPicture::of(m_session.album().object(index), member, m_player->pictureArea()));
}

void PreviewPanel::showSelected(int index)
{
    AlbumDocument &album = m_session.album();
    const AlbumObject &o = album.object(index);
    QCheckBox *repeat = m_transport->repeat();
    // The Repeat box shows only for an AudioWithStill object and reflects that object's own repeat
    // setting.
    repeat->setVisible(o.kind == ObjectKind::AudioWithStill);
    repeat->setChecked(o.repeatMembers);
    // A photo with sound keeps its sound among the members but has no
    // member blocks.
    const int members = o.kind == ObjectKind::StillWithAudio ? 0 : int(o.memberFiles.size());
    if (members == 0) {
        showObject(index, o.currentMember);
        return;
    }
    // An object with member blocks selects one of them, whatever the mode:
    // the member of the object selected before is not this one's.
    const int member = o.currentMember >= 0 && o.currentMember < members ? o.currentMember : 0;
    // The clamped member is stored in the album before showing, so the album and the preview
    // agree.
    album.setCurrentMemberIndex(member);
    showObject(index, member);
}

void PreviewPanel::showPicture(const QImage &picture)
{
    m_player->showStill(picture);
}

void PreviewPanel::transportPressed(int button)
{
    PlaybackEngine &engine = m_player->engine();
    const AlbumDocument &album = m_session.album();
    const int count = album.objectCount();
    const int current = album.currentObject();
    // -1 marks no target; the three state buttons return before it is used.
    int target = -1;
    switch (button) {
    case TransportBar::Play:
        // Play starts at the album's current object.
        engine.play(current, 0);
        showTransport();
        return;
    case TransportBar::Pause:
        engine.pause();
        showTransport();
        return;
    case TransportBar::Stop:
        engine.stop();
        showTransport();
        return;
    case TransportBar::First:
        target = 0;
        break;
    case TransportBar::Previous:
        target = current - 1;
        break;
    case TransportBar::Next:
        target = current + 1;
        break;
    case TransportBar::Last:
        target = count - 1;
        break;
    default:
        return;
    }
    // Targets outside the album are ignored: Previous on the first object gives -1, Next on the
    // last gives count, and in an empty album even First's 0 fails.
    if (target < 0 || target >= count)
        return;
    // While playing, another object restarts playback there.
    if (engine.playing())
        engine.restartAt(target);
    else
        Q_EMIT selectRequested(target);
}

void PreviewPanel::showTransport()
{
    const PlaybackEngine::State state = m_player->engine().state();
    using S = PlaybackEngine::State;
    m_transport->button(TransportBar::Play)->setChecked(state == S::Playing);
    m_transport->button(TransportBar::Pause)->setEnabled(state != S::Stopped);
    m_transport->button(TransportBar::Pause)->setChecked(state == S::Paused);
    m_transport->button(TransportBar::Stop)->setEnabled(state != S::Stopped);
    // Repeat can be changed only while stopped.
    m_transport->repeat()->setEnabled(state == S::Stopped);
}

void PreviewPanel::bindPlayback()
{
    PlaybackEngine &engine = m_player->engine();
    engine.setVolume(m_transport->volume());
    connect(m_transport, &TransportBar::volumeChanged, &engine, &PlaybackEngine::setVolume);
    connect(m_transport->repeat(), &QCheckBox::clicked, this,
        [this](bool checked) { m_session.properties().RepeatCheckClick(checked); });
    connect(&engine, &PlaybackEngine::stateChanged, this, [this](PlaybackEngine::State state) {
        EditorState &editor = m_session.state();
        const bool playing = state != PlaybackEngine::State::Stopped;
        // Paused counts as playing, so starting is true only on the change from stopped to playing
        // or paused, not when resuming from a pause.
        const bool starting = playing && !editor.playing;
        // Editing is switched only when the playing flag actually flips.
        if (playing != editor.playing) {
            editor.playing = playing;
            editor.SetEditingEnabled(!playing);
        }
        showTransport();
        if (starting)
            Q_EMIT playbackStarted();
        // playbackStopped is emitted on each stateChanged with Stopped, without checking the
        // previous state.
        if (!playing)
            Q_EMIT playbackStopped();
    });
}
