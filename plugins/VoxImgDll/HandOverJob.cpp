/*
 * parse accepts text like "D:/SYSTEM/PHOTOS/..|Player:COPY|a.jpg||b.jpg". That example gives root
 * "D:/", player "Player" and photos a.jpg and b.jpg, with empty fields skipped. The folder tail is
 * matched ignoring case, the copy tail exactly. Any mismatch, or a root that does not exist,
 * returns a default job.
 */
#include "HandOverJob.h"

#include "core/PathSpelling.h"

#include <QDir>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

HandOverJob HandOverJob::parse(const QString &text)
{
    HandOverJob job;
    const QStringList fields = text.split(u'|');
    static const QString folderTail = u"SYSTEM/PHOTOS/.."_s;
    static const QString copyTail = u":COPY"_s;
    if (fields.size() < 2 || !fields[0].endsWith(folderTail, Qt::CaseInsensitive)
        || !fields[1].endsWith(copyTail))
        return job;
    QString root = fields[0].chopped(folderTail.size());
    if (root.isEmpty() || !QDir(root).exists())
        return job;
    job.photoFolder = PathSpelling::existing(root, u"System/Photos"_s);
    job.playerName = fields[1].chopped(copyTail.size());
    for (qsizetype i = 2; i < fields.size(); ++i) {
        if (!fields[i].isEmpty())
            job.photos.append(fields[i]);
    }
    return job;
}

QSize HandOverJob::screenSize(const QString &settingsKey)
{
    // The key is split on backslashes. Parts 1 and 2 name the organization and application of a
    // per-user INI file; for example "Software\Org\App" gives Org and App.
    const QStringList parts = settingsKey.split(u'\\', Qt::SkipEmptyParts);
    QSize size(320, 240);
    if (parts.size() < 3)
        return size;
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, parts[1], parts[2]);
    const int width = settings.value(u"PlayerScreenWidth"_s, 320).toInt();
    const int height = settings.value(u"PlayerScreenHeight"_s, 240).toInt();
    // Missing values give the 320x240 default. Values outside 1..8192 are ignored, and then the
    // default is kept.
    if (width > 0 && height > 0 && width <= 8192 && height <= 8192)
        size = QSize(width, height);
    return size;
}
