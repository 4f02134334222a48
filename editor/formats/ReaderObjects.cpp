/*
 * Builds the outline entries and captions that album readers attach to objects. entry makes a node
 * with five field children in a fixed order, and addMember appends numbered member entries under
 * an entry's members node. setCaptions and durationOr fill object fields from the object's files
 * and from duration texts.
 */
#include "formats/ReaderObjects.h"

#include "album/MediaClass.h"
#include "core/Duration.h"
#include "core/Rounding.h"
#include "media/MediaProbe.h"

namespace ReaderObjects {

OutlineNode entry(const QString &text, int number, const QString &durationSeconds,
    const QString &transition, const QString &kindLabel, const QString &path)
{
    // The five fields go in this order: number, formatted duration, transition, kind label, path.
    OutlineNode node{text, {}};
    node.add(QString::number(number));
    node.add(FormatDuration(durationSeconds));
    node.add(transition);
    node.add(kindLabel);
    node.add(path);
    return node;
}

void addMember(OutlineNode &objectEntry, const QString &path, const QString &durationSeconds,
    const QString &transition, const QString &prefix)
{
    auto *members = AlbumOutline::members(objectEntry);
    // An entry without a members node gets no member.
    if (!members)
        return;
    // Members are numbered from one after those already present: with two there, the new one is
    // "3:name".
    const int k = int(members->size()) + 1;
    const MediaProbeResult probe = ProbeMedia(path);
    members->push_back(entry(QString::number(k) + u':' + fileNameOf(path), k, durationSeconds,
        transition, (prefix.isEmpty() ? probe.probeKind : prefix) + probe.description, path));
}

void setCaptions(AlbumObject &o)
{
    const QString main = fileNameOf(o.mainFile);
    const QString firstMember = o.memberFiles.isEmpty() ? QString() : fileNameOf(o.memberFiles[0]);
    switch (o.kind) {
    case ObjectKind::StillWithAudio:
        o.imageCaption = main;
        o.audioCaption = firstMember;
        break;
    case ObjectKind::AudioWithStill:
        o.imageCaption = firstMember;
        o.audioCaption = main;
        break;
    case ObjectKind::Audio:
        o.audioCaption = main;
        break;
    // All other kinds put the main file in the image caption only.
    default:
        o.imageCaption = main;
    }
}

QString durationOr(const QString &text, int fallbackSeconds)
{
    const QString kept = clampedSecondsText(text);
    return kept.isEmpty() ? QString::number(fallbackSeconds) : kept;
}

} // namespace ReaderObjects
