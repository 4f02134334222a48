#pragma once

#include <QMenu>

class ActionTable;
class EditorSession;

// The pop-up of an object in the strip: append a photo or a song, delete,
// properties, enabled by the object's rules as it opens.
class ObjectMenu final : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ObjectMenu)

public:
    ObjectMenu(const ActionTable &actions, EditorSession &session, QWidget *parent);
};
