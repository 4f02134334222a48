/*
 * Implements the render command. Option pairs are pulled out of the arguments, and exactly one
 * argument, the album, must remain. Size, frame rate and quality are checked against fixed bounds
 * and copied into a VideoFormat whose other fields keep their defaults. The album is then read
 * into an AlbumDocument that uses echoing console prompts, and exported through
 * VideoExportCommands with a fresh EditorState. Usage errors exit with 2, and an unreadable input
 * or a failed export exits with 1.
 */
#include "RenderCommand.h"

#include "ConsolePrompts.h"
#include "album/AlbumDocument.h"
#include "commands/EditorState.h"
#include "commands/VideoExportCommands.h"
#include "core/Texts.h"
#include "formats/AlbumFiles.h"
#include "render/VideoRenderer.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char16_t Usage[]
    = u"usage: quillan-tool render ALBUM -o OUT.mp4 [--size WxH] [--fps N] [--crf N]";

// Prefixes the message, prints it on standard error and passes the code through, so callers can
// return fail(...) in one step.
int fail(const QString &message, int code)
{
    printText(stderr, u"quillan-tool: "_s + message + u'\n');
    return code;
}

// A whole number within the bounds; nothing otherwise.
std::optional<int> number(const QString &text, int low, int high)
{
    // Non-numeric or empty text leaves ok false, so an unmatched --size capture fails here too.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high ? std::optional(value) : std::nullopt;
}

} // namespace

int runRenderCommand(const QStringList &arguments)
{
    QStringList args = arguments;
    QHash<QString, QString> options;
    // indexOf finds only the first occurrence, so a repeated option such as "-o a -o b ALBUM"
    // leaves "-o b" behind and fails the one-argument check below.
    for (const QString &option : {u"-o"_s, u"--size"_s, u"--fps"_s, u"--crf"_s}) {
        const qsizetype at = args.indexOf(option);
        if (at < 0)
            continue;
        // An option given as the last argument has no value, which is a usage error.
        if (at + 1 >= args.size())
            return fail(QString::fromUtf16(Usage), 2);
        options[option] = args.at(at + 1);
        args.remove(at, 2);
    }
    const QString out = options.value(u"-o"_s);
    // A leftover that starts with '-' is an unknown option, not an album.
    if (args.size() != 1 || out.isEmpty() || args.first().startsWith(u'-'))
        return fail(QString::fromUtf16(Usage), 2);
    if (VideoRenderer::containerOf(out).isEmpty())
        return fail(out + u": a video file name ends in .mp4, .mkv or .webm"_s, 2);

    VideoFormat format;
    if (options.contains(u"--size"_s)) {
        const auto match
            = QRegularExpression(u"^(\\d+)x(\\d+)$"_s).match(options.value(u"--size"_s));
        // For "1280x720" the width 1280 lies within 16..7680 and the height 720 within 16..4320,
        // and both are even, so the size is taken; "1281x720" fails the evenness test.
        const auto width = number(match.captured(1), 16, 7680);
        const auto height = number(match.captured(2), 16, 4320);
        if (!match.hasMatch() || !width || !height || *width % 2 || *height % 2)
            return fail(u"--size takes an even WIDTHxHEIGHT, for example 1280x720"_s, 2);
        format.size = QSize(*width, *height);
    }
    if (options.contains(u"--fps"_s)) {
        const auto fps = number(options.value(u"--fps"_s), 1, 60);
        if (!fps)
            return fail(u"--fps takes a frame rate from 1 to 60"_s, 2);
        format.fps = *fps;
    }
    if (options.contains(u"--crf"_s)) {
        const auto crf = number(options.value(u"--crf"_s), 0, 51);
        if (!crf)
            return fail(u"--crf takes a quality from 0 (best) to 51"_s, 2);
        format.crf = *crf;
    }

    const QString &in = args.first();
    // The type comes from the path alone and is checked before the file itself, so a wrong
    // extension is reported even when the file is missing.
    const auto type = AlbumFiles::typeOfPath(in);
    if (!type)
        return fail(u"not an album file (.pvm, .mum or .ppl): "_s + in, 1);
    if (const QString why = notARegularFile(in); !why.isEmpty())
        return fail(why, 1);
    // Echo is on, so messages raised while reading or exporting reach standard error.
    ConsolePrompts prompts(true);
    AlbumDocument album(prompts);
    album.setAlbumType(*type);
    // A failed read returns 1 without printing a message of its own here.
    if (!AlbumFiles::read(album, in, {}))
        return 1;
    EditorState state;
    VideoExportCommands video({album, prompts, state});
    // Exit 0 only when exportVideo reports success.
    return video.exportVideo(out, format) ? 0 : 1;
}
