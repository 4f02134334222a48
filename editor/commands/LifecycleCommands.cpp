/*
 * Handles the editor's first command line, the arguments forwarded from a later start, and the
 * question asked before closing. An album file is always opened through FileCommands, which sets
 * the album type and asks the save question where needed. Other arguments are added to the album
 * as media. Closing is refused while an album is still being read. Otherwise it depends on the
 * save question, and after Yes on whether that save actually completed.
 */
#include "commands/LifecycleCommands.h"

#include "album/AlbumDocument.h"
#include "album/MediaClass.h"
#include "commands/EditingCommands.h"
#include "commands/EditorState.h"
#include "commands/FileCommands.h"
#include "commands/UndoHistory.h"
#include "core/Texts.h"
#include "formats/AlbumFiles.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

LifecycleCommands::LifecycleCommands(
    CommandContext context, FileCommands &files, EditingCommands &editing)
    : m_ctx(context)
    , m_files(files)
    , m_editing(editing)
{ }

void LifecycleCommands::openCommandLine(const QStringList &arguments)
{
    // Only the first argument can name an album, and the name may appear anywhere in it:
    // "show.pvm.bak" also counts as an image album.
    const QString first = arguments.value(0);
    // The first of the three names the text contains anywhere decides.
    static const std::pair<const char16_t *, AlbumType> albumNames[]
        = {{u".pvm", AlbumType::Image}, {u".mum", AlbumType::Music}, {u".ppl", AlbumType::Ppl}};
    for (const auto &[name, type] : albumNames) {
        if (!first.contains(QString::fromUtf16(name), Qt::CaseInsensitive))
            continue;
        // No type dialog asks at this start, so Cancel in a later one only
        // closes it: the editor was started to work on this file.
        m_ctx.state.typeDialogShown = true;
        if (QFileInfo::exists(first))
            m_files.openAs(type, first);
        return; // a missing file: the editor starts without an album
    }
    // Events are processed so the new album is in place before files are added. Every accepted
    // argument, the first included, is then added inside one undo step named Add, which lasts
    // until the function returns.
    m_editing.NewAlnummenuClick();
    m_ctx.state.processEvents();
    const UndoHistory::Step step(m_ctx.state, u"Add"_s);
    for (const QString &argument : arguments) {
        // Both conditions are checked again for each argument; files the album type does not
        // accept are skipped without a message.
        if (m_ctx.album.outline().hasRoot() && AcceptsFile(argument, m_ctx.album.albumType())) {
            m_ctx.album.AddMediaFile(argument, false, AlbumDocument::RootTarget);
            m_ctx.state.processEvents();
        }
    }
}

void LifecycleCommands::openFromAnotherStart(const QStringList &arguments)
{
    // Nothing happens while an album is being read. An argument that is not an album file is added
    // as if dropped, but only when the album has a root and is not playing; otherwise it is
    // ignored.
    if (arguments.isEmpty() || m_ctx.album.opening())
        return;
    if (AlbumFiles::typeOfPath(arguments.first()))
        m_files.openFromOutside(arguments.first());
    else if (m_ctx.album.outline().hasRoot() && !m_ctx.state.playing)
        m_editing.dropFiles(arguments);
}

bool LifecycleCommands::FormCloseQuery()
{
    AlbumDocument &album = m_ctx.album;
    if (album.opening()) {
        m_ctx.confirm(text(Texts::OpeningAlbum));
        return false;
    }
    // Playback stops before the question. An album with no objects closes without asking.
    m_ctx.state.stopPlayback();
    m_ctx.state.processEvents();
    if (album.objectCount() == 0)
        return true;
    switch (m_ctx.confirm(text(Texts::SaveBeforeQuestion), UserPrompts::Buttons::YesNoCancel,
        UserPrompts::Icon::Question)) {
    case UserPrompts::Answer::Yes:
        // The flag is cleared first, so a true value left by an earlier save cannot let the window
        // close when this save is cancelled or fails.
        m_ctx.state.saveCompleted = false;
        m_files.SaveAlbummenuClick();
        return m_ctx.state.saveCompleted;
    case UserPrompts::Answer::No:
        return true;
    // Cancel, and any other answer, keeps the window open.
    default:
        return false;
    }
}
