/*
 * Carries out the album's editing commands: a new album, adding movies, images, music and album
 * links, appending audio or photos to the current object, deleting one or all objects, and dropped
 * files. Each command opens an UndoHistory step first, and most return early while the state is
 * playing. Media files pass through addPrepared. It prepares them as one batch through MediaBatch
 * and lends the result to the album with setPrepared while the adds run. It withdraws the batch
 * again afterwards. The editor state carries the busy indicator, event processing and the
 * selection between these steps.
 */
#include "commands/EditingCommands.h"

#include "album/AlbumDocument.h"
#include "album/MediaClass.h"
#include "commands/AlbumReset.h"
#include "commands/CommandPrompts.h"
#include "commands/EditorState.h"
#include "commands/FileCommands.h"
#include "commands/MediaBatch.h"
#include "commands/UndoHistory.h"
#include "core/Duration.h"
#include "core/Texts.h"
#include "media/StandardPictures.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

EditingCommands::EditingCommands(CommandContext context, FileCommands &files)
    : m_ctx(context)
    , m_files(files)
{ }

QStringList EditingCommands::chooseFiles(const QString &filter, bool multiple, const QString &title)
{
    // The multiple flag stays in the state; albumAddClick reuses it for its own chooser.
    m_ctx.state.openMultiple = multiple;
    return m_ctx.prompts.chooseOpenFiles(filter, multiple, title);
}

void EditingCommands::selectCurrentOrFirst()
{
    const int current = m_ctx.album.currentObject();
    // When no object is current (-1), row 0 is selected.
    m_ctx.state.selectObject(current >= 0 ? current : 0, 0);
}

void EditingCommands::addPrepared(
    const QStringList &files, const std::function<bool(const QString &)> &add)
{
    PreparedMedia prepared;
    // Cancelled: the files prepared before it are added all the same.
    const qsizetype ready = MediaBatch::prepare(files, m_ctx.state, prepared);
    m_ctx.album.setPrepared(&prepared);
    // The loop stops at the first file add refuses. setPrepared(nullptr) must follow because
    // prepared is a local that ends with this call.
    for (qsizetype i = 0; i < ready && add(files[i]); ++i) { }
    m_ctx.album.setPrepared(nullptr);
}

void EditingCommands::addObjects(const QStringList &files)
{
    addPrepared(files, [this](const QString &file) {
        // Without an outline root nothing more is added; returning false ends addPrepared's loop.
        if (!m_ctx.album.outline().hasRoot())
            return false;
        m_ctx.album.AddMediaFile(file, false, AlbumDocument::RootTarget);
        m_ctx.state.processEvents();
        m_ctx.album.CheckLastObject();
        return true;
    });
}

void EditingCommands::addObjectsBusy(const QStringList &files)
{
    // A cancelled chooser gives an empty list, and then not even the selection changes.
    if (files.isEmpty())
        return;
    {
        const EditorState::Busy busy(m_ctx.state);
        addObjects(files);
    }
    // Selection happens only after the busy state has ended.
    selectCurrentOrFirst();
}

void EditingCommands::NewAlnummenuClick()
{
    AlbumDocument &album = m_ctx.album;
    EditorState &state = m_ctx.state;
    state.stopPlayback();
    bool askedToSave = false;
    // Saving is only asked for a modified album with objects. An album from a player is saved back
    // by exporting to the device, any other through the save command.
    if (album.objectCount() > 0 && album.modified()) {
        askedToSave = true;
        if (m_ctx.askYesNo(text(Texts::SaveBeforeQuestion))) {
            if (album.openedFromPlayer())
                state.exportToDevice();
            else
                m_files.SaveAlbummenuClick();
            state.processEvents();
        }
    }
    // Cancel in the very first type dialog ends the editor.
    const bool quitMode = !askedToSave && !state.typeDialogShown;
    const int choice = m_ctx.prompts.chooseAlbumType();
    state.typeDialogShown = true;
    // A negative choice is a cancel. It requests quitting only in quit mode, and the album stays
    // as it was.
    if (choice < 0) {
        state.quitRequested = quitMode;
        return;
    }
    // Choice 1 gives a music album and 2 a PPL album; any other value gives an image album.
    const AlbumType type = choice == 1 ? AlbumType::Music
        : choice == 2                  ? AlbumType::Ppl
                                       : AlbumType::Image;
    album.setAlbumType(type);
    album.ClearAlbum(text(Texts::RootNewAlbum));
    album.setOpenedFromPlayer(false);
    m_files.UpdateSaveCommands();
    state.applyAlbumType(type, askedToSave);
    ResetAlbumProperties(m_ctx);
    album.SelectTransitionByName(text(Transitions::AlphaBlend));
    state.setTransitionChoice(0);
    state.clearPreview();
    album.setUntitled();
    m_files.updateCaption();
    // Ending unmodified comes last. When this changes the flag, modifiedChanged(false) lets the
    // autosave discard its recovery copy.
    album.setModified(false);
}

