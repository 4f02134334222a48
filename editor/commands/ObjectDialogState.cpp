/*
 * Holds the working copy behind the object property dialog. It keeps names, durations and paths as
 * three parallel lists, along with the audio file, the enabled state of the controls and two
 * change flags. The state is loaded from one album object when it is constructed. Button and spin
 * handlers change only this copy. BtnOKClick then writes back only what the flags mark: the image
 * entries first, then the audio, each reading the object from the album again.
 */
#include "commands/ObjectDialogState.h"

#include "album/AlbumDocument.h"
#include "album/MediaClass.h"
#include "commands/CommandContext.h"
#include "commands/CommandPrompts.h"
#include "commands/EditorState.h"
#include "core/Rounding.h"
#include "core/Texts.h"
#include "media/MediaProbe.h"
#include "media/Thumbnails.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {
// Parses decimal text and drops the fraction toward zero, so "7.9" gives 7.
int wholeSeconds(const QString &duration)
{
    return int(std::trunc(Rounding::parseDecimal(duration)));
}
} // namespace

// objectIndex must name an existing object, because load reads it without a range check.
ObjectDialogState::ObjectDialogState(const AlbumDocument &album, int objectIndex)
    : caption(u"Property"_s)
    , m_index(objectIndex)
    , m_pplMode(album.pplMode())
    , m_defaultStillSeconds(album.properties().defaultStillSeconds)
{
    load(album);
}

// Both manifest link kinds show as Album; None gives an empty name.
QString ObjectDialogState::kindName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Still:
        return u"Image"_s;
    case ObjectKind::StillWithAudio:
        return u"Image + Audio"_s;
    case ObjectKind::StillMultiShotSequence:
        return u"Multishot"_s;
    case ObjectKind::StillPanoramaSequence:
        return u"Panorama"_s;
    case ObjectKind::AudioWithStill:
        return u"Audio + Image"_s;
    case ObjectKind::Audio:
        return u"Audio"_s;
    case ObjectKind::Video:
        return u"Video"_s;
    case ObjectKind::ManifestLink:
    case ObjectKind::ManifestLinkAsRead:
        return u"Album"_s;
    case ObjectKind::None:
        break;
    }
    return {};
}

void ObjectDialogState::load(const AlbumDocument &album)
{
    const AlbumObject &o = album.object(m_index);
    m_kind = o.kind;
    // single fills the lists with the main file alone. members appends one row for each member
    // file.
    const auto single = [&] {
        names = QStringList{fileNameOf(o.mainFile)};
        durations = QStringList{o.durationSeconds};
        paths = QStringList{o.mainFile};
    };
    const auto members = [&] {
        for (qsizetype i = 0; i < o.memberFiles.size(); ++i) {
            names.append(fileNameOf(o.memberFiles[i]));
            // A member without a stored duration gets the album's default still time. With three
            // files and two durations, the third row shows that default.
            durations.append(o.memberDurations.value(i, QString::number(m_defaultStillSeconds)));
            paths.append(o.memberFiles[i]);
        }
    };
    // Still, StillWithAudio and Video fill one row, sequences and AudioWithStill fill one row per
    // member, and Audio leaves the lists empty, having only the audio fields.
    switch (o.kind) {
    case ObjectKind::Still:
        single();
        durationEnabled = m_pplMode;
        imageButtonsEnabled = upDownEnabled = false;
        audioButtonsEnabled = !m_pplMode;
        audioFieldsEnabled = false;
        break;
    case ObjectKind::StillWithAudio:
        single();
        durationEnabled = imageButtonsEnabled = upDownEnabled = false;
        // The audio of an image with audio is its first member file; value(0) gives empty text
        // when there are no members.
        audioName = fileNameOf(o.memberFiles.value(0));
        audioPath = o.memberFiles.value(0);
        break;
    case ObjectKind::StillMultiShotSequence:
    case ObjectKind::StillPanoramaSequence:
    case ObjectKind::AudioWithStill:
        members();
        audioButtonsEnabled = false;
        if (o.kind == ObjectKind::AudioWithStill) {
            audioName = fileNameOf(o.mainFile);
            audioPath = o.mainFile;
        }
        break;
    case ObjectKind::Audio:
        durationEnabled = imageButtonsEnabled = audioButtonsEnabled = false;
        audioName = fileNameOf(o.mainFile);
        audioPath = o.mainFile;
        break;
    case ObjectKind::Video:
        single();
        durationEnabled = imageButtonsEnabled = audioButtonsEnabled = false;
        break;
    default:
        break;
    }
    // Single images take the box value from their only row. Other kinds get it from the row that
    // LBImageClick selects below.
    if (o.kind == ObjectKind::Still || o.kind == ObjectKind::StillWithAudio)
        durationBox = wholeSeconds(durations.value(0));
    caption = text(Texts::PropertyPrefix) + kindName(o.kind);
    // The object's current member is clamped into range and selected. With currentMember 5 and
    // three rows, row 2 is selected; a negative value selects row 0.
    if (!names.isEmpty())
        LBImageClick({std::clamp(o.currentMember, 0, int(names.size()) - 1)});
}

