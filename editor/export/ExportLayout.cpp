/*
 * Works out where an export goes below a root. A disk export of an album that is not PPL uses four
 * top-level folders, with the album file in PlayList. Every other case puts the folders and the
 * album file below System and copies below System.
 */
#include "export/ExportLayout.h"

#include "core/PathSpelling.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

ExportLayout ExportLayout::of(
    Target target, AlbumType type, const QString &root, const QString &albumFileName)
{
    ExportLayout layout;
    // The root is cleaned here, while below() passes it on exactly as it was given.
    layout.root = QDir::cleanPath(root);
    const auto below
        = [&root](const QString &relative) { return PathSpelling::existing(root, relative); };
    if (target == Target::Disk && type != AlbumType::Ppl) {
        for (const QString &folder : {u"Music"_s, u"Photos"_s, u"Movie"_s, u"PlayList"_s})
            layout.folders.append(below(folder));
        layout.albumFile = below(u"PlayList/"_s + albumFileName);
        layout.copyRoot = QDir::cleanPath(root);
        return layout;
    }
    for (const QString &folder : {u"Music"_s, u"Photos"_s, u"PhotoList"_s, u"Movie"_s})
        layout.folders.append(below(u"System/"_s + folder));
    layout.albumFile = below(u"System/PhotoList/"_s + albumFileName);
    layout.copyRoot = below(u"System"_s);
    return layout;
}
