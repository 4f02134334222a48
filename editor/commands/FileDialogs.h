#pragma once

#include "render/VideoEncoder.h"

#include <optional>

#include <QList>
#include <QSize>
#include <QStringList>

// The video choices dialog: the sizes offered (the player's screen last)
// and the choices it opens with.
struct VideoFormatRequest
{
    QList<QSize> sizes;
    VideoFormat current;
};

// The dialogs that choose files and what to make of them.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // The shared open dialog with a "description|patterns|" filter; the
    // chosen files in the dialog's order, empty when cancelled.
    virtual QStringList chooseOpenFiles(const QString &filter, bool multiple, const QString &title)
        = 0;
    // The save dialog; the name the user confirmed, empty when cancelled. The
    // commands check the name and ask again while they refuse it, which is
    // the dialog staying open.
    virtual QString chooseSaveFile(
        const QString &filter, const QString &defaultSuffix, const QString &suggestedName)
        = 0;
    // A folder dialog; the folder chosen, empty when cancelled.
    virtual QString chooseFolder(const QString &title) = 0;
    // The album type dialog: the choice clicked last (0 image, 1 music,
    // 2 PPL), or -1 for Cancel.
    virtual int chooseAlbumType() = 0;
    // The size, rate and quality of a video; nothing for Cancel.
    virtual std::optional<VideoFormat> chooseVideoFormat(const VideoFormatRequest &request) = 0;
};
