/*
 * Defines the logging categories the header declares, each named "quillan." plus its area, with
 * warnings and worse shown by default.
 */
#include "core/Logging.h"

Q_LOGGING_CATEGORY(lcMedia, "quillan.media", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAlbum, "quillan.album", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFormats, "quillan.formats", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlayback, "quillan.playback", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDevices, "quillan.devices", QtWarningMsg)
Q_LOGGING_CATEGORY(lcExport, "quillan.export", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRender, "quillan.render", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAutoSave, "quillan.autosave", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUi, "quillan.ui", QtWarningMsg)