void ObjectDialogState::LBImageClick(const QList<int> &selection)
{
    // The selection is kept sorted, so deletion can go from the highest index down.
    selected = selection;
    std::sort(selected.begin(), selected.end());
    upDownEnabled = selected.size() == 1;
    // With several rows selected the path field keeps its text; with none it is cleared.
    if (selected.size() != 1) {
        if (selected.isEmpty())
            pathField.clear();
        return;
    }
    const int i = selected.first();
    pathField = paths.value(i);
    // Only .jpg files get a preview, compared ignoring case; any other file clears it.
    previewFile = fileExtension(pathField).compare(u".jpg", Qt::CaseInsensitive) == 0 ? pathField
                                                                                      : QString();
    durationBox = wholeSeconds(durations.value(i));
}

void ObjectDialogState::BtnAddImageClick(CommandPrompts &prompts)
{
    addImages(prompts.chooseOpenFiles(
        QString::fromUtf16(FileFilters::BackgroundPicture), true, text(Texts::AppendImageTitle)));
}

void ObjectDialogState::addImages(const QStringList &files)
{
    // Each added file gets the default still time. entriesChanged is set only when at least one
    // file was chosen.
    for (const QString &file : files) {
        names.append(fileNameOf(file));
        durations.append(QString::number(m_defaultStillSeconds));
        paths.append(file);
        entriesChanged = true;
    }
}

void ObjectDialogState::BtnDeleteImageClick(UserPrompts &prompts)
{
    if (selected.isEmpty())
        return;
    const auto lastImage = [&] {
        prompts.message(text(Texts::AtLeastOneImage), text(Texts::CaptionConfirm),
            UserPrompts::Buttons::Ok, UserPrompts::Icon::None);
    };
    // At least one row always stays. With one row the delete is refused outright.
    if (names.size() == 1) {
        lastImage();
        return;
    }
    // Removing from the highest index down keeps the lower indexes valid. With three rows all
    // selected, rows 2 and 1 go, then row 0 is kept and the message is shown.
    for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
        if (names.size() == 1) {
            lastImage();
            continue;
        }
        names.removeAt(*it);
        durations.removeAt(*it);
        paths.removeAt(*it);
    }
    // The selection returns to the first row after any delete.
    LBImageClick({0});
    entriesChanged = true;
}

void ObjectDialogState::moveSelected(int step)
{
    if (selected.size() != 1 || names.size() < 2)
        return;
    const int from = selected.first();
    const int to = from + step;
    if (to < 0 || to >= names.size())
        return;
    // All three lists are swapped together so they stay aligned, and the selection follows the
    // moved row.
    names.swapItemsAt(from, to);
    durations.swapItemsAt(from, to);
    paths.swapItemsAt(from, to);
    LBImageClick({to});
    entriesChanged = true;
}

