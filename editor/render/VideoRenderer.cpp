/*
 * Renders a slideshow schedule into a video file. The container is chosen from the file's suffix.
 * Hidden files left by ended renders of the same output are cleared, and a new hidden file is made
 * beside the target. The encoder fills that file, and a rename then puts it in place. The encode
 * loop walks the video frame by frame: it passes the encoder a new or repeated picture and exactly
 * the sound samples of that frame's time, then flushes. A cancel or any error removes the hidden
 * file.
 */
#include "render/VideoRenderer.h"

#include "core/Logging.h"
#include "core/ProcessIdentity.h"
#include "media/AudioReader.h"
#include "render/SlideshowFrames.h"
#include "render/SoundMixer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::Literals::StringLiterals;

// The suffix is compared lower-cased, so Movie.MP4 gives "mp4"; a name with no suffix gives an
// empty string.
QString VideoRenderer::containerOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"mp4" || suffix == u"m4v")
        return u"mp4"_s;
    if (suffix == u"mkv")
        return u"matroska"_s;
    if (suffix == u"webm")
        return u"webm"_s;
    return {};
}

qint64 VideoRenderer::frameCount(qint64 lengthMs, int fps)
{
    // Rounds to the nearest whole frame: 10000 ms at 25 fps gives (250000 + 500) / 1000 = 250, and
    // 1020 ms gives 26000 / 1000 = 26, since 25.5 frames round up.
    return (lengthMs * fps + 500) / 1000;
}

qint64 VideoRenderer::lengthOf(const QString &file)
{
    return AudioReader::lengthMs(file);
}

namespace {

// The frames and the sound, frame by frame, into the encoder.
QString encode(const SlideshowSchedule &schedule, const VideoFormat &format, VideoEncoder &encoder,
    const VideoRenderer::Progress &progress, const std::atomic_bool &cancel)
{
    SlideshowFrames frames(schedule, format.size);
    SoundMixer sound(schedule.sounds);
    std::vector<float> samples;
    const qint64 total = VideoRenderer::frameCount(schedule.lengthMs, format.fps);
    for (qint64 n = 0; n < total; ++n) {
        // A cancel returns no error and skips finish(); render() then sees the flag and deletes
        // the unfinished file.
        if (cancel.load(std::memory_order_relaxed))
            return {};
        // The frame's time in whole milliseconds, truncated: frame 3 at 25 fps is 120 ms. The
        // first frame always converts, because repeatPicture has no earlier picture to repeat.
        const bool changed = frames.advanceTo(n * 1000 / format.fps);
        QString error
            = changed || n == 0 ? encoder.addPicture(frames.canvas()) : encoder.repeatPicture();
        if (!error.isEmpty())
            return error;
        // The sound of this frame's time, to the sample.
        const qint64 from = n * AudioReader::Rate / format.fps;
        // Both ends of a frame's span come from the same formula, so the counts add up to the
        // samples of the whole length with no drift. For example, at 7 samples a second and 2 fps,
        // the frames get 3, 4, 3, 4.
        const int count = int((n + 1) * AudioReader::Rate / format.fps - from);
        samples.resize(size_t(count) * AudioReader::Channels);
        sound.mix(samples.data(), count);
        if (error = encoder.addSound(samples.data(), count); !error.isEmpty())
            return error;
        if (progress)
            progress(n + 1, total);
    }
    return encoder.finish();
}

// The hidden file a render writes before it is whole names the output
// (by a short hash of its name) and the process writing it, so a later
// render of the same output can tell one abandoned by a process that has
// gone (killed, the machine turned off) from one still being written.
QString hiddenPrefix(const QFileInfo &target)
{
    // The prefix holds the first eight hex digits of the SHA-1 of the file's name in the file
    // system's encoding, so only hidden files for this output name match it. render() appends the
    // process id and QTemporaryFile's random part.
    const QByteArray name = QFile::encodeName(target.fileName());
    return u".quillan-render-"_s
        + QString::fromLatin1(
            QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(8))
        + u'-';
}

void removeAbandoned(const QString &folder, const QString &prefix)
{
    const QStringList earlier
        = QDir(folder).entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : earlier) {
        bool isNumber = false;
        // The text between the prefix and the next '-' is the writer's process id; a name where
        // that is not a positive number is left alone.
        const qint64 pid = name.mid(prefix.size()).section(u'-', 0, 0).toLongLong(&isNumber);
        if (!isNumber || pid <= 0)
            continue;
        // Only files whose process no longer runs are removed, so a file a running process is
        // still writing is kept.
        if (!ProcessIdentity::runs(pid)) {
            qCDebug(lcRender) << "removing what an ended render left:" << name;
            QFile::remove(folder + u'/' + name);
        }
    }
}

} // namespace

VideoRenderer::Outcome VideoRenderer::render(const SlideshowSchedule &schedule,
    const VideoFormat &format, const QString &path, const Progress &progress,
    const std::atomic_bool &cancel)
{
    const QString container = containerOf(path);
    if (container.isEmpty())
        return {Result::Failed, u"%1: a video file ends in .mp4, .mkv or .webm"_s.arg(path)};
    const QFileInfo target(path);
    const QString prefix = hiddenPrefix(target);
    // Runs before this render's own hidden file exists, so that file can never be taken for an
    // abandoned one.
    removeAbandoned(target.absolutePath(), prefix);
    QTemporaryFile beside(target.absolutePath() + u'/' + prefix
        + QString::number(QCoreApplication::applicationPid()) + u"-XXXXXX."_s + target.suffix());
    // The file must outlive this object: the encoder reopens it by name, and this code renames or
    // removes it explicitly later.
    beside.setAutoRemove(false);
    if (!beside.open())
        return {Result::Failed, u"%1: %2"_s.arg(target.absolutePath(), beside.errorString())};
    const QString part = beside.fileName();
    // Only the name is kept; closing releases this handle before the encoder opens the same path.
    beside.close();

    QString error;
    {
        // Scoped so the encoder is destroyed before the file is removed or renamed below.
        VideoEncoder encoder;
        error = encoder.open(part, container, format);
        if (error.isEmpty())
            error = encode(schedule, format, encoder, progress, cancel);
    }
    // A cancel with no error gives Cancelled and no message; an error reported while a cancel was
    // pending still counts as a failure.
    if (cancel.load() && error.isEmpty()) {
        QFile::remove(part);
        return {Result::Cancelled, {}};
    }
    if (!error.isEmpty()) {
        QFile::remove(part);
        return {Result::Failed, u"%1: %2"_s.arg(path, error)};
    }
    // QTemporaryFile creates the file readable and writable by its owner only; this lets group and
    // others read the finished video, and the rename keeps the mode.
    QFile::setPermissions(
        part, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The hidden file sits in the target's folder, so std::rename moves it into place without
    // copying, replacing an existing target where the platform allows; on failure, errno's text is
    // the reason given.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData())
        != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(part);
        return {Result::Failed, u"%1: %2"_s.arg(path, why)};
    }
    return {Result::Done, {}};
}
