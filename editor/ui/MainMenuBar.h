#pragma once

#include <QMenuBar>

class ActionTable;
class EditorSession;

// The window's menus: Album, Edit Album, Slide and Help. Each menu enables
// its commands by the album's rules as it opens.
class MainMenuBar final : public QMenuBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainMenuBar)

public:
    MainMenuBar(ActionTable &actions, EditorSession &session, QWidget *parent);

private:
    void buildAlbumMenu();
    // The albums opened or saved last, each opening as Open opens it.
    void buildRecentMenu(QMenu *menu);
    void buildEditMenu();
    void buildSlideMenu();

    ActionTable &m_actions;
    EditorSession &m_session;
};
