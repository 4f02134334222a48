#pragma once

#include <QMenu>

class ActionTable;
class EditorSession;

// The menu of the tool bar's Add Music button: a song, a song appended to
// the object, background music from the computer or from a player.
class MusicMenu final : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusicMenu)

public:
    MusicMenu(const ActionTable &actions, EditorSession &session, QWidget *parent);
};
