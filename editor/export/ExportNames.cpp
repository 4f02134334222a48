/*
 * Gives each exported media file a name that is unique within its export folder, with case
 * ignored, before anything is copied. assign walks the export list up to the thumbnail marker and
 * keeps the lower-cased names already taken in each folder. A clash gets "_2", "_3" and so on, and
 * only the entries whose name changed come back, keyed by their source path.
 */
#include "export/ExportNames.h"

#include "album/MediaClass.h"
#include "core/Logging.h"
#include "export/ExportFileList.h"
#include "formats/ExportPaths.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// The number goes before the last dot, so "a.b.jpg" with 3 gives "a.b_3.jpg". A dot at position 0
// counts as no extension, so ".jpg" gives ".jpg_3".
QString numbered(const QString &name, int n)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    return stem + u'_' + QString::number(n) + extension;
}

} // namespace

namespace ExportNames {

QHash<QString, QString> assign(const QStringList &exportList)
{
    QHash<QString, QString> renamed;
    // Per folder: the names taken (in lower case) and the files named.
    QHash<ExportFolder, QSet<QString>> taken;
    QSet<QString> named;
    for (const QString &entry : exportList) {
        if (entry == QStringView(ExportFileList::Marker))
            break;
        const ExportFolder folder = exportFolderOf(entry);
        // Entries in no export folder are skipped, and a source listed twice keeps the name it got
        // the first time.
        if (entry.isEmpty() || folder == ExportFolder::None || named.contains(entry))
            continue;
        named.insert(entry);
        QSet<QString> &names = taken[folder];
        QString name = fileNameOf(entry);
        // Each try starts again from the original name, so the second clash gives "x_3.jpg", never
        // "x_2_3.jpg".
        for (int n = 2; names.contains(name.toLower()); ++n)
            name = numbered(fileNameOf(entry), n);
        names.insert(name.toLower());
        if (name != fileNameOf(entry)) {
            qCDebug(lcExport) << "same name in one folder:" << entry << "is exported as" << name;
            renamed.insert(entry, name);
        }
    }
    return renamed;
}

} // namespace ExportNames
