#pragma once

#include "devices/DeviceChoice.h"
#include "export/CopyEngine.h"

#include <functional>
#include <optional>
#include <vector>

#include <QStringList>

// The device selection dialog: the players to choose from and, when
// exporting, the album name row.
struct DeviceAnswer
{
    int entry = 0;
    QString albumName;
};
struct DeviceRequest
{
    QString banner;
    bool albumNameRow = false;
    QString albumName;
    std::vector<DeviceChoice::Entry> entries;
    int selected = 0;
    // Asked on OK: false refuses the answer (the reason has been shown) and
    // the dialog stays open for another.
    std::function<bool(const DeviceAnswer &)> accepts;
};

// The player file chooser over one folder of the player.
struct PlayerFilesRequest
{
    enum class Mode { Delete, Open, Music };
    Mode mode = Mode::Open;
    QString caption;
    QString folder;
    // Name patterns, matched ignoring case like the player's file system.
    QStringList masks;
    // Delete mode: called with the chosen files and the two check boxes,
    // after which the chooser lists the folder again.
    std::function<void(const QStringList &files, bool images, bool audio)> deleteFiles;
};

// The dialogs of players and of exports onto them or to folders.
class DeviceDialogs
{
public:
    virtual ~DeviceDialogs() = default;

    // OK with a player chosen and the album name as typed; nothing for
    // Cancel. The commands check the name and ask again while they refuse it.
    virtual std::optional<DeviceAnswer> chooseDevice(const DeviceRequest &request) = 0;
    // The chosen files (open and music modes), empty for Close.
    virtual QStringList choosePlayerFiles(const PlayerFilesRequest &request) = 0;
    // The overwrite dialog before a copy replaces `target`.
    virtual Overwrite askOverwrite(const QString &target) = 0;
};
