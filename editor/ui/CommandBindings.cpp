/*
 * Connects each command id to the code it runs. Most ids go to one of the session's command
 * groups. Exit and About act on the window, and the two slideshow commands pass a start to the
 * given slideshow callback. Ids offered in several places (the main menu, the strip pop-up and the
 * music pop-up) share one handler through the loops. The lambdas hold the session and its groups
 * by reference, so the session must outlive the actions.
 */
#include "ui/CommandBindings.h"

#include "commands/CommandPrompts.h"
#include "commands/EditorSession.h"
#include "ui/AboutDialog.h"
#include "ui/ActionTable.h"

#include <QWidget>

namespace CommandBindings {

void bind(ActionTable &actions, EditorSession &session, QWidget *window, Slideshow slideshow)
{
    EditingCommands &editing = session.editing();
    FileCommands &files = session.files();
    PropertyCommands &properties = session.properties();
    PlayerCommands &player = session.player();
    SlideCommands &slides = session.slides();
    // Shortens each binding to an id and a lambda.
    const auto on = [&actions](CommandId id, std::function<void()> handler) {
        actions.onTriggered(id, std::move(handler));
    };
    on(CommandId::NewAlbum, [&editing] { editing.NewAlnummenuClick(); });
    on(CommandId::OpenAlbum, [&files] { files.OpenAlbummenuClick(); });
    on(CommandId::FindMissingFiles, [&files] { files.findMissingFiles(); });
    on(CommandId::SaveAlbum, [&files] { files.SaveAlbummenuClick(); });
    on(CommandId::SaveAs, [&files] { files.SaveAsAlbummenuClick(); });
    // The export, video, history and help groups are fetched from the session each time the
    // command runs rather than held.
    on(CommandId::ExportToHardDisk, [&session] { session.exporting().mnuExport_HDDClick(); });
    on(CommandId::ExportToDevice, [&session] { session.exporting().mnuExport_EquipClick(); });
    on(CommandId::ExportToVideo, [&session] { session.video().exportToVideo(); });
    on(CommandId::OpenFromDevice, [&player] { player.mnuAlbum_ImportClick(); });
    on(CommandId::DeleteFromDevice, [&player] { player.MnuDeleteAlbumClick(); });
    // close() goes through the window's close handling rather than quitting directly.
    on(CommandId::Exit, [window] { window->close(); });
    on(CommandId::Undo, [&session] { session.history().undo(); });
    on(CommandId::Redo, [&session] { session.history().redo(); });
    for (CommandId id : {CommandId::AddMovie, CommandId::StripAddMovie})
        on(id, [&editing] { editing.moviemenuClick(); });
    for (CommandId id : {CommandId::AddImage, CommandId::StripAddImage})
        on(id, [&editing] { editing.ImageMenuClick(); });
    for (CommandId id : {CommandId::AddMusic, CommandId::StripAddMusic, CommandId::MusicAdd})
        on(id, [&editing] { editing.audiomenuClick(); });
    for (CommandId id : {CommandId::AddAlbum, CommandId::StripAddAlbum})
        on(id, [&editing] { editing.albumAddClick(); });
    for (CommandId id : {CommandId::Delete, CommandId::ObjectDelete})
        on(id, [&editing] { editing.DelMenuClick(); });
    for (CommandId id : {CommandId::DeleteAll, CommandId::StripDeleteAll})
        on(id, [&editing] { editing.mnuDeleteListAllClick(); });
    // The start the slide command returns, empty or not, is passed on to the window's slideshow
    // callback.
    on(CommandId::SlideFromFirst, [&slides, slideshow] { slideshow(slides.firstslideClick()); });
    on(CommandId::SlideFromCurrent, [&slides, slideshow] { slideshow(slides.CurrentMenuClick()); });
    // Help receives the session's prompts along with the click.
    on(CommandId::Help, [&session] { session.help().HelpMenuClick(session.prompts()); });
    // The dialog lives on the stack: exec() blocks until it closes, and the dialog is destroyed on
    // return.
    on(CommandId::About, [window] { AboutDialog(window).exec(); });
    on(CommandId::AppendImage, [&editing] { editing.MovieAddMenuClick(); });
    for (CommandId id : {CommandId::AppendAudio, CommandId::MusicAppend})
        on(id, [&editing] { editing.AddAudioClick(); });
    on(CommandId::Property, [&properties] { properties.mnuPropertyClick(); });
    on(CommandId::BackgroundMusicFromPc, [&properties] { properties.mnuAddBGMusic_PCClick(); });
    on(CommandId::BackgroundMusicFromDevice, [&player] { player.mnuAddBGMusic_DeviceClick(); });
    on(CommandId::DumpOutline, [&files] { files.dumpOutline(); });
}

} // namespace CommandBindings
