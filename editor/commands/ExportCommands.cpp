/*
 * Exports the album and its media either to a disk folder or onto a player. Both paths check the
 * album with canExport(). prepare() then asks about overwriting, tests the free space and creates
 * the layout's folders. The media are copied under the names ExportNames assigns, and finish()
 * writes the album file and reports every failure in one message. The player path also checks that
 * the device is still mounted and stages renamed photos as links in a temporary folder. It hands
 * the photos to the photo hand-over before copying the rest. freeSpaceKB and removableMounts are
 * public function members, so tests can replace them.
 */
#include "commands/ExportCommands.h"

#include "album/AlbumDocument.h"
#include "album/MediaClass.h"
#include "commands/CommandPrompts.h"
#include "commands/DeviceSelection.h"
#include "commands/EditorState.h"
#include "commands/FileCommands.h"
#include "commands/PlayerRefresh.h"
#include "core/Texts.h"
#include "devices/RemovableMounts.h"
#include "export/ExportFileList.h"
#include "export/ExportLayout.h"
#include "export/ExportNames.h"
#include "export/ExportPlan.h"
#include "export/PhotoHandOver.h"
#include "formats/AlbumFiles.h"
#include "formats/ExportPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first folder from root down to folder (root excluded) that is a link,
// or empty.
QString linkBelow(const QString &root, const QString &folder)
{
    const QString base = QDir::cleanPath(root);
    const QString relative = QDir(base).relativeFilePath(folder);
    QString path = base;
    // Walks from the cleaned root down one path part at a time, so a link at any level is found,
    // not only at the last folder. Example: root /media/p and folder /media/p/System/Photo test
    // /media/p/System first, then /media/p/System/Photo.
    for (const QString &part : relative.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        if (QFileInfo(path).isSymLink())
            return path;
    }
    return {};
}

} // namespace

// freeSpaceKB starts as the static FreeSpaceKB and removableMounts as RemovableMounts::list; both
// can be replaced after construction.
ExportCommands::ExportCommands(CommandContext context, FileCommands &files)
    : freeSpaceKB(&ExportCommands::FreeSpaceKB)
    , removableMounts([] { return RemovableMounts::list(); })
    , m_ctx(context)
    , m_files(files)
{ }

bool ExportCommands::canExport() const
{
    // The export stops when the context refuses commands during an album open.
    if (m_ctx.refusedWhileOpening())
        return false;
    if (m_ctx.album.objectCount() == 0) {
        error(text(Texts::NoFileToExport));
        return false;
    }
    // An album with objects may still yield no file to export, and that case gets its own message.
    if (!ExportFileList::hasFiles(ExportFileList::BuildExportFileList(m_ctx.album))) {
        error(text(Texts::NotEnoughToExport));
        return false;
    }
    return true;
}

void ExportCommands::mnuExport_HDDClick()
{
    // Nothing happens while playing; canExport() shows its own error otherwise.
    if (m_ctx.state.playing || !canExport())
        return;
    // completeBaseName drops only the last suffix: "a.b.pvm" is suggested as "a.b".
    const QString path = m_files.askSaveName(QFileInfo(m_ctx.album.fileName()).completeBaseName());
    if (!path.isEmpty())
        exportToDisk(path);
}

qint64 ExportCommands::FreeSpaceKB(const QString &folder)
{
    // The folder may not exist yet: the disk is the one of its nearest
    // existing parent.
    QString existing = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Climbs to parents until an existing directory or "/" is reached. Example: for
    // /media/p/System/New with only /media/p present, the disk holding /media/p is asked.
    while (!QFileInfo(existing).isDir() && existing != u"/")
        existing = QFileInfo(existing).absolutePath();
    const QStorageInfo storage(existing);
    // An invalid storage reports 0 KB, so any album with a non-zero size then fails the space
    // test.
    return storage.isValid() ? storage.bytesAvailable() / 1024 : 0;
}

