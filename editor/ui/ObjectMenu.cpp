/*
 * Builds an object's pop-up from the shared action table and, on opening, enables each entry from
 * one set of rules computed from the album and the editor state; on closing all four are enabled
 * again.
 */
#include "ui/ObjectMenu.h"

#include "commands/EditorSession.h"
#include "commands/MenuRules.h"
#include "ui/ActionTable.h"

ObjectMenu::ObjectMenu(const ActionTable &actions, EditorSession &session, QWidget *parent)
    : QMenu(parent)
{
    QAction *appendImage = actions[CommandId::AppendImage];
    QAction *appendAudio = actions[CommandId::AppendAudio];
    QAction *remove = actions[CommandId::ObjectDelete];
    QAction *property = actions[CommandId::Property];
    addActions({appendImage, appendAudio});
    addSeparator();
    addAction(remove);
    addSeparator();
    addAction(property);
    connect(this, &QMenu::aboutToShow, this, [=, &session] {
        // The rules are fetched once per opening, so all four entries agree on the same state.
        const MenuRules::ObjectMenu rules
            = MenuRules::DRPopupPopup(session.album(), session.state());
        appendImage->setEnabled(rules.appendImage);
        appendAudio->setEnabled(rules.appendAudio);
        remove->setEnabled(rules.deleteObject);
        property->setEnabled(rules.property);
    });
    // The function keys work whatever the menu last showed; the commands
    // check for themselves.
    connect(this, &QMenu::aboutToHide, this, [=] {
        for (QAction *action : {appendImage, appendAudio, remove, property})
            action->setEnabled(true);
    });
}
