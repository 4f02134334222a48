/*
 * Carries out the commands that work on what a player already holds. Each command first asks for a
 * device through DeviceSelection, then waits for a folder under its root and opens the player file
 * chooser on it. Opening hands the chosen .ppl path to FileCommands. Deleting runs a
 * PlayerDeletion plan through the prompts' delete runner and then refreshes the player's music
 * database. Music import probes each chosen file and appends it as background music within one
 * undo step. The removableMounts and wait members default to the real mounts and a timed pause,
 * and tests can replace either one.
 */
#include "commands/PlayerCommands.h"

#include "album/AlbumDocument.h"
#include "commands/CommandPrompts.h"
#include "commands/DeviceSelection.h"
#include "commands/EditorState.h"
#include "commands/FileCommands.h"
#include "commands/PlayerRefresh.h"
#include "commands/UndoHistory.h"
#include "core/Duration.h"
#include "core/PathSpelling.h"
#include "core/Rounding.h"
#include "core/Texts.h"
#include "devices/RemovableMounts.h"
#include "export/ExportLayout.h"
#include "export/PlayerDeletion.h"
#include "media/MediaProbe.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// With the first try this makes six attempts in all, so a folder that never appears costs about
// five seconds of waiting before the error is shown.
constexpr int Retries = 5;
constexpr int RetryPauseMs = 1000;

} // namespace