void ExportCommands::error(const QString &text) const
{
    m_ctx.confirm(text, UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
}

bool ExportCommands::prepare(
    const ExportLayout &layout, const QString &spaceFolder, UserPrompts::Icon spaceIcon) const
{
    // An existing album file is kept unless the user answers yes.
    if (QFileInfo::exists(layout.albumFile)
        && !m_ctx.askYesNo(text(Texts::AlbumFileExists) + text(Texts::TwoLineBreaks)
            + layout.albumFile + text(Texts::TwoLineBreaks) + text(Texts::OverwriteQuestion)))
        return false;
    // Both sides are in 1024-byte units; the caller picks the icon, an error for the disk and
    // information for a player.
    if (freeSpaceKB(spaceFolder) < m_ctx.album.accumulatedSizeKB()) {
        m_ctx.confirm(text(Texts::NotEnoughSpace), UserPrompts::Buttons::Ok, spaceIcon);
        return false;
    }
    // Each folder is tested for a link before mkpath, so no folder of the layout is created
    // through a link.
    for (const QString &folder : layout.folders) {
        // A link where a folder of the layout goes would take the media
        // anywhere: refused.
        if (const QString link = linkBelow(layout.root, folder); !link.isEmpty()) {
            error(u"The folder "_s + link + u" is a link to "_s + QFileInfo(link).symLinkTarget()
                + u"; the export writes nothing through it."_s);
            return false;
        }
        if (!QDir().mkpath(folder)) {
            error(u"The folder "_s + folder + u" could not be created."_s);
            return false;
        }
    }
    return true;
}

ExportCommands::Finished ExportCommands::finish(const ExportLayout &layout,
    const CopyOutcome &copied, const QHash<QString, QString> &renamed) const
{
    const QStringList &missing = copied.missingSources;
    // The sources that were never copied become a set, which the written album file leaves out,
    // and renamed gives the names the media took.
    const ExportedMedia media{QSet<QString>(missing.begin(), missing.end()), renamed};
    Finished finished;
    QStringList failures;
    // A failed album write adds its error and clears albumWritten; copy failures or a cancel alone
    // leave albumWritten true.
    if (const auto error = AlbumFiles::exportForm(m_ctx.album, layout.albumFile, media)) {
        failures.append(text(Texts::UnwritableAlbum) + text(Texts::TwoLineBreaks) + layout.albumFile
            + text(Texts::TwoLineBreaks) + *error);
        finished.albumWritten = false;
    }
    if (!copied.failures.isEmpty())
        failures.append(
            u"These files could not be copied, and the album file leaves out what uses them:"_s
            + text(Texts::TwoLineBreaks) + copied.failures.join(u"\r\n"_s));
    if (copied.cancelled)
        failures.append(
            u"The export was cancelled: the album file leaves out what was not copied."_s);
    // Whatever failed is told once, together.
    if (!failures.isEmpty())
        error(failures.join(text(Texts::TwoLineBreaks)));
    // complete holds only when the album file was written, no copy failed and the copying was not
    // cancelled.
    finished.complete = failures.isEmpty();
    return finished;
}

bool ExportCommands::exportToDisk(const QString &albumPath)
{
    const AlbumDocument &album = m_ctx.album;
    if (!canExport())
        return false;
    // The export list and the names assigned from it feed both the copy plan and finish().
    const QStringList list = ExportFileList::BuildExportFileList(album);
    const QFileInfo chosen(albumPath);
    const ExportLayout layout = ExportLayout::of(
        ExportLayout::Target::Disk, album.albumType(), chosen.absolutePath(), chosen.fileName());
    // Space is measured at the chosen folder, which may not exist yet; FreeSpaceKB then uses its
    // nearest existing parent.
    if (!prepare(layout, chosen.absolutePath(), UserPrompts::Icon::Error))
        return false;
    const QHash<QString, QString> renamed = ExportNames::assign(list);
    // The copy outcome decides what the album file leaves out.
    return finish(
        layout, m_ctx.prompts.runCopies(ExportPlan::plan(list, layout.copyRoot, renamed)), renamed)
        .complete;
}

std::optional<QHash<QString, QString>> ExportCommands::stagePhotos(
    const QHash<QString, QString> &renamed, const QTemporaryDir &staging) const
{
    QHash<QString, QString> handedAs;
    // Every entry whose original path belongs to the photo export folder gets a link in staging
    // under its new name, recorded against its original path.
    for (auto it = renamed.begin(); it != renamed.end(); ++it) {
        if (exportFolderOf(it.key()) != ExportFolder::Photos)
            continue;
        const QString link = staging.filePath(it.value());
        QFile photo(it.key());
        // With an invalid staging folder the first photo fails, and the staging folder's error
        // text is shown instead of the file's.
        if (!staging.isValid() || !photo.link(link)) {
            error(text(Texts::FileOpenError) + text(Texts::TwoLineBreaks) + it.key()
                + text(Texts::TwoLineBreaks)
                + (staging.isValid() ? photo.errorString() : staging.errorString()));
            // One failed link aborts the whole staging, and the caller then stops before handing
            // over or copying anything.
            return std::nullopt;
        }
        handedAs.insert(it.key(), link);
    }
    return handedAs;
}

void ExportCommands::mnuExport_EquipClick()
{
    if (m_ctx.state.playing || !canExport())
        return;
    DeviceSelection devices(m_ctx);
    // The selection gets this command's removableMounts, so a replaced function also reaches the
    // device list.
    devices.removableMounts = removableMounts;
    const auto chosen = devices.select(
        DeviceSelection::Purpose::Export, QFileInfo(m_ctx.album.fileName()).fileName());
    if (chosen)
        exportToPlayer(chosen->root, chosen->deviceName, chosen->albumName, chosen->device);
}

bool ExportCommands::exportToPlayer(const QString &root, const QString &deviceName,
    const QString &albumName, const QByteArray &device)
{
    const AlbumDocument &album = m_ctx.album;
    if (!canExport())
        return false;
    // Comparing the device at root with the one recorded at selection catches an unplugged player
    // whose mount point now lies on another disk; an empty device skips this test.
    if (!device.isEmpty() && QStorageInfo(root).device() != device) {
        error(u"The player "_s + deviceName + u" is no longer at "_s + root
            + u": it was unplugged or its file system changed. Nothing was written."_s);
        return false;
    }
    // playerRoot is stored before the name checks, so it stays set even when the export stops at
    // them.
    m_ctx.state.playerRoot = root;
    // The hand-over's job text separates its parts with "|" and the
    // player's name from its command with ":".
    if (root.contains(u'|') || deviceName.contains(u'|') || deviceName.contains(u':')) {
        error(u"The player "_s + deviceName + u" at "_s + root
            + u" cannot be exported to: its folder or name holds \"|\" or \":\", which the "
              u"photo hand-over cannot take."_s);
        return false;
    }
    const QString suffix = FileFilters::albumExtension(album.albumType());
    // The type's extension is appended unless the lower-cased name already ends with it.
    const QString fileName = albumName.toLower().endsWith(suffix) ? albumName : albumName + suffix;
    const ExportLayout layout
        = ExportLayout::of(ExportLayout::Target::Player, album.albumType(), root, fileName);
    // A full player is reported with the information icon rather than the error icon.
    if (!prepare(layout, root, UserPrompts::Icon::Information))
        return false;
    const QStringList list = ExportFileList::BuildExportFileList(album);
    const QHash<QString, QString> renamed = ExportNames::assign(list);
    // The temporary folder and its links live until this function returns, which is after the
    // hand-over has read them.
    QTemporaryDir staging;
    const auto handedAs = stagePhotos(renamed, staging);
    if (!handedAs)
        return false;
    // The split keeps the photos, together with the hand-over job, apart from the rest, which is
    // copied the ordinary way.
    const PhotoHandOver::Split split = PhotoHandOver::split(list, root, deviceName, *handedAs);
    if (!split.photos.isEmpty()) {
        const auto handed
            = PhotoHandOver::run(split.job, m_ctx.state.programFolder, m_ctx.state.windowId);
        if (handed == PhotoHandOver::Result::LibraryMissing)
            error(PhotoHandOver::libraryPath(m_ctx.state.programFolder)
                + text(Texts::LibraryMissing));
        // Any hand-over result but Done stops the export before copying; only a missing library
        // gets a message here.
        if (handed != PhotoHandOver::Result::Done)
            return false;
    }
    CopyOutcome copied;
    // Copying is skipped when the rest holds no files, and finish() then gets a
    // default-constructed outcome.
    if (ExportFileList::hasFiles(split.rest))
        copied = m_ctx.prompts.runCopies(ExportPlan::plan(split.rest, layout.copyRoot, renamed));
    const Finished finished = finish(layout, copied, renamed);
    // Only a PPL album goes on to refresh the player's music database and to confirm completion.
    if (album.albumType() != AlbumType::Ppl)
        return finished.complete;
    // What arrived is made known to the player even when something failed;
    // only a whole export is called completed.
    if (finished.albumWritten)
        refreshMusicDatabase(m_ctx);
    if (finished.complete)
        m_ctx.confirm(
            text(Texts::ExportCompleted), UserPrompts::Buttons::Ok, UserPrompts::Icon::Information);
    return finished.complete;
}