void ObjectDialogState::BtnMoveUPClick()
{
    moveSelected(-1);
}

void ObjectDialogState::BtnMoveDownClick()
{
    moveSelected(1);
}

void ObjectDialogState::spinDurTimeEnter()
{
    // Only changes made between enter and exit count as edits, so setting the box while loading or
    // selecting rows writes no duration.
    m_durationArmed = true;
    m_durationEdited = false;
}

void ObjectDialogState::spinDurTimeChange(int seconds)
{
    // The box holds 1 to 1000 seconds.
    durationBox = std::clamp(seconds, 1, 1000);
    if (m_durationArmed)
        m_durationEdited = true;
}

void ObjectDialogState::spinDurTimeExit()
{
    if (m_durationEdited) {
        // The value goes to every selected row, so with rows 0 and 2 selected and 5 in the box,
        // both become "5".
        for (const int i : std::as_const(selected)) {
            if (i >= 0 && i < durations.size())
                durations[i] = QString::number(durationBox);
        }
        entriesChanged = true;
    }
    m_durationArmed = m_durationEdited = false;
}

void ObjectDialogState::BtnAddAudioClick(CommandPrompts &prompts)
{
    // PPL albums use their own audio filter. Only one file can be chosen.
    const char16_t *filter = m_pplMode ? FileFilters::PplAudio : FileFilters::Audio;
    const QStringList chosen
        = prompts.chooseOpenFiles(QString::fromUtf16(filter), false, text(Texts::AppendAudioTitle));
    if (!chosen.isEmpty())
        changeAudio(chosen.first());
}

void ObjectDialogState::changeAudio(const QString &file)
{
    const MediaProbeResult probe = ProbeMedia(file);
    audioName = fileNameOf(file);
    audioPath = file;
    // The first row takes the new audio's length text, so the image's duration follows its audio.
    if (!durations.isEmpty())
        durations[0] = probe.lengthText;
    audioChanged = true;
}

void ObjectDialogState::BtnDeleteAudioClick()
{
    if (audioName.isEmpty())
        return;
    audioName.clear();
    audioPath.clear();
    audioChanged = true;
}

// Nothing is written for an index outside the album. Entries are applied before audio, and
// applyAudio reads the object again after updateObject.
void ObjectDialogState::BtnOKClick(AlbumDocument &album, EditorState &state) const
{
    if (m_index < 0 || m_index >= album.objectCount())
        return;
    if (entriesChanged)
        applyEntries(album, state);
    if (audioChanged) {
        applyAudio(album);
        album.setModified(true);
        album.RefreshTotals();
    }
}