PlayerCommands::PlayerCommands(CommandContext context, FileCommands &files)
    : removableMounts([] { return RemovableMounts::list(); })
    , wait([](int ms) {
        // A local event loop that quits on a single-shot timer lets the window keep painting
        // during the pause, while clicks and keys are held back, so nothing the user does runs in
        // between.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    })
    , m_ctx(context)
    , m_files(files)
{ }

QString PlayerCommands::reachFolder(const QString &root, const QString &relative) const
{
    // Attempt 0 checks at once, and attempts 1 to 5 each wait RetryPauseMs first. For example, a
    // player whose folder shows up 2.5 seconds late is found on attempt 3, about 3 seconds in.
    for (int attempt = 0; attempt <= Retries; ++attempt) {
        if (attempt > 0)
            wait(RetryPauseMs);
        const QString folder = PathSpelling::existing(root, relative);
        if (QFileInfo(folder).isDir())
            return folder;
    }
    // The error is shown once, after the last attempt has failed, and a path is still returned so
    // the caller carries on.
    m_ctx.confirm(
        text(Texts::DeviceNotConnected), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
    // The chooser still opens, on a folder that lists nothing until the
    // player is back.
    return PathSpelling::existing(root, relative);
}

std::optional<DeviceSelection::Chosen> PlayerCommands::choosePlayer(
    DeviceSelection::Purpose purpose) const
{
    // A fresh DeviceSelection is built for each command and given this object's removableMounts,
    // so a replacement set in a test also governs which devices are offered.
    DeviceSelection devices(m_ctx);
    devices.removableMounts = removableMounts;
    return devices.select(purpose);
}

void PlayerCommands::mnuAlbum_ImportClick()
{
    const auto chosen = choosePlayer(DeviceSelection::Purpose::Open);
    if (!chosen)
        return;
    // The chooser runs inside a lambda handed to openFromPlayer, so FileCommands decides when the
    // folder is waited for and the dialog is shown. value(0) yields an empty path when nothing was
    // picked.
    m_files.openFromPlayer(
        [&] {
            PlayerFilesRequest request;
            request.mode = PlayerFilesRequest::Mode::Open;
            request.caption = u"Open album from Device"_s;
            request.folder = reachFolder(chosen->root, u"System/PhotoList"_s);
            request.masks = QStringList{u"*.ppl"_s};
            return m_ctx.prompts.choosePlayerFiles(request).value(0);
        },
        chosen->root);
}

bool PlayerCommands::deleteAlbums(
    const QStringList &albums, bool images, bool audio, const QString &root)
{
    // Nothing is asked for an empty selection. Both an empty list and a No answer return false, so
    // the caller does not count them as a deletion.
    if (albums.isEmpty() || !m_ctx.askYesNo(text(Texts::DeleteAlbumQuestion)))
        return false;
    // The plan holds the files to remove and, in refused, the ones lying outside the player; only
    // plan.files reaches the delete runner.
    const PlayerDeletion plan = PlayerDeletion::plan(albums, images, audio, root);
    m_ctx.prompts.runDeletes(
        plan.files, [&root](const QString &file) { PlayerDeletion::remove(file, root); });
    // Refused paths are listed one per line, joined with CRLF, below the warning text.
    if (!plan.refused.isEmpty())
        m_ctx.confirm(u"These files lie outside the player and were not deleted:"_s
                + text(Texts::TwoLineBreaks) + plan.refused.join(u"\r\n"_s),
            UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
    // This is true even when some files were refused, because the user did agree to the deletion.
    return true;
}

void PlayerCommands::MnuDeleteAlbumClick()
{
    const auto chosen = choosePlayer(DeviceSelection::Purpose::Delete);
    if (!chosen)
        return;
    bool deleted = false;
    PlayerFilesRequest request;
    request.mode = PlayerFilesRequest::Mode::Delete;
    request.caption = u"Delete album in Device"_s;
    request.folder = reachFolder(chosen->root, u"System/PhotoList"_s);
    request.masks = QStringList{u"*.ppl"_s};
    // The chooser may call this several times while it stays open. deleteAlbums is evaluated
    // before the OR, so it still runs once deleted is already true, and one successful round is
    // enough to trigger the refresh.
    request.deleteFiles = [&](const QStringList &files, bool images, bool audio) {
        deleted = deleteAlbums(files, images, audio, chosen->root) || deleted;
    };
    m_ctx.prompts.choosePlayerFiles(request);
    // The music database is refreshed once, after the chooser closes, rather than after each
    // deletion round.
    if (deleted)
        refreshMusicDatabase(m_ctx);
    // Opening an album from the player is what sets it; the delete command
    // leaves it cleared whatever it was.
    m_ctx.album.setOpenedFromPlayer(false);
    // Save commands are updated after the flag changes so their state matches it.
    m_files.UpdateSaveCommands();
}

void PlayerCommands::addPlayerMusic(const QStringList &files)
{
    // One undo step covers all appended entries. It is opened before any change, so the recorder
    // starts from the album as it was.
    const UndoHistory::Step step(m_ctx.state, u"Background Music"_s);
    AlbumDocument &album = m_ctx.album;
    AlbumProperties p = album.properties();
    for (const QString &file : files) {
        const MediaProbeResult probe = ProbeMedia(file);
        BackgroundMusicEntry entry;
        entry.musicFile = file;
        entry.source = text(Texts::DeviceSource);
        // A length text of "0" means the probe found no length, and the entry then shows the
        // device placeholder and adds nothing to the total. Otherwise a length such as "183.6" is
        // shown formatted and adds 183 whole seconds, since int() truncates.
        if (probe.lengthText != u"0") {
            entry.durationText = FormatDuration(probe.lengthText);
            p.backgroundMusicSeconds += int(Rounding::parseDecimal(probe.lengthText));
        } else {
            entry.durationText = text(Texts::DeviceDuration);
        }
        p.backgroundMusic.push_back(entry);
    }
    // With no files nothing is stored, so the album is not marked modified.
    if (files.isEmpty())
        return;
    album.setProperties(p);
    album.setModified(true);
    album.RefreshTotals();
}

void PlayerCommands::mnuAddBGMusic_DeviceClick()
{
    const auto chosen = choosePlayer(DeviceSelection::Purpose::Music);
    if (!chosen)
        return;
    PlayerFilesRequest request;
    request.mode = PlayerFilesRequest::Mode::Music;
    request.caption = u"Add Music from Device"_s;
    request.folder = reachFolder(chosen->root, u"System/Music"_s);
    // Only .mp3 and .wma files are offered from the music folder.
    request.masks = QStringList{u"*.mp3"_s, u"*.wma"_s};
    addPlayerMusic(m_ctx.prompts.choosePlayerFiles(request));
}
