/*
 * Handles the album property page commands: background image and music, the transition choice, the
 * Repeat flag and the object property dialog. Album changes are made under an UndoHistory::Step,
 * so each command becomes one named undo entry. Most commands copy the properties or the current
 * object, edit the copy and write it back. Files are test-opened before they enter the album, and
 * any refusal is reported together with the file's path.
 */
#include "commands/PropertyCommands.h"

#include "album/AlbumDocument.h"
#include "album/MediaClass.h"
#include "commands/CommandPrompts.h"
#include "commands/EditorState.h"
#include "commands/ObjectDialogState.h"
#include "commands/UndoHistory.h"
#include "core/Rounding.h"
#include "core/Texts.h"
#include "media/MediaProbe.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

PropertyCommands::PropertyCommands(CommandContext context)
    : m_ctx(context)
{ }

void PropertyCommands::appendError(const char16_t *message, const QString &path) const
{
    // The message is the text, then two line breaks, then the path, under the append-error
    // caption.
    m_ctx.prompts.message(text(message) + text(Texts::TwoLineBreaks) + path,
        text(Texts::CaptionAppendError), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
}

bool PropertyCommands::readable(const QString &path) const
{
    // Opening a FIFO would wait for a writer; only regular files are media.
    if (QFile file(path); QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        return true;
    appendError(Texts::CannotAddFile, path);
    return false;
}

void PropertyCommands::BtnAddBGImageClick()
{
    // The step is opened before the dialog, so a cancelled dialog leaves no change to push.
    const UndoHistory::Step step(m_ctx.state, u"Background Image"_s);
    const QStringList chosen = m_ctx.prompts.chooseOpenFiles(
        QString::fromUtf16(FileFilters::BackgroundPicture), false, QString());
    // Only the first file is used, and the dialog is asked for a single file.
    if (chosen.isEmpty() || !readable(chosen.first()))
        return;
    AlbumProperties p = m_ctx.album.properties();
    p.backgroundImage = chosen.first();
    m_ctx.album.setProperties(p);
}

void PropertyCommands::BtnDeleteBGImageClick()
{
    const UndoHistory::Step step(m_ctx.state, u"Delete Background Image"_s);
    AlbumProperties p = m_ctx.album.properties();
    p.backgroundImage.clear();
    m_ctx.album.setProperties(p);
}

void PropertyCommands::mnuAddBGMusic_PCClick()
{
    m_ctx.state.showPage(PageLayout::BackgroundMusicPage);
    // A PPL album is offered its own audio filter, and the .wav check in addBackgroundMusicFiles
    // still applies to any file that gets past it.
    const char16_t *filter = m_ctx.album.pplMode() ? FileFilters::PplAudio : FileFilters::Audio;
    addBackgroundMusicFiles(m_ctx.prompts.chooseOpenFiles(
        QString::fromUtf16(filter), m_ctx.state.openMultiple, QString()));
}

void PropertyCommands::addBackgroundMusicFiles(const QStringList &files)
{
    const UndoHistory::Step step(m_ctx.state, u"Background Music"_s);
    for (const QString &file : files) {
        // In PPL mode a .wav is refused by its extension before any read check. Other files go
        // through readable(), which reports its own failures.
        if (m_ctx.album.pplMode() && ClassifyExtension(file) == MediaClass::WaveAudio)
            appendError(Texts::CannotAddType, file);
        else if (readable(file))
            m_ctx.album.AddBackgroundMusic(file);
    }
}

void PropertyCommands::btnDeleteBGMusicClick(int row)
{
    const UndoHistory::Step step(m_ctx.state, u"Delete Background Music"_s);
    AlbumProperties p = m_ctx.album.properties();
    // Any row outside the list, negative ones included, changes nothing.
    if (row < 0 || size_t(row) >= p.backgroundMusic.size())
        return;
    // A file that no longer probes gives back nothing.
    const double seconds
        = Rounding::parseDecimal(ProbeMedia(p.backgroundMusic[size_t(row)].musicFile).lengthText);
    p.backgroundMusicSeconds -= int(seconds);
    p.backgroundMusic.erase(p.backgroundMusic.begin() + row);
    m_ctx.album.setProperties(p);
    m_ctx.album.setModified(true);
    m_ctx.album.RefreshTotals();
}

void PropertyCommands::Image5Click(int choice)
{
    const UndoHistory::Step step(m_ctx.state, u"Transition"_s);
    // Out-of-range choices fall back to 0, so 5 or -1 both become choice 0 before it is stored and
    // mapped to a transition name.
    const int c = choice >= 0 && choice <= 2 ? choice : 0;
    m_ctx.state.setTransitionChoice(c);
    m_ctx.album.SelectTransitionByName(Transitions::nameOfChoice(c));
    m_ctx.album.ApplyAlbumTransition();
}

void PropertyCommands::mnuPropertyClick()
{
    const UndoHistory::Step step(m_ctx.state, u"Properties"_s);
    AlbumDocument &album = m_ctx.album;
    // With no objects there is nothing to edit. Otherwise a missing current object falls back to
    // the first one.
    if (album.objectCount() == 0)
        return;
    if (album.currentObject() < 0)
        album.setCurrentObject(0);
    ObjectDialogState dialog(album, album.currentObject());
    // The working lists are applied only when the dialog reports OK, so a cancelled dialog leaves
    // the album untouched.
    if (m_ctx.prompts.editObject(dialog))
        dialog.BtnOKClick(album, m_ctx.state);
}

void PropertyCommands::RepeatCheckClick(bool checked)
{
    const UndoHistory::Step step(m_ctx.state, u"Repeat"_s);
    AlbumDocument &album = m_ctx.album;
    if (album.objectCount() == 0)
        return;
    if (album.currentObject() < 0)
        album.setCurrentObject(0);
    AlbumObject o = album.object(album.currentObject());
    // Only audio-with-still objects carry the flag. An unchanged value returns early, so the album
    // is not marked modified.
    if (o.kind != ObjectKind::AudioWithStill || o.repeatMembers == checked)
        return;
    o.repeatMembers = checked;
    album.updateObject(album.currentObject(), o);
    album.setModified(true);
}