void ObjectDialogState::applyEntries(AlbumDocument &album, EditorState &state) const
{
    // Works on a copy of the object, written back by updateObject.
    AlbumObject o = album.object(m_index);
    switch (o.kind) {
    case ObjectKind::Still:
    case ObjectKind::StillWithAudio:
        o.durationSeconds = durations.value(0, o.durationSeconds);
        break;
    case ObjectKind::StillMultiShotSequence:
    case ObjectKind::StillPanoramaSequence:
    case ObjectKind::AudioWithStill: {
        // Thumbnails and sizes follow their photos, so that the lists stay
        // aligned with the files the export compares them with.
        QStringList oldFiles = o.memberFiles;
        const QStringList oldThumbnails = o.memberThumbnails;
        const QStringList oldSizes = o.memberSizesKB;
        o.memberFiles = paths;
        o.memberDurations = durations;
        o.memberThumbnails.clear();
        o.memberSizesKB.clear();
        qint64 total = 0;
        for (qsizetype i = 0; i < paths.size(); ++i) {
            // Each new path reuses an old entry's thumbnail and size. Clearing the matched old
            // name makes every old entry serve only once: old [a,b] with new [b,a,a] reuses
            // entries 1 and 0, and the second a gets fresh values.
            const qsizetype old = oldFiles.indexOf(paths[i]);
            if (old >= 0)
                oldFiles[old].clear(); // each old entry serves one photo
            // The path itself stands as the thumbnail when there is no old entry or the old
            // thumbnail list is shorter.
            o.memberThumbnails.append(old >= 0 ? oldThumbnails.value(old, paths[i]) : paths[i]);
            o.memberSizesKB.append(
                old >= 0 && old < oldSizes.size() ? oldSizes[old] : fileSizeKBText(paths[i]));
            total += wholeSeconds(durations[i]);
        }
        // A sequence lasts the sum of its whole seconds, so "2.5" and "3" give 5. Audio with
        // images keeps its own duration.
        if (o.kind != ObjectKind::AudioWithStill)
            o.durationSeconds = QString::number(total);
        if (!paths.isEmpty()) {
            const QString first = o.memberThumbnails.first();
            // The object's thumbnail comes from the first row's thumbnail, or from its path when
            // that is empty.
            o.thumbnail = photoThumbnail(first.isEmpty() ? paths.first() : first);
        }
        break;
    }
    default:
        break;
    }
    album.updateObject(m_index, o);
    album.RebuildImageBlocks(m_index);
    state.selectObject(m_index, 3);
    album.setModified(true);
    album.RefreshTotals();
}

void ObjectDialogState::applyAudio(AlbumDocument &album) const
{
    // Only two kinds change here. An image with audio has its audio replaced, or removed so it
    // becomes a still again. A still that was given audio becomes an image with audio. Every other
    // case returns without writing. The outline entry's kind field and member list are edited to
    // match.
    AlbumObject o = album.object(m_index);
    OutlineNode &entry = album.outline().entry(m_index);
    if (o.kind == ObjectKind::StillWithAudio) {
        if (!audioName.isEmpty()) {
            // Slot 0 is created when missing, so the assignment below always has a place.
            if (o.memberFiles.isEmpty())
                o.memberFiles.append(audioPath);
            o.memberFiles[0] = audioPath;
            o.audioCaption = audioName;
            o.durationSeconds = durations.value(0, o.durationSeconds);
        } else {
            o.kind = ObjectKind::Still;
            o.memberFiles.clear();
            o.memberDurations.clear();
            o.memberSizesKB.clear();
            o.audioCaption.clear();
            AlbumOutline::setField(entry, AlbumOutline::KindField, u"Image:"_s);
            // Removing the audio also drops the first member node of the outline entry and resets
            // the duration to the album's default still time.
            if (auto *members = AlbumOutline::members(entry); members && !members->empty())
                members->erase(members->begin());
            o.durationSeconds = QString::number(album.properties().defaultStillSeconds);
        }
    } else if (o.kind == ObjectKind::Still && !audioName.isEmpty()) {
        // The audio joins the member lists, and the outline entry gets a member node holding the
        // object's index, the duration, "AlphaBlend", "Audio:" and the path.
        const QString duration = durations.value(0, o.durationSeconds);
        o.memberFiles.append(audioPath);
        o.memberDurations.append(duration);
        o.memberSizesKB.append(fileSizeKBText(audioPath));
        o.audioCaption = audioName;
        o.kind = ObjectKind::StillWithAudio;
        o.durationSeconds = duration;
        AlbumOutline::setField(entry, AlbumOutline::KindField, u"Image-Audio:"_s);
        if (auto *members = AlbumOutline::members(entry)) {
            OutlineNode member{audioName, {}};
            for (const QString &field :
                {QString::number(m_index), duration, u"AlphaBlend"_s, u"Audio:"_s, audioPath})
                member.add(field);
            members->push_back(std::move(member));
        }
    } else {
        return;
    }
    album.updateObject(m_index, o);
}
