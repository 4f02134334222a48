/*
 * Holds an album as two parallel structures kept in step: a vector of object records and an
 * outline tree with one entry per object under its root, whose children are the number, duration,
 * transition, kind label and path fields. Adding, removing and moving change both structures in
 * the same order, and Qt signals tell views which index changed. The total running time is summed
 * incrementally: RefreshTotals adds only the records appended since the last sum, and any edit
 * that changes, removes or reorders records calls forgetSummedTotal so the next refresh sums
 * everything again. Messages go through the UserPrompts reference, and an optional PreparedMedia
 * lets AddMediaFile reuse probes and thumbnails made earlier.
 */
#include "album/AlbumDocument.h"

#include "album/MediaClass.h"
#include "album/PreparedMedia.h"
#include "core/Duration.h"
#include "core/Rounding.h"
#include "core/Texts.h"
#include "core/UserPrompts.h"
#include "core/WholeFile.h"
#include "media/MediaProbe.h"
#include "media/StandardPictures.h"
#include "media/Thumbnails.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {
// Turns a UTF-16 text constant from Texts into a QString.
QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}
} // namespace

// Only a reference to prompts is kept, so the prompts object must outlive the document.
AlbumDocument::AlbumDocument(UserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_prompts(prompts)
{ }

void AlbumDocument::setAlbumType(AlbumType type)
{
    m_albumType = type;
    Q_EMIT propertiesChanged();
}

void AlbumDocument::setFilePath(const QString &path)
{
    m_filePath = path;
    m_fileName = fileNameOf(path);
    Q_EMIT propertiesChanged();
}

void AlbumDocument::setUntitled()
{
    m_filePath.clear();
    m_fileName = text(Texts::NoName);
    Q_EMIT propertiesChanged();
}

void AlbumDocument::setProperties(const AlbumProperties &properties)
{
    m_properties = properties;
    Q_EMIT propertiesChanged();
}

void AlbumDocument::setModified(bool modified)
{
    // Emits nothing when the flag is unchanged, so listeners see only real transitions.
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

void AlbumDocument::setCurrentObject(int index)
{
    // The index is not checked; -1 means no selection, as ClearAlbum sets.
    m_currentObject = index;
    Q_EMIT currentObjectChanged(index);
}

void AlbumDocument::updateObject(int index, const AlbumObject &object)
{
    // at() throws std::out_of_range for a bad index before anything changes.
    AlbumObject &record = m_objects.at(size_t(index));
    // The record may lie inside the prefix already summed, so the cached sum is dropped and the
    // next RefreshTotals sums everything again.
    forgetSummedTotal();
    record = object;
    // The caption and numeric duration are always derived from durationSeconds, replacing whatever
    // the caller passed.
    record.durationCaption = FormatDuration(record.durationSeconds);
    record.durationValue = Rounding::parseDecimal(record.durationSeconds);
    Q_EMIT objectChanged(index);
}

void AlbumDocument::setThumbnail(int index, const Thumbnail &thumbnail)
{
    m_objects.at(size_t(index)).thumbnail = thumbnail;
    Q_EMIT thumbnailChanged(index);
}

// Touches only the records; callers add the outline entry. The cached sum stays valid because
// appending only extends the tail that RefreshTotals adds next.
void AlbumDocument::pushObject(const AlbumObject &object)
{
    m_objects.push_back(object);
    m_objects.back().durationCaption = FormatDuration(object.durationSeconds);
    m_objects.back().durationValue = Rounding::parseDecimal(object.durationSeconds);
    Q_EMIT objectInserted(objectCount() - 1);
}

void AlbumDocument::appendObject(const AlbumObject &object, OutlineNode entry)
{
    // The entry goes in before the record, so objectInserted listeners find both.
    m_outline.root().children.push_back(std::move(entry));
    pushObject(object);
}

void AlbumDocument::appendError(const QString &message)
{
    m_prompts.message(message, text(Texts::CaptionAppendError), UserPrompts::Buttons::Ok,
        UserPrompts::Icon::Error);
}

// target RootTarget adds a new object; another target adds a photo as a member of that object;
// appendMode appends the file to object target instead.
void AlbumDocument::AddMediaFile(const QString &path, bool appendMode, int target)
{
    if (!m_outline.hasRoot()) {
        appendError(text(Texts::NoAlbum));
        return;
    }
    const QFileInfo info(path);
    // A missing path or a directory is skipped without any message.
    if (!info.exists() || info.isDir())
        return;
    // A FIFO or a device would block the open or never end.
    if (QFile file(path); !info.isFile() || !file.open(QIODevice::ReadOnly)) {
        appendError(text(Texts::CannotAddFile) + text(Texts::TwoLineBreaks) + path);
        return;
    }
    const MediaClass c = ClassifyExtension(path);
    if (pplMode() && c == MediaClass::WaveAudio) {
        appendError(text(Texts::CannotAddType) + text(Texts::TwoLineBreaks) + path);
        return;
    }
    // Counted for every file that passes the checks above, before the dispatch below.
    m_accumulatedSizeKB += Rounding::kilobytes(info.size());

    // With a prepared entry for this path, neither the probe nor the thumbnail is made again.
    const PreparedMedia::File *ready = m_prepared ? m_prepared->find(path) : nullptr;
    const MediaProbeResult probe = ready ? ready->probe : ProbeMedia(path);
    // A non-photo with a non-root target outside appendMode adds nothing, though totals are still
    // refreshed and the album marked modified.
    if (appendMode)
        appendToObject(target, path, int(c), probe);
    else if (target == RootTarget)
        addNewObject(path, int(c), probe, ready);
    else if (c == MediaClass::Photo)
        addMember(target, path, probe);

    RefreshTotals();
    setModified(true);
}

void AlbumDocument::addNewObject(const QString &path, int mediaClass, const MediaProbeResult &probe,
    const PreparedMedia::File *ready)
{
    const QString name = fileNameOf(path);
    // The number is one past the current entry count: a third object "a.jpg" gets the entry text
    // "3:a.jpg" and a first field "3".
    const QString number = QString::number(m_outline.entryCount() + 1);
    OutlineNode &entry = m_outline.root().add(number + u':' + name);
    entry.add(number);

    const int stillSeconds = m_properties.defaultStillSeconds;
    AlbumObject record;
    record.mainFile = path;
    record.transition = m_properties.albumTransition;
    QString outlineDuration;
    QString kindLabel;
    switch (MediaClass(mediaClass)) {
    case MediaClass::Photo:
        record.kind = ObjectKind::Still;
        record.durationSeconds = QString::number(stillSeconds);
        record.memberThumbnails = QStringList{path};
        record.imageCaption = name;
        record.thumbnail = ready ? ready->thumbnail : photoThumbnail(path);
        outlineDuration = FormatDuration(qint64(stillSeconds));
        kindLabel = probe.probeKind + probe.description;
        break;
    case MediaClass::Video: {
        const VideoProbeResult video = ready
            ? VideoProbeResult{ready->videoMs, ready->thumbnail.image()}
            : ProbeVideoAndThumbnail(path);
        const double seconds = double(video.milliseconds) / 1000.0;
        const QString lengthText = secondsText(seconds);
        record.kind = ObjectKind::Video;
        // A probe length of "0" falls back to the default still seconds. For 2500 ms, seconds is
        // 2.5 and the outline caption rounds it half-even to 2.
        record.durationSeconds = lengthText == u"0" ? QString::number(stillSeconds) : lengthText;
        record.imageCaption = name;
        record.thumbnail = video.thumbnail;
        outlineDuration = FormatDuration(Rounding::halfEven(seconds));
        kindLabel = u"Movie" + probe.description;
        break;
    }
    case MediaClass::CompressedAudio:
    case MediaClass::WaveAudio:
        record.kind = ObjectKind::Audio;
        record.durationSeconds
            = probe.lengthText == u"0" ? QString::number(stillSeconds) : probe.lengthText;
        record.audioCaption = name;
        record.thumbnail = StandardPictures::music();
        outlineDuration
            = FormatDuration(Rounding::halfEven(Rounding::parseDecimal(probe.lengthText)));
        kindLabel = u"Audio" + probe.description;
        break;
    }
    // These appends complete the field order number, duration, transition, kind label, path.
    entry.add(outlineDuration);
    entry.add(m_properties.albumTransition);
    entry.add(kindLabel);
    entry.add(path);
    pushObject(record);
}

void AlbumDocument::addMemberEntry(
    OutlineNode &entry, const QString &path, const QString &kindLabel)
{
    // An entry without a path field gets no member node, which keeps the index below in range.
    if (entry.children.size() <= AlbumOutline::PathField)
        return;
    auto &members = entry.children[AlbumOutline::PathField].children;
    // Members are numbered one past the existing count: with two members the next is "3:" plus the
    // file name.
    const QString number = QString::number(members.size() + 1);
    OutlineNode &member
        = entry.children[AlbumOutline::PathField].add(number + u':' + fileNameOf(path));
    member.add(number);
    member.add(FormatDuration(qint64(m_properties.defaultStillSeconds)));
    member.add(m_properties.albumTransition);
    member.add(kindLabel);
    member.add(path);
}

void AlbumDocument::addMember(int object, const QString &path, const MediaProbeResult &probe)
{
    // Both the record and its outline entry must exist.
    if (object < 0 || object >= objectCount() || object >= m_outline.entryCount())
        return;
    OutlineNode &entry = m_outline.entry(object);
    const auto *members = AlbumOutline::members(entry);
    // Only when the member list exists and is empty does the object's thumbnail switch to this
    // photo.
    const bool first = members && members->empty();
    addMemberEntry(entry, path, u"Image" + probe.description);

    // The record is copied, extended and written back through updateObject, so the duration fields
    // are recomputed and the cached sum dropped.
    AlbumObject record = m_objects[size_t(object)];
    record.memberFiles.append(path);
    record.memberThumbnails.append(path);
    record.memberDurations.append(QString::number(m_properties.defaultStillSeconds));
    record.memberSizesKB.append(fileSizeKBText(path));
    if (first)
        record.thumbnail = photoThumbnail(path);
    updateObject(object, record);
    if (first)
        Q_EMIT thumbnailChanged(object);
}

void AlbumDocument::appendToObject(
    int object, const QString &path, int mediaClass, const MediaProbeResult &probe)
{
    const MediaClass c = MediaClass(mediaClass);
    // Video files and indexes without both a record and an entry are ignored silently.
    if (c == MediaClass::Video || object < 0 || object >= objectCount()
        || object >= m_outline.entryCount())
        return;
    OutlineNode &entry = m_outline.entry(object);
    AlbumObject record = m_objects[size_t(object)];
    const QString name = fileNameOf(path);
    record.memberFiles.append(path);
    record.memberDurations.append(QString::number(m_properties.defaultStillSeconds));
    record.memberSizesKB.append(fileSizeKBText(path));
    if (c == MediaClass::Photo) {
        // The next renumbering restores the number-colon form of the text.
        entry.text = name + u'-' + entry.text;
        record.imageCaption = name;
        record.kind = ObjectKind::AudioWithStill;
        record.memberThumbnails.append(path);
        record.thumbnail = photoThumbnail(path);
    } else {
        record.audioCaption = name;
        record.kind = ObjectKind::StillWithAudio;
        // The object's duration becomes the probed length of the appended audio.
        record.durationSeconds = probe.lengthText;
    }
    addMemberEntry(entry, path, probe.probeKind + probe.description);
    updateObject(object, record);
    if (c == MediaClass::Photo)
        Q_EMIT thumbnailChanged(object);
}

void AlbumDocument::CheckLastObject()
{
    const int count = m_outline.entryCount();
    if (count == 0)
        return;
    const OutlineNode &last = m_outline.entry(count - 1);
    // Complete means exactly FieldCount fields, non-empty entry text and no empty field.
    bool complete = last.children.size() == AlbumOutline::FieldCount && !last.text.isEmpty();
    for (const OutlineNode &field : last.children)
        complete = complete && !field.text.isEmpty();
    if (complete) {
        const QString kind = fromFirstColon(AlbumOutline::field(last, AlbumOutline::KindField));
        // What fromFirstColon returns for the kind field must keep some text once its last
        // character is dropped; an empty result stays empty and fails.
        complete = !kind.chopped(kind.isEmpty() ? 0 : 1).isEmpty();
    }
    if (!complete)
        DropLastObject();
}

void AlbumDocument::DropLastObject()
{
    const int count = m_outline.entryCount();
    if (count > 0) {
        m_outline.removeEntry(count - 1);
        // The record is removed only when records and entries counted the same, so the record
        // removed matches the entry removed.
        if (objectCount() == count)
            removeRecord(count - 1);
        RefreshTotals();
    }
    // The message appears even when there was no entry to drop.
    m_prompts.message(text(Texts::DrmOrProblem), text(Texts::CaptionConfirm),
        UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
}

void AlbumDocument::removeRecord(int index)
{
    // Removal shifts later indexes, so the incremental sum no longer matches a prefix.
    forgetSummedTotal();
    m_objects.erase(m_objects.begin() + index);
    Q_EMIT objectRemoved(index);
}

void AlbumDocument::RemoveObjectAt(int index)
{
    if (index < 0 || index >= objectCount())
        return;
    if (index < m_outline.entryCount())
        m_outline.removeEntry(index);
    // The last record goes through clear() and objectRemoved(0), with no renumbering since nothing
    // is left.
    if (objectCount() == 1) {
        forgetSummedTotal();
        m_objects.clear();
        Q_EMIT objectRemoved(0);
    } else {
        removeRecord(index);
        m_outline.renumber();
    }
    // With no objects left this sets the selection to -1.
    if (m_currentObject >= objectCount())
        setCurrentObject(objectCount() - 1);
    RefreshTotals();
    Q_EMIT previewCleared();
}

void AlbumDocument::MoveObject(int from, int to)
{
    const int count = objectCount();
    // Out-of-range indexes or equal ones return without signals.
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    moveRecord(from, to);
    if (from < m_outline.entryCount() && to < m_outline.entryCount())
        m_outline.moveEntry(from, to);
    RenumberObjects();
    Q_EMIT objectMoved(from, to);
    // The selection follows the moved object.
    setCurrentObject(to);
}

void AlbumDocument::moveRecord(int from, int to)
{
    forgetSummedTotal();
    // Taking the record out before erasing works for both directions: moving 0 to 2 in [A,B,C]
    // erases to [B,C], and inserting at 2 gives [B,C,A].
    AlbumObject moved = std::move(m_objects[size_t(from)]);
    m_objects.erase(m_objects.begin() + from);
    m_objects.insert(m_objects.begin() + to, std::move(moved));
}

void AlbumDocument::RenumberObjects()
{
    m_outline.renumber();
}

void AlbumDocument::RebuildImageBlocks(int index)
{
    if (index < 0 || index >= objectCount() || index >= m_outline.entryCount())
        return;
    const AlbumObject &o = m_objects[size_t(index)];
    OutlineNode &entry = m_outline.entry(index);
    // Only the child at PathField is erased; the new path node is appended at the end of the
    // children.
    if (entry.children.size() > AlbumOutline::PathField)
        entry.children.erase(entry.children.begin() + AlbumOutline::PathField);
    OutlineNode &path = entry.add(o.mainFile);
    for (qsizetype k = 0; k < o.memberFiles.size(); ++k) {
        const QString number = QString::number(k + 1);
        OutlineNode &member = path.add(number + fileNameOf(o.memberFiles[k]));
        // value(k) yields an empty duration when memberDurations is shorter than memberFiles.
        for (const QString &field : {number, o.memberDurations.value(k), o.transition,
                 QString(u"Image:" + o.mediaInfo), o.memberFiles[k]})
            member.add(field);
    }
    Q_EMIT objectChanged(index);
}

// This and the three methods after it change records and outline without bounds checks,
// renumbering, totals or the modified flag; callers handle those.
void AlbumDocument::insertObjectAt(int index, const AlbumObject &object, const OutlineNode &entry)
{
    forgetSummedTotal();
    auto &entries = m_outline.root().children;
    entries.insert(entries.begin() + index, entry);
    m_objects.insert(m_objects.begin() + index, object);
    Q_EMIT objectInserted(index);
}

void AlbumDocument::takeObjectAt(int index)
{
    m_outline.removeEntry(index);
    removeRecord(index);
}

void AlbumDocument::relocateObject(int from, int to)
{
    moveRecord(from, to);
    m_outline.moveEntry(from, to);
    // Unlike MoveObject, the outline is not renumbered and the selection stays as it was.
    Q_EMIT objectMoved(from, to);
}

void AlbumDocument::replaceObject(int index, const AlbumObject &object, const OutlineNode &entry)
{
    forgetSummedTotal();
    m_objects.at(size_t(index)) = object;
    m_outline.entry(index) = entry;
    Q_EMIT objectChanged(index);
    Q_EMIT thumbnailChanged(index);
}

void AlbumDocument::setRootText(const QString &text)
{
    // Emits no signal.
    m_outline.root().text = text;
}

void AlbumDocument::ClearAlbum(const QString &rootText)
{
    forgetSummedTotal();
    m_objects.clear();
    m_missingFiles.clear();
    m_outline.reset(rootText);
    Q_EMIT albumCleared();
    // The selection is reset after albumCleared, so listeners see the empty album before the -1
    // index; totals are not recomputed here.
    setCurrentObject(-1);
}

void AlbumDocument::forgetSummedTotal()
{
    // Zero records summed makes the next RefreshTotals sum from the first record.
    m_summedObjects = 0;
    m_summedSeconds = 0.0;
}

void AlbumDocument::RefreshTotals()
{
    // Objects appended since the last sum are added to it in album order,
    // which gives the very sum a new pass would.
    for (; m_summedObjects < m_objects.size(); ++m_summedObjects)
        m_summedSeconds += m_objects[m_summedObjects].durationValue;
    // Half-even rounding sends 12.5 seconds to 12 and 13.5 to 14. With two 5-second objects summed
    // and a 3-second one appended, only the 3 is added, giving 13.
    m_totalTimeText = u"Total Time: " + FormatDuration(Rounding::halfEven(m_summedSeconds));
    // A Music album shows no background-music total.
    m_totalBackgroundMusicText = m_albumType == AlbumType::Music
        ? QString()
        : u"Total BG Music : " + FormatDuration(qint64(m_properties.backgroundMusicSeconds));
    Q_EMIT totalsChanged();
}

void AlbumDocument::AddBackgroundMusic(const QString &path)
{
    const MediaProbeResult probe = ProbeMedia(path);
    if (probe.lengthText == u"0") { // also for anything but a regular file
        m_prompts.message(text(Texts::DrmOrProblem) + text(Texts::TwoLineBreaks) + path,
            text(Texts::CaptionConfirm), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
        return;
    }
    m_properties.backgroundMusic.push_back(
        {path, FormatDuration(probe.lengthText), QStringLiteral("PC")});
    // The parsed length is truncated to whole seconds, so 185.7 adds 185.
    m_properties.backgroundMusicSeconds += int(Rounding::parseDecimal(probe.lengthText));
    Q_EMIT propertiesChanged();
    setModified(true);
    RefreshTotals();
}

void AlbumDocument::SelectTransitionByName(const QString &name)
{
    // The name is mapped to a choice and back, so the stored name is always the choice's own name.
    m_properties.albumTransition = Transitions::nameOfChoice(Transitions::choiceIn(name));
    Q_EMIT propertiesChanged();
}

void AlbumDocument::ApplyAlbumTransition()
{
    // Each object's outline transition field is updated as well; the album is marked modified even
    // when it has no objects.
    for (int i = 0; i < objectCount(); ++i)
        setObjectTransition(i, m_properties.albumTransition);
    setModified(true);
}

void AlbumDocument::ApplyTransition(int index, const QString &name)
{
    // -1 means the current object; with no selection nothing changes.
    const int target = index == -1 ? m_currentObject : index;
    if (target < 0 || target >= objectCount())
        return;
    setObjectTransition(target, Transitions::normalized(name));
    setModified(true);
}

void AlbumDocument::setObjectTransition(int index, const QString &name)
{
    // The index is not checked here; both callers check the range first.
    m_objects[size_t(index)].transition = name;
    if (index < m_outline.entryCount())
        AlbumOutline::setField(m_outline.entry(index), AlbumOutline::TransitionField, name);
    Q_EMIT objectChanged(index);
}

void AlbumDocument::clearTotals()
{
    m_totalTimeText.clear();
    m_totalBackgroundMusicText.clear();
    Q_EMIT totalsChanged();
}

std::optional<QString> AlbumDocument::DumpOutline(const QString &path) const
{
    // Returns what writeWholeFile returns for the outline dump written as UTF-8.
    return writeWholeFile(path, outlineDumpText().toUtf8());
}
