/*
 * Picks an object's still preview by its kind: the stored thumbnail for videos, decoded photos for
 * stills and multi-photo members, built-in pictures for music and album links.
 */
#include "playback/PreviewPicture.h"

#include "album/AlbumObject.h"
#include "media/StandardPictures.h"
#include "media/Thumbnails.h"

#include <QFileInfo>

namespace PreviewPicture {

namespace {

QImage photo(const QString &file, QSize box)
{
    return QFileInfo(file).isFile() ? decodePhotoCovering(file, box) : QImage();
}

} // namespace

QImage of(const AlbumObject &object, int member, QSize box)
{
    switch (object.kind) {
    case ObjectKind::Video:
        return object.thumbnail.image();
    case ObjectKind::Still:
    case ObjectKind::StillWithAudio:
        return photo(object.mainFile, box);
    case ObjectKind::Audio:
        return StandardPictures::music();
    case ObjectKind::ManifestLink:
    case ObjectKind::ManifestLinkAsRead:
        return StandardPictures::albumLink();
    case ObjectKind::StillMultiShotSequence:
    case ObjectKind::StillPanoramaSequence:
    case ObjectKind::AudioWithStill:
        // A member outside memberFiles, such as -1, gives a null image instead of indexing past
        // the list.
        return member >= 0 && member < object.memberFiles.size()
            ? photo(object.memberFiles[member], box)
            : QImage();
    case ObjectKind::None:
        break;
    }
    // ObjectKind::None falls through to a null image.
    return {};
}

} // namespace PreviewPicture
