/*
 * Turns the connector's status into the players a dialog offers, or into the message shown
 * instead, and checks album names against the player's file system. The first player takes the
 * drive named in the status. The second and third get drives guessed from the sorted USB mounts,
 * starting after the last drive found.
 */
#include "devices/DeviceChoice.h"

#include "core/Texts.h"

using namespace Qt::Literals::StringLiterals;

QString DeviceChoice::Entry::caption() const
{
    return name + u" ("_s + drive + u')';
}

QString DeviceChoice::Entry::root() const
{
    // A player without a drive gets an empty root rather than "/", so commands never work below
    // the file system root.
    return drive.isEmpty() ? QString() : drive + u'/';
}

namespace {

// Codes 2 and 5 share one text. Code 0 and any unknown code give empty text, which fromStatus
// takes to mean there is no problem.
QString statusMessage(int code)
{
    switch (code) {
    case 1:
        return QString::fromUtf16(Texts::DeviceManagerMissing);
    case 2:
    case 5:
        return QString::fromUtf16(Texts::DeviceNotConnected);
    case 3:
        return QString::fromUtf16(Texts::DeviceInUse);
    case 4:
        return QString::fromUtf16(Texts::MediaPlayerRunning);
    default:
        return {};
    }
}

// The first USB mount after `current` in sorted order, or, searching
// downward, the last one before it; empty when there is none.
QString guessDrive(const QStringList &mounts, const QString &current, bool upward)
{
    if (upward) {
        for (const QString &mount : mounts) {
            if (mount > current)
                return mount;
        }
        return {};
    }
    for (auto it = mounts.crbegin(); it != mounts.crend(); ++it) {
        if (*it < current)
            return *it;
    }
    return {};
}

} // namespace

DeviceChoice DeviceChoice::fromStatus(
    const DeviceStatusFile &status, const QStringList &removableMounts)
{
    DeviceChoice choice;
    choice.message = statusMessage(status.processCount);
    if (!choice.message.isEmpty())
        return choice;
    if (status.deviceCount < 1) {
        choice.message = statusMessage(2);
        return choice;
    }
    const auto nameOf
        = [&status](int k) { return k <= status.names.size() ? status.names[k - 1] : QString(); };
    choice.entries.push_back({nameOf(1), status.firstDrive});
    QString current = status.firstDrive;
    QString previousName;
    bool upwardFailed = false;
    // At most three players. The search goes upward until it first fails and downward from then
    // on. With mounts /a, /b, /c and first drive /a, the players get /b and /c. With first drive
    // /c, the upward search finds nothing, so they get /b and then /a.
    for (int k = 2; k <= std::min(status.deviceCount, 3); ++k) {
        const QString name = nameOf(k);
        // previousName starts out empty, so an empty second name is skipped as well; a repeated
        // name counts as the same player.
        if (name == previousName)
            continue;
        QString drive;
        if (!upwardFailed) {
            drive = guessDrive(removableMounts, current, true);
            upwardFailed = drive.isEmpty();
        }
        if (upwardFailed)
            drive = guessDrive(removableMounts, current, false);
        choice.entries.push_back({name, drive});
        previousName = name;
        // A player left without a drive does not move the point the next search starts from.
        if (!drive.isEmpty())
            current = drive;
    }
    return choice;
}

std::optional<QString> DeviceChoice::albumNameRefusal(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QString::fromUtf16(Texts::EmptyAlbumName);
    // The whole name is tested, the slash included: on the player any of
    // these would make a path or a name its file system refuses.
    static const QString forbidden = u"\\/:*?<>|"_s;
    // The check goes character by character. A name that is only spaces was already answered with
    // the empty-name text above.
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); }))
        return QString::fromUtf16(Texts::ForbiddenCharacters);
    return std::nullopt;
}
