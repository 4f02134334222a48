#pragma once

#include <QMenu>

class ActionTable;
class EditorSession;

// The pop-up of the strip's empty space: add media, delete all.
class StripMenu final : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StripMenu)

public:
    StripMenu(const ActionTable &actions, EditorSession &session, QWidget *parent);
};
