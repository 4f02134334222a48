/*
 * Rebuilds paths one component at a time, reusing a name's existing case when the exact spelling
 * is missing.
 */
#include "core/PathSpelling.h"

#include <QDir>
#include <QFileInfo>

namespace PathSpelling {

QStringList entriesOf(const QString &folder)
{
    // The list is empty when the folder cannot be read or does not exist.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList spellingsOf(const QStringList &entries, const QString &name)
{
    QStringList found;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            found.append(entry);
    }
    return found;
}

QString existing(const QString &root, const QString &relative)
{
    // Empty components of `relative` are dropped, so "a//b" walks "a" then "b".
    QString path = QDir::cleanPath(root);
    for (const QString &part : relative.split(u'/', Qt::SkipEmptyParts)) {
        QString spelt = part;
        // A folder is listed only when the exact spelling is missing. Once a folder is missing,
        // later parts stay as given.
        if (!QFileInfo::exists(path + u'/' + part)) {
            const QStringList matches = spellingsOf(entriesOf(path), part);
            if (!matches.isEmpty())
                spelt = matches.first();
        }
        path += u'/' + spelt;
    }
    return path;
}

} // namespace PathSpelling
