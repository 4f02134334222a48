/*
 * Names this machine and this machine's processes, for telling abandoned leftover files from ones
 * still being written.
 */
#include "core/ProcessIdentity.h"

#include <QRegularExpression>
#include <QSysInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#endif

namespace ProcessIdentity {

QString hostName()
{
    // Every character outside letters, digits and dots becomes an underscore: "my-pc" gives
    // "my_pc".
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9.]"));
    return QSysInfo::machineHostName().replace(unsafe, QStringLiteral("_"));
}

bool runs(qint64 pid)
{
    if (pid <= 0)
        return false;
#if defined(Q_OS_UNIX)
    // Signal 0 only probes. Any error other than "no such process", such as a denied permission,
    // counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
#else
    return true;
#endif
}

} // namespace ProcessIdentity
