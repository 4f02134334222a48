/*
 * Plans and carries out deleting albums from a player, together with the media they reference when
 * asked. A path counts only when it resolves, links followed, to a place below the player root;
 * other paths go to `refused` instead of `files`. remove checks this again just before deleting.
 */
#include "export/PlayerDeletion.h"

#include "export/ReferencedMedia.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

bool PlayerDeletion::inside(const QString &path, const QString &playerRoot)
{
    const QString root = QFileInfo(playerRoot).canonicalFilePath();
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a missing path is never
    // inside.
    if (root.isEmpty() || resolved.isEmpty())
        return false;
    // The "/" case keeps a root of "/" from becoming the prefix "//".
    return resolved.startsWith(root == u"/" ? root : root + u'/');
}

PlayerDeletion PlayerDeletion::plan(
    const QStringList &albums, bool deleteImages, bool deleteAudio, const QString &playerRoot)
{
    PlayerDeletion deletion;
    const auto add = [&](const QString &path) {
        if (!QFileInfo::exists(path))
            return;
        (inside(path, playerRoot) ? deletion.files : deletion.refused).append(path);
    };
    for (const QString &album : albums) {
        if (deleteImages || deleteAudio) {
            for (const QString &media : ReferencedMedia::of(album, playerRoot)) {
                // Only .JPG, case ignored, counts as a picture; every other referenced file
                // follows deleteAudio.
                const bool picture = media.endsWith(u".JPG"_s, Qt::CaseInsensitive);
                if (picture ? deleteImages : deleteAudio)
                    add(media);
            }
        }
        // The album is added after its media, and it is added even when neither flag is set.
        add(album);
    }
    return deletion;
}

bool PlayerDeletion::remove(const QString &path, const QString &playerRoot)
{
    return inside(path, playerRoot) && QFile::remove(path);
}
