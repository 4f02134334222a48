/*
 * Finds and reads the small key=value file the connector leaves for the editor. read accepts only
 * a regular file of at most 64 KiB. parse splits it into section/key pairs with its own reader, so
 * values keep any characters, and then takes the two counts, three names and the first drive.
 * Missing keys come out as 0 or empty, and names always holds three entries after parse.
 */
#include "devices/DeviceStatusFile.h"

#include "core/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

QString environment(const char *name)
{
    return qEnvironmentVariable(name);
}

// The connector writes a few short lines; anything larger is not its file.
constexpr qint64 MaximumSize = 64 * 1024;

// "[Section]" lines and "key=value" lines, the value running to the end of
// the line whatever it holds: a mount point may hold ";", "," or quotes,
// which an INI reader takes for a comment, a list or quoting.
QHash<QString, QString> entriesOf(const QByteArray &bytes)
{
    QHash<QString, QString> entries;
    QString section;
    // A trailing CR is dropped so that files with CR LF line ends give the same keys.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Keys that come before any section header get an empty section, such as "/ProcessCount",
        // and so are never looked up.
        if (line.startsWith('[') && line.endsWith(']')) {
            section = QString::fromUtf8(line.mid(1, line.size() - 2));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // A line with no '=', or one that starts with it, is skipped; a key seen twice keeps its
        // last value, because insert replaces.
        if (equals <= 0)
            continue;
        entries.insert(section + u'/' + QString::fromUtf8(line.left(equals)),
            QFile::decodeName(line.mid(equals + 1)));
    }
    return entries;
}

} // namespace

QString DeviceStatusFile::folder()
{
    // The first variable that is not empty wins; an empty variable counts as unset.
    if (const QString dir = environment("QUILLAN_STATUS_DIR"); !dir.isEmpty())
        return dir;
    if (const QString runtime = environment("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        return runtime + u"/quillan"_s;
    if (const QString cache = environment("XDG_CACHE_HOME"); !cache.isEmpty())
        return cache + u"/quillan"_s;
    const QString home = environment("HOME");
    // With no HOME either, this gives /tmp/.cache/quillan.
    return (home.isEmpty() ? u"/tmp"_s : home) + u"/.cache/quillan"_s;
}

QString DeviceStatusFile::path()
{
    return folder() + u"/orvocomm.dat"_s;
}

DeviceStatusFile DeviceStatusFile::read(const QString &path)
{
    DeviceStatusFile status;
    QFile file(path);
    // Anything but a regular file within the size limit is refused before it is opened, so a FIFO
    // or device never blocks the read.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > MaximumSize) {
        if (QFileInfo::exists(path))
            qCWarning(lcDevices) << "ignored" << path << "- not a regular file of at most"
                                 << MaximumSize << "bytes";
        return status;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDevices) << "cannot read" << path << "-" << file.errorString();
        return status;
    }
    // The read is capped in case the file grew after it was checked.
    return parse(file.read(MaximumSize));
}

DeviceStatusFile DeviceStatusFile::parse(const QByteArray &bytes)
{
    DeviceStatusFile status;
    const QHash<QString, QString> entries = entriesOf(bytes);
    // toInt gives 0 for a missing or non-numeric value, so "two" reads as 0 devices.
    status.processCount = entries.value(u"Default/ProcessCount"_s).toInt();
    status.deviceCount = entries.value(u"Default/DeviceCount"_s).toInt();
    for (int k = 1; k <= 3; ++k)
        status.names.append(entries.value(u"DeviceName/Device"_s + QString::number(k)));
    status.firstDrive = entries.value(u"DeviceDrive/Device1"_s);
    return status;
}
