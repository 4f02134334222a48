/*
 * Hands the exported JPEG photos to an external resizing library, which puts them on the player.
 * split builds the job string the library reads and keeps every entry it does not take. run loads
 * the library from the program folder, calls its ResizeImages once with that job, and unloads it
 * again.
 */
#include "export/PhotoHandOver.h"

#include "VoxImgDll.h"

#include <QLibrary>

using namespace Qt::Literals::StringLiterals;

namespace PhotoHandOver {

Split split(const QStringList &exportList, const QString &playerRoot, const QString &playerName,
    const QHash<QString, QString> &handedAs)
{
    Split result;
    // The job starts with the player's photos folder and the player name, and each photo then adds
    // "|" and its path, or the name given in handedAs.
    result.job = playerRoot + u"SYSTEM/PHOTOS/..|"_s + playerName + u":COPY"_s;
    const QString onPlayer = playerRoot + u"System/"_s;
    // The list is walked backwards, so `rest` keeps the list's order by prepending, while `photos`
    // and the job list the photos last first.
    for (qsizetype i = exportList.size() - 1; i >= 0; --i) {
        const QString &entry = exportList[i];
        // Entries holding '|' stay in `rest`, since '|' separates the job's fields.
        if (!entry.endsWith(u".jpg"_s, Qt::CaseInsensitive) || entry.contains(u'|')) {
            result.rest.prepend(entry);
            continue;
        }
        // The player's file system ignores case, and so does this test. A
        // photo listed twice is handed over once.
        if (entry.startsWith(onPlayer, Qt::CaseInsensitive) || result.photos.contains(entry))
            continue;
        result.photos.append(entry);
        result.job += u'|' + handedAs.value(entry, entry);
    }
    return result;
}

QString libraryPath(const QString &programFolder)
{
    return programFolder + u"DLL/VoxImgDll.so"_s;
}

Result run(const QString &job, const QString &programFolder, quintptr window)
{
    QLibrary library(libraryPath(programFolder));
    const auto resize
        = reinterpret_cast<decltype(&::ResizeImages)>(library.resolve("ResizeImages"));
    // A library that cannot be loaded, or that lacks the symbol, gives LibraryMissing. Otherwise a
    // nonzero return gives Done.
    if (!resize)
        return Result::LibraryMissing;
    const QByteArray folder = programFolder.toUtf8();
    const QByteArray help = u"mk:@MSITStore:"_s.toUtf8() + folder
        + "Help\\Lumaguide.chm::/DGinung/EtcGiNung/KuGiByunHan.htm";
    const bool done = resize(job.toUtf8().constData(), folder.constData(),
                          "SoftWare\\Harlowe\\Quillwright", help.constData(), window, 437)
        != 0;
    library.unload();
    return done ? Result::Done : Result::Failed;
}

} // namespace PhotoHandOver
