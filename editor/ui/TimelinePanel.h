#pragma once

#include <QWidget>

class EditorSession;
class QLabel;
class TimelineView;

// The timeline with its column of labels (the time unit, the image and
// audio lanes), its drags and resizes bound to the timeline commands.
class TimelinePanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimelinePanel)

public:
    TimelinePanel(EditorSession &session, QWidget *parent);

    TimelineView &view() const { return *m_view; }
    void showAudioLane(bool shown);

private:
    QWidget *buildLabels();
    void bindCommands(EditorSession &session);

    TimelineView *m_view = nullptr;
    QLabel *m_audioLane = nullptr;
};
