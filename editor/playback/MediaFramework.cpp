/*
 * Loads the media plug-in from the program's folder once, resolves its entry function and keeps
 * the framework it returns for the rest of the process.
 */
#include "playback/MediaFramework.h"

#include "core/Logging.h"

#include <QCoreApplication>
#include <QLibrary>

MediaFramework *MediaFramework::instance()
{
    // The static is set up once, so a failure is logged once and every later call returns null.
    static MediaFramework *const framework = []() -> MediaFramework * {
        // Stays loaded: QLibrary unloads only when asked.
        QLibrary library(
            QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUILLAN_MEDIA_PLUGIN));
        auto *entry = library.load()
            ? reinterpret_cast<MediaFrameworkEntry *>(library.resolve(MediaFrameworkEntryName))
            : nullptr;
        if (!entry) {
            qCWarning(lcPlayback) << "cannot load the media framework:" << library.errorString();
            return nullptr;
        }
        return entry();
    }();
    return framework;
}
