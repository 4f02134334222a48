/*
 * Builds the Add Music pop-up from the shared action table, with background music in its own
 * submenu, and enables each entry from the session's state and album each time it opens.
 */
#include "ui/MusicMenu.h"

#include "commands/EditorSession.h"
#include "commands/MenuRules.h"
#include "ui/ActionTable.h"

using namespace Qt::Literals::StringLiterals;

MusicMenu::MusicMenu(const ActionTable &actions, EditorSession &session, QWidget *parent)
    : QMenu(parent)
{
    QAction *add = actions[CommandId::MusicAdd];
    QAction *append = actions[CommandId::MusicAppend];
    QAction *fromDevice = actions[CommandId::BackgroundMusicFromDevice];
    addActions({add, append});
    QMenu *background = addMenu(u"Add BG Music(&B)"_s);
    background->addActions({actions[CommandId::BackgroundMusicFromPc], fromDevice});
    // The action pointers are copied into the lambda, but the session is held by reference and
    // must outlive the menu.
    connect(this, &QMenu::aboutToShow, this, [=, &session] {
        const EditorState &state = session.state();
        fromDevice->setEnabled(state.commands().deviceCommands);
        add->setEnabled(state.commands().addMusic);
        append->setEnabled(MenuRules::PMAudioPopup(session.album()));
        background->setEnabled(state.commands().addBackgroundMusic);
    });
}
