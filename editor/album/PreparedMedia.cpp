/*
 * Works out one file's probe and thumbnail ahead of adding it, and finds the stored results by
 * path.
 */
#include "album/PreparedMedia.h"

#include "album/MediaClass.h"
#include "media/Thumbnails.h"

#include <QFileInfo>

std::optional<PreparedMedia::File> PreparedMedia::prepare(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    File file;
    file.probe = ProbeMedia(path);
    // Only photos and videos get a thumbnail here and only videos a length; audio keeps just its
    // probe.
    switch (ClassifyExtension(path)) {
    case MediaClass::Photo:
        file.thumbnail = photoThumbnail(path);
        break;
    case MediaClass::Video: {
        const VideoProbeResult video = ProbeVideoAndThumbnail(path);
        file.thumbnail = video.thumbnail;
        file.videoMs = video.milliseconds;
        break;
    }
    default:
        break;
    }
    return file;
}

const PreparedMedia::File *PreparedMedia::find(const QString &path) const
{
    const auto found = m_files.constFind(path);
    return found == m_files.cend() ? nullptr : &*found;
}
