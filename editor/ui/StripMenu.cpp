/*
 * Builds the strip's empty-space menu from shared actions. Each time the menu is about to open,
 * every action is enabled or disabled from the menu rules for the current album and state.
 */
#include "ui/StripMenu.h"

#include "commands/EditorSession.h"
#include "commands/MenuRules.h"
#include "ui/ActionTable.h"

StripMenu::StripMenu(const ActionTable &actions, EditorSession &session, QWidget *parent)
    : QMenu(parent)
{
    QAction *movie = actions[CommandId::StripAddMovie];
    QAction *image = actions[CommandId::StripAddImage];
    QAction *music = actions[CommandId::StripAddMusic];
    QAction *album = actions[CommandId::StripAddAlbum];
    QAction *all = actions[CommandId::StripDeleteAll];
    addActions({movie, image, music, album});
    addSeparator();
    addAction(all);
    // The action pointers are copied into the handler; the session is captured by reference.
    connect(this, &QMenu::aboutToShow, this, [=, &session] {
        const MenuRules::StripMenu rules
            = MenuRules::PopupMenu1Popup(session.album(), session.state());
        movie->setEnabled(rules.addMovie);
        image->setEnabled(rules.addImage);
        music->setEnabled(rules.addMusic);
        album->setEnabled(rules.addAlbum);
        all->setEnabled(rules.deleteAll);
    });
}
