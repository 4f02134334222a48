/*
 * Checks the album, asks for a file name and a video format, builds the slideshow schedule, and
 * hands it to the render window. The album is checked twice: before any dialog, by object kinds,
 * and after scheduling, by what the schedule could actually play. Media left out are warned about
 * in one message, and the render still goes on. Every outcome ends in one message, except a
 * cancel.
 */
#include "commands/VideoExportCommands.h"

#include "album/AlbumDocument.h"
#include "commands/CommandPrompts.h"
#include "commands/EditorSettings.h"
#include "commands/EditorState.h"
#include "playback/SlideshowSchedule.h"
#include "render/VideoRenderer.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only this many paths are listed. With 12 missing files, ten are shown and a final "..." line
// follows.
constexpr qsizetype ListedAtMost = 10;
// Used twice: when the album has only links or empty objects, and when the schedule it yields is
// empty.
constexpr char16_t NothingToShow[] = u"There is nothing in this album to put into a video: its "
                                     u"objects are links to other albums or media that cannot "
                                     u"be found.";

// Stops at the first object that is not a link or None. An album without objects gives false.
bool showsSomething(const AlbumDocument &album)
{
    for (int i = 0; i < album.objectCount(); ++i) {
        const ObjectKind kind = album.object(i).kind;
        if (kind != ObjectKind::ManifestLink && kind != ObjectKind::ManifestLinkAsRead
            && kind != ObjectKind::None)
            return true;
    }
    return false;
}

// The media the album names that are not there (the slideshow shows nothing
// new for them), then those the schedule could not play.
QStringList leftOut(const AlbumDocument &album, const SlideshowSchedule &schedule)
{
    // A file is noted once, and only when it is not an existing regular file. A folder with that
    // name counts as missing, and empty names are ignored.
    QStringList files;
    const auto note = [&files](const QString &file) {
        if (!file.isEmpty() && !files.contains(file) && !QFileInfo(file).isFile())
            files.append(file);
    };
    for (int i = 0; i < album.objectCount(); ++i) {
        const AlbumObject &o = album.object(i);
        // Link objects name other albums, not media, so their files are not checked.
        if (o.kind == ObjectKind::ManifestLink || o.kind == ObjectKind::ManifestLinkAsRead)
            continue;
        note(o.mainFile);
        for (const QString &member : o.memberFiles)
            note(member);
    }
    // Files the schedule skipped come last and are not checked on disk; only duplicates are
    // dropped.
    for (const QString &file : schedule.skipped) {
        if (!files.contains(file))
            files.append(file);
    }
    return files;
}

QString listed(const QStringList &files)
{
    QString text;
    // The bound stops at the list's size when fewer than ten files are given.
    for (qsizetype i = 0; i < std::min(ListedAtMost, files.size()); ++i)
        text += u"\n"_s + files[i];
    if (files.size() > ListedAtMost)
        text += u"\n..."_s;
    return text;
}

} // namespace

VideoExportCommands::VideoExportCommands(CommandContext context)
    : m_ctx(context)
{ }

bool VideoExportCommands::available(const CommandContext &context)
{
    return context.album.objectCount() > 0 && !context.state.playing;
}

QList<QSize> VideoExportCommands::offeredSizes(QSize playerScreen)
{
    // These three come first in this order; the screen size, if added, is always last.
    QList<QSize> sizes{{1280, 720}, {1920, 1080}, {640, 480}};
    // The encoders take even sizes: an odd screen loses its last line.
    const QSize even(playerScreen.width() & ~1, playerScreen.height() & ~1);
    // A side under 16 after rounding offers nothing extra, and a screen equal to a fixed size is
    // not listed twice.
    if (even.width() >= 16 && even.height() >= 16 && !sizes.contains(even))
        sizes.append(even);
    return sizes;
}

QString VideoExportCommands::askVideoName()
{
    // Only the last suffix is replaced, so "trip.v2.alb" suggests "trip.v2.mp4"; an album without
    // a file name suggests ".mp4".
    const QString suggested = QFileInfo(m_ctx.album.fileName()).completeBaseName() + u".mp4"_s;
    // The dialog opens again after a refused suffix or a "No" to replacing. Only a cancel or an
    // accepted name ends the loop.
    for (;;) {
        QString path = m_ctx.prompts.chooseSaveFile(
            u"MP4 Video (*.mp4)|*.mp4|Matroska Video (*.mkv)|*.mkv|WebM Video (*.webm)|*.webm|"_s,
            u".mp4"_s, suggested);
        if (path.isEmpty())
            return {};
        // A bare name such as "holiday" becomes "holiday.mp4". A suffix the renderer does not know
        // is refused just below.
        if (QFileInfo(path).suffix().isEmpty())
            path += u".mp4"_s;
        if (VideoRenderer::containerOf(path).isEmpty()) {
            m_ctx.confirm(u"A video file name ends in .mp4, .mkv or .webm:\n\n"_s + path,
                UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
            continue;
        }
        if (!QFileInfo::exists(path)
            || m_ctx.askYesNo(path + u"\n\nThis file already exists. Do you want to replace it?"_s))
            return path;
    }
}

void VideoExportCommands::exportToVideo()
{
    // Checked again on the command itself, as it can run when the album is playing or still being
    // opened.
    if (!available(m_ctx) || m_ctx.refusedWhileOpening())
        return;
    if (!showsSomething(m_ctx.album)) {
        m_ctx.confirm(text(NothingToShow), UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
        return;
    }
    const QString path = askVideoName();
    if (path.isEmpty())
        return;
    // The fixed sizes and the last saved format are offered. The choice is saved before rendering,
    // so the next export starts from it even when this one fails.
    const auto format = m_ctx.prompts.chooseVideoFormat(
        {offeredSizes(EditorSettings::playerScreen()), EditorSettings::readVideoFormat()});
    if (!format)
        return;
    EditorSettings::writeVideoFormat(*format);
    exportVideo(path, *format);
}

bool VideoExportCommands::exportVideo(const QString &path, const VideoFormat &format)
{
    RenderJob job{{}, format, path};
    // Building the schedule measures each medium's length, which can take a while, so the cursor
    // shows busy around it.
    m_ctx.state.busyCursor(true);
    job.schedule = SlideshowSchedule::of(m_ctx.album, &VideoRenderer::lengthOf);
    m_ctx.state.busyCursor(false);
    const SlideshowSchedule &schedule = job.schedule;
    // The object check can pass when every file is missing or unplayable, so the schedule itself
    // is checked too.
    if (schedule.pictures.isEmpty() && schedule.videos.isEmpty() && schedule.sounds.isEmpty()) {
        m_ctx.confirm(text(NothingToShow), UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
        return false;
    }
    // This warning only informs; the render goes on without those files.
    if (const QStringList missing = leftOut(m_ctx.album, schedule); !missing.isEmpty()) {
        m_ctx.confirm(u"These media files cannot be found or played and are left out of the "
                      u"video:\n"_s
                + listed(missing),
            UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
    }
    const VideoRenderer::Outcome outcome = m_ctx.prompts.runRender(job);
    switch (outcome.result) {
    case VideoRenderer::Result::Done:
        m_ctx.confirm(u"The video was written:\n\n"_s + path, UserPrompts::Buttons::Ok,
            UserPrompts::Icon::Information);
        return true;
    case VideoRenderer::Result::Cancelled:
        return false;
    // A failure leaves the switch and reaches the error message below, which carries the
    // renderer's reason.
    case VideoRenderer::Result::Failed:
        break;
    }
    m_ctx.confirm(u"The video could not be written.\n\n"_s + outcome.error,
        UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
    return false;
}
