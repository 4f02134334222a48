/*
 * Finds media that moved below a folder. Every file beneath the folder, hidden ones included, is
 * indexed by its lower-cased name. Each missing path is then matched to the same-named file whose
 * parent folders agree with it furthest upward, ignoring case. Missing paths with no file of that
 * name are left out of the result.
 */
#include "commands/MissingMedia.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

// Both slash kinds separate parts and empty parts are dropped, so "C:\a\\b.jpg" gives C:, a,
// b.jpg.
QStringList partsOf(const QString &path)
{
    QString slashed = path;
    slashed.replace(u'\\', u'/');
    return slashed.split(u'/', Qt::SkipEmptyParts);
}

// How many folders just above the file name two paths share, ignoring case.
int sharedFolders(const QStringList &a, const QStringList &b)
{
    int n = 0;
    // Walks upward from the folder above the file name. For [x,p,q,f.jpg] and [y,p,q,f.jpg], q and
    // p match, x and y do not, so the result is 2.
    while (n + 1 < a.size() && n + 1 < b.size()
        && a[a.size() - 2 - n].compare(b[b.size() - 2 - n], Qt::CaseInsensitive) == 0)
        ++n;
    return n;
}

} // namespace

namespace MissingMedia {

QHash<QString, QString> findBelow(const QStringList &missing, const QString &folder)
{
    QMultiHash<QString, QString> byName;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        byName.insert(QFileInfo(file).fileName().toLower(), file);
    }
    QHash<QString, QString> moved;
    for (const QString &path : missing) {
        const QStringList parts = partsOf(path);
        if (parts.isEmpty())
            continue;
        QString best;
        int bestShared = -1;
        const QString name = parts.last().toLower();
        // Visits every indexed file carrying this name; the multi-hash keeps them under equal
        // keys.
        for (auto it = byName.constFind(name); it != byName.constEnd() && it.key() == name; ++it) {
            const int shared = sharedFolders(parts, partsOf(*it));
            // bestShared starts at -1, so the first candidate wins even with no shared folder.
            // Ties go to the smaller path string, which keeps the choice independent of hash
            // order.
            if (shared > bestShared || (shared == bestShared && *it < best)) {
                best = *it;
                bestShared = shared;
            }
        }
        if (!best.isEmpty())
            moved.insert(path, best);
    }
    return moved;
}

} // namespace MissingMedia
