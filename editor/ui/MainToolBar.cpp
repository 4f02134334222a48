/*
 * Builds the top tool bar from a table of button rows: each ordinary row gets its own text-only
 * action that triggers the table's command action and follows its enabled changes, a row without a
 * caption becomes a separator, and the Add Music row reuses the table's action with a pop-up music
 * menu.
 */
#include "ui/MainToolBar.h"

#include "ui/ActionTable.h"
#include "ui/MusicMenu.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A row without a caption is a separator.
struct Button
{
    const char16_t *caption;
    const char16_t *hint;
    CommandId command;
};

const Button Buttons[] = {
    {u"New", u"New Album", CommandId::NewAlbum},
    {u"Open", u"Open Album", CommandId::OpenAlbum},
    {u"Save", u"Save Album", CommandId::SaveAlbum},
    {nullptr, nullptr, CommandId::NewAlbum},
    {u"Add Movie", u"Add Movie to Album", CommandId::AddMovie},
    {u"Add Image", u"Add Image to Album", CommandId::AddImage},
    {nullptr, nullptr, CommandId::AddMusicButton},
    {u"Add Album", u"Add Album to Album", CommandId::AddAlbum},
};

} // namespace

MainToolBar::MainToolBar(const ActionTable &actions, EditorSession &session, QWidget *parent)
    : QToolBar(u"ToolTop"_s, parent)
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const Button &b : Buttons) {
        // This check comes before the caption check: the Add Music row has no caption either, and
        // would otherwise become a separator.
        if (b.command == CommandId::AddMusicButton) {
            QAction *music = actions[CommandId::AddMusicButton];
            music->setMenu(new MusicMenu(actions, session, this));
            addAction(music);
            // Triggering the action drops the menu just under the button's lower left corner.
            connect(music, &QAction::triggered, this, [this, music] {
                if (QWidget *button = widgetForAction(music))
                    music->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
            });
            continue;
        }
        if (!b.caption) {
            addSeparator();
            continue;
        }
        QAction *action = addAction(QString::fromUtf16(b.caption));
        action->setToolTip(QString::fromUtf16(b.hint));
        QAction *item = actions[b.command];
        connect(action, &QAction::triggered, item, &QAction::trigger);
        connect(item, &QAction::enabledChanged, action, &QAction::setEnabled);
    }
}
