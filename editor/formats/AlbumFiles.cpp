/*
 * Chooses between the manifest format (image and music albums) and the playlist format (PPL
 * albums) to read, save and export a whole album. It also builds the messages about entries that
 * opening could not find. read sets the album's path, folder and origin before a reader runs, so
 * the readers can use them. Saving renders all bytes first and writes the file only when rendering
 * succeeded.
 */
#include "formats/AlbumFiles.h"

#include "album/AlbumDocument.h"
#include "album/MediaClass.h"
#include "core/WholeFile.h"
#include "formats/ManifestProducers.h"
#include "formats/ManifestReader.h"
#include "formats/ManifestWriter.h"
#include "formats/PlaylistProducers.h"
#include "formats/PlaylistReader.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace AlbumFiles {

std::optional<AlbumType> typeOfPath(const QString &path)
{
    const QString ext = fileExtension(path).toLower();
    // The lower-cased extension is compared with each type's album extension; the first match
    // wins, and no match gives empty.
    for (AlbumType type : {AlbumType::Image, AlbumType::Music, AlbumType::Ppl}) {
        if (ext == FileFilters::albumExtension(type))
            return type;
    }
    return std::nullopt;
}

bool read(
    AlbumDocument &album, const QString &path, const QString &playerRoot, const ReaderHooks &hooks)
{
    album.setFilePath(path);
    // The album folder ends in '/', so file names are joined to it directly.
    album.setAlbumFolder(QFileInfo(path).absolutePath() + u'/');
    album.setOpenedFromPlayer(!playerRoot.isEmpty());
    // The album's own mode picks the format, not the extension of `path`.
    if (album.pplMode())
        return ReadPlaylist(album, path, playerRoot, hooks);
    return ReadManifest(album, path, hooks);
}

namespace {
// "1 entry", "3 entries".
QString entries(const QStringList &missing)
{
    return QString::number(missing.size()) + (missing.size() == 1 ? u" entry"_s : u" entries"_s);
}
QString wasOrWere(const QStringList &missing)
{
    return missing.size() == 1 ? u"was"_s : u"were"_s;
}
} // namespace

QString missingFilesReport(const QStringList &missing)
{
    // With 7 missing paths the text is "7 entries ... were left out:", a blank line, the first
    // five paths on lines of their own, then "...". Lines end in CR LF.
    constexpr qsizetype Shown = 5;
    QString text = entries(missing) + u" of this album could not be found and "_s
        + wasOrWere(missing) + u" left out:\r\n"_s;
    for (qsizetype i = 0; i < std::min(Shown, missing.size()); ++i)
        text += u"\r\n"_s + missing[i];
    if (missing.size() > Shown)
        text += u"\r\n..."_s;
    return text;
}

QString saveWithoutMissingQuestion(const QStringList &missing)
{
    return entries(missing) + u" of this album "_s + wasOrWere(missing)
        + u" not found when it was opened.\r\nSave the album without them? Its file then no "
          u"longer lists them."_s;
}

std::optional<QString> save(const AlbumDocument &album, const QString &path)
{
    QByteArray bytes;
    // A refusal returns before the file is touched, so an existing file stays as it was.
    if (const auto refused = savedForm(album, bytes))
        return refused;
    return writeWholeFile(path, bytes);
}

std::optional<QString> savedForm(const AlbumDocument &album, QByteArray &bytes)
{
    // The playlist form cannot be refused here.
    if (album.pplMode()) {
        bytes = SavedPlaylistBytes(album);
        return std::nullopt;
    }
    ManifestWriter writer;
    writer.BeginManifest();
    if (const auto refused = BuildSaveManifest(writer, album))
        return refused;
    bytes = writer.manifestBytes();
    return std::nullopt;
}

std::optional<QString> exportForm(
    const AlbumDocument &album, const QString &path, const ExportedMedia &media)
{
    // The playlist export is written by BuildExportPlaylist itself. The manifest export is
    // rendered whole before replaceWholeFile writes it.
    if (album.pplMode())
        return BuildExportPlaylist(album, path, media);
    ManifestWriter writer;
    writer.BeginManifest();
    if (const auto refused = BuildExportManifest(writer, album, media))
        return refused;
    // An export folder is anyone's: a link at the album file is replaced.
    return replaceWholeFile(path, writer.manifestBytes(), ReadableByAll);
}

} // namespace AlbumFiles
