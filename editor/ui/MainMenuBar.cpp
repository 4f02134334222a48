/*
 * Builds the window's menu bar from the shared action table and enables each menu's commands when
 * that menu opens, from the session's album and editor state at that moment. The menus hold the
 * table's own actions, so an action disabled here is disabled wherever else it is shown. The
 * Recent Albums submenu is rebuilt from scratch on each opening, while the Edit menu's undo and
 * redo captions follow the history's change signal instead.
 */
#include "ui/MainMenuBar.h"

#include "commands/EditorSession.h"
#include "commands/MenuRules.h"
#include "commands/RecentAlbums.h"
#include "ui/ActionTable.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

MainMenuBar::MainMenuBar(ActionTable &actions, EditorSession &session, QWidget *parent)
    : QMenuBar(parent)
    , m_actions(actions)
    , m_session(session)
{
    // The order of these calls is the order of the menus on the bar, with Help last.
    buildAlbumMenu();
    buildEditMenu();
    buildSlideMenu();
    QMenu *help = addMenu(u"Help(&H)"_s);
    help->addActions({actions[CommandId::Help], actions[CommandId::About]});
}

void MainMenuBar::buildAlbumMenu()
{
    const ActionTable &a = m_actions;
    QMenu *album = addMenu(u"Album(&F)"_s);
    album->addActions({a[CommandId::NewAlbum], a[CommandId::OpenAlbum]});
    buildRecentMenu(album->addMenu(u"Recent Albums(&R)"_s));
    album->addAction(a[CommandId::FindMissingFiles]);
    album->addSeparator();
    album->addActions({a[CommandId::SaveAlbum], a[CommandId::SaveAs]});
    album->addSeparator();
    QMenu *exportMenu = album->addMenu(u"Export(&E)"_s);
    exportMenu->setToolTipsVisible(true);
    album->setToolTipsVisible(true);
    exportMenu->addActions({a[CommandId::ExportToHardDisk], a[CommandId::ExportToDevice]});
    album->addActions({a[CommandId::ExportToVideo], a[CommandId::OpenFromDevice],
        a[CommandId::DeleteFromDevice]});
    album->addSeparator();
    album->addAction(a[CommandId::Exit]);
    // Enabling happens when the menu opens, so it reads the album and state as they are then
    // rather than tracking every change.
    connect(album, &QMenu::aboutToShow, this, [this] {
        const ActionTable &a = m_actions;
        AlbumDocument &document = m_session.album();
        const EditorState &state = m_session.state();
        // Find Missing Files needs at least one missing file and no playback running.
        a[CommandId::FindMissingFiles]->setEnabled(
            !document.missingFiles().isEmpty() && !state.playing);
        // The availability set is computed once per opening and shared by the hard disk and device
        // items.
        const CommandAvailability commands = state.enabledCommands();
        a[CommandId::ExportToHardDisk]->setEnabled(commands.exportToHardDisk);
        a[CommandId::ExportToDevice]->setEnabled(commands.deviceCommands);
        a[CommandId::ExportToVideo]->setEnabled(
            VideoExportCommands::available(m_session.context()));
        a[CommandId::OpenFromDevice]->setEnabled(commands.deviceCommands);
        a[CommandId::DeleteFromDevice]->setEnabled(MenuRules::N1Click(document));
    });
}

void MainMenuBar::buildRecentMenu(QMenu *menu)
{
    menu->setToolTipsVisible(true);
    // Filled each time it opens: an album that has gone is shown greyed.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        // QMenu::clear deletes the actions the menu owns, so each opening starts from an empty
        // menu instead of piling up entries.
        menu->clear();
        const QStringList albums = RecentAlbums::list();
        for (qsizetype i = 0; i < albums.size(); ++i) {
            const QString &path = albums[i];
            // For a first album at "/music/Trip.alb" the caption is "&1 Trip.alb": the ampersand
            // makes the digit the item's shortcut key, and the full path is left to the tool tip.
            QAction *item = menu->addAction(
                u"&"_s + QString::number(i + 1) + u' ' + QFileInfo(path).fileName());
            item->setToolTip(path);
            item->setEnabled(QFileInfo(path).isFile() && !m_session.state().playing);
            connect(item, &QAction::triggered, this,
                [this, path] { m_session.files().openFromOutside(path); });
        }
        if (albums.isEmpty())
            menu->addAction(u"(none)"_s)->setEnabled(false);
    });
}

void MainMenuBar::buildEditMenu()
{
    const ActionTable &a = m_actions;
    QMenu *edit = addMenu(u"Edit Album(&E)"_s);
    QAction *undo = a[CommandId::Undo];
    QAction *redo = a[CommandId::Redo];
    edit->addActions({undo, redo});
    edit->addSeparator();
    UndoHistory &history = m_session.history();
    const auto show = [undo, redo, &history] {
        undo->setText(history.undoCaption());
        undo->setEnabled(history.canUndo());
        redo->setText(history.redoCaption());
        redo->setEnabled(history.canRedo());
    };
    connect(&history, &UndoHistory::changed, this, show);
    // Called once here so the captions and enabled state are right before the history first
    // signals a change.
    show();
    edit->addActions({a[CommandId::AddMovie], a[CommandId::AddImage], a[CommandId::AddMusic],
        a[CommandId::AddAlbum]});
    edit->addSeparator();
    edit->addActions({a[CommandId::Delete], a[CommandId::DeleteAll]});
}

void MainMenuBar::buildSlideMenu()
{
    QAction *first = m_actions[CommandId::SlideFromFirst];
    QAction *current = m_actions[CommandId::SlideFromCurrent];
    QMenu *slide = addMenu(u"Slide(&R)"_s);
    slide->addActions({first, current});
    connect(slide, &QMenu::aboutToShow, this, [this, first, current] {
        first->setEnabled(MenuRules::N2Click(m_session.state()));
        current->setEnabled(MenuRules::N2Click(m_session.state()));
    });
}