void EditingCommands::moviemenuClick()
{
    // The step is built before the playing check, so it spans the early return too.
    const UndoHistory::Step step(m_ctx.state, u"Add Movie"_s);
    if (m_ctx.state.playing)
        return;
    // Movies are added without the busy state and without reselecting, unlike images and music.
    addObjects(chooseFiles(QString::fromUtf16(FileFilters::Video), true));
}

void EditingCommands::ImageMenuClick()
{
    const UndoHistory::Step step(m_ctx.state, u"Add Image"_s);
    if (m_ctx.state.playing)
        return;
    addObjectsBusy(chooseFiles(QString::fromUtf16(FileFilters::Photos), true));
}

void EditingCommands::audiomenuClick()
{
    const UndoHistory::Step step(m_ctx.state, u"Add Music"_s);
    if (m_ctx.state.playing)
        return;
    // A PPL album offers its own audio filter.
    const char16_t *filter = m_ctx.album.pplMode() ? FileFilters::PplAudio : FileFilters::Audio;
    addObjectsBusy(chooseFiles(QString::fromUtf16(filter), true));
}

void EditingCommands::addAlbumLink(const QString &path)
{
    AlbumDocument &album = m_ctx.album;
    // number is the link's 1-based position: with three objects the entry is labelled "4:" plus
    // the file name, and 4 is also its first field.
    const int number = album.objectCount() + 1;
    const QString still = QString::number(album.properties().defaultStillSeconds);
    OutlineNode entry{QString::number(number) + u':' + fileNameOf(path), {}};
    // Fields in order: the number, the formatted default still time, the alpha-blend transition,
    // the kind "Album" and the path.
    for (const QString &field : {QString::number(number), FormatDuration(still),
             text(Transitions::AlphaBlend), u"Album"_s, path})
        entry.add(field);
    AlbumObject link;
    link.kind = ObjectKind::ManifestLink;
    link.mainFile = path;
    link.durationSeconds = still;
    link.imageCaption = fileNameOf(path);
    link.thumbnail = StandardPictures::albumLink();
    album.appendObject(link, std::move(entry));
}

void EditingCommands::albumAddClick()
{
    const UndoHistory::Step step(m_ctx.state, u"Add Album"_s);
    // PPL albums never take album links.
    if (m_ctx.state.playing || m_ctx.album.pplMode())
        return;
    const QStringList files = m_ctx.prompts.chooseOpenFiles(
        QString::fromUtf16(FileFilters::ImageAlbums), m_ctx.state.openMultiple, QString());
    // Each link marks the album modified as it is added. A missing root stops the loop, and totals
    // are refreshed once at the end.
    for (const QString &file : files) {
        if (!m_ctx.album.outline().hasRoot())
            break;
        addAlbumLink(file);
        m_ctx.state.processEvents();
        m_ctx.album.CheckLastObject();
        m_ctx.album.setModified(true);
    }
    m_ctx.album.RefreshTotals();
}

void EditingCommands::AddAudioClick()
{
    const UndoHistory::Step step(m_ctx.state, u"Append Audio"_s);
    AlbumDocument &album = m_ctx.album;
    const int index = album.currentObject();
    if (m_ctx.state.playing || index < 0 || index >= album.objectCount())
        return;
    // The kind field decides what may be appended: music takes a photo, a photo takes audio, a
    // full object refuses with a notice, and a sequence does nothing.
    const AppendClass append
        = AppendClassOf(AlbumOutline::field(album.outline().entry(index), AlbumOutline::KindField));
    QString filter;
    switch (append) {
    case AppendClass::Full:
        m_ctx.confirm(text(Texts::NoMoreAppend));
        return;
    case AppendClass::Sequence:
        return;
    case AppendClass::Music:
        filter = QString::fromUtf16(FileFilters::Photos);
        break;
    case AppendClass::Photo:
        filter = QString::fromUtf16(album.pplMode() ? FileFilters::PplAudio : FileFilters::Audio);
        break;
    }
    // Only one file may be chosen; it goes into the current object (true and index) rather than to
    // the root.
    const QStringList files = chooseFiles(filter, false);
    if (files.isEmpty())
        return;
    album.AddMediaFile(files.first(), true, index);
    album.CheckLastObject();
    album.setModified(true);
}

