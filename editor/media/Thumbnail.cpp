/*
 * Gives each object a picture held through one shared, immutable `Source`, so copies of a
 * thumbnail share its key and its picture. A kept picture lives in the `Source` itself. A photo's
 * picture lives in the process-wide `ThumbnailMemory` under the `Source`'s key, and `image()`
 * makes it again from the file when memory has dropped it. When the last copy goes, the `Source`
 * destructor removes the photo's entry from memory.
 */
#include "media/Thumbnail.h"

#include "media/ThumbnailMemory.h"
#include "media/Thumbnails.h"

#include <atomic>

struct Thumbnail::Source
{
    Source(quint64 key, const QString &path, const QImage &kept)
        : key(key)
        , path(path)
        , kept(kept)
    { }
    ~Source()
    {
        // Only photos put their picture in the memory; a kept picture has an empty path, so there
        // is nothing to forget.
        if (!path.isEmpty())
            ThumbnailMemory::instance().forget(key);
    }
    Q_DISABLE_COPY_MOVE(Source)

    const quint64 key;
    // Empty for a picture kept here.
    const QString path;
    const QImage kept;
};

namespace {

quint64 newKey()
{
    // Keys start at 1, so a `cacheKey` of 0 only ever means a null thumbnail. The counter is
    // atomic, so concurrent callers never get the same key.
    static std::atomic<quint64> next{1};
    return next++;
}

} // namespace

Thumbnail::Thumbnail(const QImage &picture)
{
    // A null picture gives a null thumbnail rather than one that holds an empty image.
    if (!picture.isNull())
        m_source = std::make_shared<const Source>(newKey(), QString(), picture);
}

Thumbnail Thumbnail::ofPhoto(const QString &path, const QImage &picture)
{
    Thumbnail thumbnail = ofPhotoLater(path);
    ThumbnailMemory::instance().keep(thumbnail.m_source->key, picture);
    return thumbnail;
}

Thumbnail Thumbnail::ofPhotoLater(const QString &path)
{
    Thumbnail thumbnail;
    thumbnail.m_source = std::make_shared<const Source>(newKey(), path, QImage());
    return thumbnail;
}

QImage Thumbnail::image() const
{
    if (!m_source)
        return {};
    if (m_source->path.isEmpty())
        return m_source->kept;
    ThumbnailMemory &memory = ThumbnailMemory::instance();
    QImage picture = memory.find(m_source->key);
    // A photo's dropped picture is decoded again and kept anew. Keeping it may push older pictures
    // out of the memory.
    if (picture.isNull()) {
        picture = MakePhotoThumbnail(m_source->path);
        memory.keep(m_source->key, picture);
    }
    return picture;
}

bool Thumbnail::isNull() const
{
    return !m_source;
}

bool Thumbnail::isPending() const
{
    // This only reflects the moment of the call, because the memory can drop the picture right
    // after.
    return m_source && !m_source->path.isEmpty()
        && ThumbnailMemory::instance().find(m_source->key).isNull();
}

qint64 Thumbnail::cacheKey() const
{
    return m_source ? qint64(m_source->key) : 0;
}
