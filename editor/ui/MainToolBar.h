#pragma once

#include <QToolBar>

class ActionTable;
class EditorSession;

// The buttons above the album: New, Open, Save and the four adds. Each
// button triggers its menu command and is enabled exactly when it is; Add
// Music opens its own menu whatever the album type.
class MainToolBar final : public QToolBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainToolBar)

public:
    MainToolBar(const ActionTable &actions, EditorSession &session, QWidget *parent);
};
