#pragma once

#include <QLoggingCategory>

// One category per room, so that a user can turn on, say,
// QT_LOGGING_RULES="quillan.export.debug=true" and see what was skipped and
// why. Warnings are on by default.

// What the probes, decoders and thumbnails could not read.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
// What the document refused to take.
Q_DECLARE_LOGGING_CATEGORY(lcAlbum)
// What the readers skipped.
Q_DECLARE_LOGGING_CATEGORY(lcFormats)
// What the media graphs could not play.
Q_DECLARE_LOGGING_CATEGORY(lcPlayback)
// What the connector, the status file and the mounts gave or refused.
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
// What an export left out, renamed or could not write.
Q_DECLARE_LOGGING_CATEGORY(lcExport)
// What a video render skipped or could not encode.
Q_DECLARE_LOGGING_CATEGORY(lcRender)
// Recovery copies that could not be written.
Q_DECLARE_LOGGING_CATEGORY(lcAutoSave)
// What the window could not show or load.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
