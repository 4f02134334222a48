/*
 * Returns the variable's value when it is an absolute path; an empty or relative value falls back
 * below the home folder.
 */
#include "core/XdgFolder.h"

#include <QDir>

QString xdgFolder(const char *variable, const char *fallbackBelowHome)
{
    const QString folder = qEnvironmentVariable(variable);
    if (!folder.isEmpty() && !QDir::isRelativePath(folder))
        return folder;
    return QDir::homePath() + QString::fromLatin1(fallbackBelowHome);
}
