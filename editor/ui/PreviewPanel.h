#pragma once

#include <QWidget>

class EditorSession;
class PlaybackEngine;
class PreviewPlayer;
class QLabel;
class TransportBar;

// The preview with its captions and the transport bar under it, bound to
// the preview's playback engine: the buttons drive the engine, the engine's
// state shows on the buttons and in the editor's state.
class PreviewPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewPanel)

public:
    PreviewPanel(EditorSession &session, QWidget *parent);

    PreviewPlayer &player() const { return *m_player; }
    PlaybackEngine &engine() const;
    TransportBar &transport() const { return *m_transport; }
    void setTypeText(const QString &text);
    // Shows the still of an object's member, or a picture of its own.
    void showObject(int index, int member);
    void showPicture(const QImage &picture);
    // Shows the object the album has just made current: its Repeat box and
    // the member it keeps selected, or its first.
    void showSelected(int index);

Q_SIGNALS:
    // First, Pre, Next or Last while stopped.
    void selectRequested(int index);
    void playbackStarted();
    void playbackStopped();

private:
    void transportPressed(int button);
    // Play down while playing, Pause down while paused, Stop while either.
    void showTransport();
    void bindPlayback();

    EditorSession &m_session;
    PreviewPlayer *m_player = nullptr;
    TransportBar *m_transport = nullptr;
    QLabel *m_typeLabel = nullptr;
};