void EditingCommands::MovieAddMenuClick()
{
    const UndoHistory::Step step(m_ctx.state, u"Append Image"_s);
    AlbumDocument &album = m_ctx.album;
    const int index = album.currentObject();
    if (m_ctx.state.playing || index < 0 || index >= album.objectCount())
        return;
    // Photos go only to music: any other object would turn into a music
    // object whose "music" is a photo.
    const ObjectKind kind = album.object(index).kind;
    if (kind != ObjectKind::Audio && kind != ObjectKind::AudioWithStill)
        return;
    const QStringList photos = chooseFiles(QString::fromUtf16(FileFilters::Photos), true);
    // A single photo goes through AddMediaFile; several photos rewrite the entry directly.
    if (photos.size() == 1) {
        album.AddMediaFile(photos.first(), true, index);
    } else if (photos.size() > 1) {
        OutlineNode &entry = album.outline().entry(index);
        // The count covers the photos plus the music, so three photos give Image-Audio:4.
        AlbumOutline::setField(
            entry, AlbumOutline::KindField, u"Image-Audio:"_s + QString::number(photos.size() + 1));
        const QString folder = QFileInfo(photos.first()).absolutePath() + u'/';
        // The first photo's folder and a dash prefix the existing path, e.g. a path song.mp3 with
        // photos in /pics becomes /pics/-song.mp3.
        AlbumOutline::setField(entry, AlbumOutline::PathField,
            folder + u'-' + AlbumOutline::field(entry, AlbumOutline::PathField));
        AlbumObject o = album.object(index);
        o.kind = ObjectKind::AudioWithStill;
        o.imageCaption = fileNameOf(photos.first());
        album.updateObject(index, o);
        // Each photo is then added to this object, with events run between files.
        for (const QString &photo : photos) {
            album.AddMediaFile(photo, false, index);
            m_ctx.state.processEvents();
        }
    }
    album.setModified(true);
    m_ctx.state.selectObject(index, 0);
}

void EditingCommands::DelMenuClick()
{
    const UndoHistory::Step step(m_ctx.state, u"Delete"_s);
    AlbumDocument &album = m_ctx.album;
    const int index = album.currentObject();
    if (m_ctx.state.playing || index < 0 || index >= album.objectCount())
        return;
    if (!m_ctx.askYesNo(text(Texts::DeleteObjectQuestion)))
        return;
    album.RemoveObjectAt(index);
    m_ctx.state.clearPreview();
    album.setModified(true);
    const int count = album.objectCount();
    if (count > 0) {
        // The same index stays selected, or the new last one: deleting index 4 of 5 leaves four
        // objects and selects 3; deleting index 1 selects 1.
        const int next = index < count - 1 ? index : count - 1;
        album.setCurrentObject(next);
        m_ctx.state.selectObject(next, 3);
    }
}

void EditingCommands::mnuDeleteListAllClick()
{
    const UndoHistory::Step step(m_ctx.state, u"Delete All"_s);
    AlbumDocument &album = m_ctx.album;
    // An empty album is not asked about.
    if (album.objectCount() == 0 || !m_ctx.askYesNo(text(Texts::DeleteAllQuestion)))
        return;
    album.ClearAlbum(text(Texts::RootNewAlbum));
    album.RefreshTotals();
    m_ctx.state.clearPreview();
    // Clearing also drops the current object and member to -1.
    album.setCurrentObject(-1);
    album.setCurrentMemberIndex(-1);
    album.setModified(true);
}

void EditingCommands::dropFiles(const QStringList &files)
{
    const UndoHistory::Step step(m_ctx.state, u"Drop"_s);
    QStringList accepted;
    for (const QString &file : files) {
        // Paths over 255 characters and files the album type does not accept are dropped without
        // notice.
        if (file.size() <= 255 && AcceptsFile(file, m_ctx.album.albumType()))
            accepted.append(file);
    }
    {
        const EditorState::Busy busy(m_ctx.state);
        // Unlike addObjects, drops skip the root check, the per-file events and CheckLastObject.
        addPrepared(accepted, [this](const QString &file) {
            m_ctx.album.AddMediaFile(file, false, AlbumDocument::RootTarget);
            return true;
        });
    }
    selectCurrentOrFirst();
}
