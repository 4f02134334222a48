/*
 * Implements the probe command. Each named file is first checked to be a regular file. It is then
 * probed for its kind, length text and stream description, and classified by its extension. The
 * results are printed as one line per file, or gathered into one JSON array that is printed after
 * the loop. A file that fails the check is reported on standard error and skipped while the rest
 * are still probed.
 */
#include "ProbeCommand.h"

#include "ConsolePrompts.h"
#include "album/MediaClass.h"
#include "core/Duration.h"
#include "media/MediaProbe.h"

#include <cstdio>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

int runProbeCommand(const QStringList &arguments)
{
    QStringList files = arguments;
    // removeAll strips every "--json" wherever it stands, so the flag may come before, between or
    // after the files; a count above zero turns JSON output on.
    const bool json = files.removeAll(u"--json"_s) > 0;
    if (files.isEmpty()) {
        printText(stderr, u"usage: quillan-tool probe [--json] FILE...\n"_s);
        return 2;
    }
    int exitCode = 0;
    QJsonArray results;
    for (const QString &file : std::as_const(files)) {
        if (const QString why = notARegularFile(file); !why.isEmpty()) {
            printText(stderr, u"quillan-tool: "_s + why + u'\n');
            // A rejected file only sets the exit status to 1; it leaves no entry in the JSON
            // array.
            exitCode = 1;
            continue;
        }
        const MediaProbeResult probe = ProbeMedia(file);
        // The class is the enum's integer value, kept as text here and turned back into a number
        // for the JSON field.
        const QString mediaClass = QString::number(int(ClassifyExtension(file)));
        const QString duration = FormatDuration(probe.lengthText);
        if (json) {
            results.append(QJsonObject{{u"file"_s, file}, {u"class"_s, mediaClass.toInt()},
                {u"lengthText"_s, probe.lengthText}, {u"duration"_s, duration},
                {u"probeKind"_s, probe.probeKind}, {u"description"_s, probe.description}});
            continue;
        }
        // "name: kind, duration, details of each stream".
        QStringList parts{probe.probeKind.isEmpty() ? u"unknown"_s : probe.probeKind, duration};
        // Streams are separated by "-: ", and a piece that still starts with ": " loses it, so
        // "a-: : b" yields the details "a" and "b".
        for (const QString &stream : probe.description.split(u"-: "_s, Qt::SkipEmptyParts)) {
            QString detail = stream;
            if (detail.startsWith(u": "_s))
                detail.remove(0, 2);
            parts.append(detail);
        }
        printText(stdout, file + u": "_s + parts.join(u", "_s) + u'\n');
    }
    // In JSON mode no per-file lines were printed, so this array is the whole standard output.
    if (json)
        printText(
            stdout, QString::fromUtf8(QJsonDocument(results).toJson(QJsonDocument::Indented)));
    return exitCode;
}
