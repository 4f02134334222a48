/*
 * Turns the export list into copy jobs from source to target below the copy root. Entries before
 * the marker go to the media folder their extension picks, under the name ExportNames gave them.
 * Entries after the marker are thumbnails for System/Photos and keep their own names. A source and
 * target pair already planned makes no second job, and neither does a file that already sits at
 * its target.
 */
#include "export/ExportPlan.h"

#include "album/MediaClass.h"
#include "core/PathSpelling.h"
#include "export/ExportFileList.h"
#include "export/ExportLayout.h"
#include "formats/ExportPaths.h"

#include <QDir>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace ExportPlan {

std::vector<CopyJob> plan(
    const QStringList &exportList, const QString &copyRoot, const QHash<QString, QString> &renamed)
{
    std::vector<CopyJob> jobs;
    QSet<QString> planned;
    bool thumbnails = false;
    for (const QString &entry : exportList) {
        // Only the first marker switches to thumbnails.
        if (!thumbnails && entry == QStringView(ExportFileList::Marker)) {
            thumbnails = true;
            continue;
        }
        const QString folder
            = thumbnails ? u"System/Photos"_s : exportFolderName(exportFolderOf(entry));
        if (folder.isEmpty() || entry.isEmpty())
            continue;
        // Only the folders are matched to the disk's spelling: looking up
        // each new file would list its folder once per file.
        const QString name
            = thumbnails ? fileNameOf(entry) : renamed.value(entry, fileNameOf(entry));
        const QString target = PathSpelling::existing(copyRoot, folder) + u'/' + name;
        // The source and target joined by a line break form one key, so the same source may still
        // go to two different targets.
        const QString job = entry + u'\n' + target;
        if (planned.contains(job))
            continue;
        planned.insert(job);
        // The source's absolute path is compared with the target with case ignored, so a file
        // already at its place on the player is not copied onto itself.
        if (QDir::cleanPath(QFileInfo(entry).absoluteFilePath())
                .compare(target, Qt::CaseInsensitive)
            == 0)
            continue;
        jobs.push_back({entry, target});
    }
    return jobs;
}

} // namespace ExportPlan
