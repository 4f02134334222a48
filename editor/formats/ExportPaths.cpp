/*
 * Maps a media file to the export folder its extension picks (Photos, Music, Movie or none) and
 * builds the paths an exported album uses to reach it. Manifest paths are relative and
 * URL-encoded, while playlist paths use backslashes below System. Both use the name the export
 * gave the file when it was renamed.
 */
#include "formats/ExportPaths.h"

#include "album/MediaClass.h"
#include "formats/UrlCoding.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

ExportFolder exportFolderOf(const QString &path)
{
    static const QStringList music{u".wav"_s, u".mp3"_s, u".wma"_s, u".mid"_s};
    static const QStringList movie{
        u".avi"_s, u".mpg"_s, u".mpeg"_s, u".mov"_s, u".asf"_s, u".asx"_s, u".wmv"_s, u".dat"_s};
    const QString ext = fileExtension(path).toLower();
    // Only .jpg, case ignored, is a photo; every other picture extension falls to None.
    if (ext == u".jpg")
        return ExportFolder::Photos;
    if (music.contains(ext))
        return ExportFolder::Music;
    if (movie.contains(ext))
        return ExportFolder::Movie;
    return ExportFolder::None;
}

QString exportFolderName(ExportFolder folder)
{
    switch (folder) {
    case ExportFolder::Photos:
        return u"Photos"_s;
    case ExportFolder::Music:
        return u"Music"_s;
    case ExportFolder::Movie:
        return u"Movie"_s;
    case ExportFolder::None:
        break;
    }
    return {};
}

QString ExportedMedia::nameOf(const QString &path) const
{
    // The file name alone, unless the export renamed this source path.
    return renamed.value(path, fileNameOf(path));
}

QString ExportPath(const QString &path, const ExportedMedia &media)
{
    const QString name = UrlEncode(media.nameOf(path));
    const QString folder = exportFolderName(exportFolderOf(path));
    // A song at ".../song.mp3" gives "../Music/" followed by the encoded name; a file in no folder
    // gives the encoded name on its own.
    return folder.isEmpty() ? name : u"../"_s + folder + u'/' + name;
}

QString ExportPlaylistPath(const QString &path, const ExportedMedia &media)
{
    // Paths are UTF-8 throughout, so the code page conversion is the identity.
    const QString folder = exportFolderName(exportFolderOf(path));
    // A file outside every export folder gives an empty path here, where ExportPath would give its
    // bare name.
    return folder.isEmpty() ? QString() : u"System\\"_s + folder + u'\\' + media.nameOf(path);
}
