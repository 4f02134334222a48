/*
 * Lists the mount points whose block device sits on USB, using a mountinfo file and a sysfs tree.
 * The third field of each mountinfo line is the device's major:minor and the fifth is its escaped
 * mount point. Only the first line for each device counts. Its sysfs device folder is resolved,
 * then climbed until a folder with both USB ids turns up.
 */
#include "devices/RemovableMounts.h"

#include "core/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// mountinfo writes blanks and backslashes in paths as octal escapes.
QString unescaped(const QByteArray &field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool ok = false;
        // A backslash needs three more bytes, so "\040" becomes a blank; a backslash without three
        // octal digits after it is kept as it is.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += char(value);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QString::fromUtf8(out);
}

bool onUsb(const QString &sysfsRoot, const QString &majorMinor)
{
    // Canonical paths resolve the dev/block link into the device tree; a missing root or device
    // gives empty text and false.
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    QString dir = QFileInfo(sysfsRoot + u"/dev/block/"_s + majorMinor).canonicalFilePath();
    if (root.isEmpty() || dir.isEmpty())
        return false;
    // Climbs one parent at a time while strictly below the root, so the root itself is never
    // tested and the loop always ends.
    for (; dir.startsWith(root + u'/'); dir = QFileInfo(dir).path()) {
        if (QFileInfo::exists(dir + u"/idVendor"_s) && QFileInfo::exists(dir + u"/idProduct"_s))
            return true;
    }
    return false;
}

QString environment(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

} // namespace

namespace RemovableMounts {

QStringList list()
{
    return list(environment("TETHERA_MOUNTINFO", u"/proc/self/mountinfo"_s),
        environment("TETHERA_SYSFS_ROOT", u"/sys"_s));
}

QStringList list(const QString &mountInfoPath, const QString &sysfsRoot)
{
    QFile file(mountInfoPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDevices) << "no removable drives: cannot read" << mountInfoPath << "-"
                             << file.errorString();
        return {};
    }
    QStringList mounts;
    QSet<QByteArray> seen;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Short lines, such as the empty one after the last line end, are skipped; a device
        // mounted in several places keeps only its first mount point.
        if (fields.size() < 5 || seen.contains(fields[2]))
            continue;
        seen.insert(fields[2]);
        if (onUsb(sysfsRoot, QString::fromLatin1(fields[2])))
            mounts.append(unescaped(fields[4]));
        else
            qCDebug(lcDevices) << "not on USB, skipped:" << unescaped(fields[4]);
    }
    // Sorted, because the drive guessing in DeviceChoice depends on this order.
    mounts.sort();
    return mounts;
}

} // namespace RemovableMounts
