/*
 * Builds a JSON snapshot of an album for the dump command: its properties, its background tracks,
 * one entry per object in order, the prompt messages collected while reading, and the outline as
 * text. Enumerations such as the object kind and the album type are written as their integer
 * values.
 */
#include "AlbumJson.h"

#include "album/AlbumDocument.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace {

QJsonObject objectJson(const AlbumObject &o)
{
    // The member lists go out as string arrays just as they are held, so durations and sizes stay
    // text.
    return QJsonObject{
        {u"kind"_s, int(o.kind)},
        {u"mainFile"_s, o.mainFile},
        {u"durationSeconds"_s, o.durationSeconds},
        {u"transition"_s, o.transition},
        {u"thumbnailFile"_s, o.thumbnailFile},
        {u"mediaInfo"_s, o.mediaInfo},
        {u"memberFiles"_s, QJsonArray::fromStringList(o.memberFiles)},
        {u"memberDurations"_s, QJsonArray::fromStringList(o.memberDurations)},
        {u"memberSizesKB"_s, QJsonArray::fromStringList(o.memberSizesKB)},
        {u"memberThumbnails"_s, QJsonArray::fromStringList(o.memberThumbnails)},
        {u"repeatMembers"_s, o.repeatMembers},
    };
}

} // namespace

namespace AlbumJson {

QJsonObject dump(const AlbumDocument &album, const QStringList &messages)
{
    const AlbumProperties &p = album.properties();
    QJsonArray music;
    for (const BackgroundMusicEntry &m : p.backgroundMusic)
        music.append(QJsonObject{{u"musicFile"_s, m.musicFile}, {u"durationText"_s, m.durationText},
            {u"source"_s, m.source}});
    QJsonArray objects;
    // Objects are written by index from 0 to objectCount, so the array follows the album's order.
    for (int i = 0; i < album.objectCount(); ++i)
        objects.append(objectJson(album.object(i)));
    return QJsonObject{
        {u"albumType"_s, int(album.albumType())},
        {u"title"_s, p.title},
        {u"creator"_s, p.creator},
        {u"description"_s, p.description},
        {u"albumTransition"_s, p.albumTransition},
        {u"backgroundImage"_s, p.backgroundImage},
        {u"backgroundMusic"_s, music},
        {u"backgroundMusicSeconds"_s, p.backgroundMusicSeconds},
        {u"accumulatedSizeKB"_s, album.accumulatedSizeKB()},
        {u"objects"_s, objects},
        {u"messages"_s, QJsonArray::fromStringList(messages)},
        {u"outline"_s, album.outlineDumpText()},
    };
}

} // namespace AlbumJson
