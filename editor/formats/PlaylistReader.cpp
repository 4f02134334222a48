/*
 * Rebuilds an album from a PPL playlist parsed with pugixml. ReadPlaylist loads and checks the
 * file and resets the background music. It then hands the BACKGROUND element and each FOREGROUND
 * element to a PlaylistReading, which resolves entry texts through a PathResolver, appends objects
 * and outline entries to the album, and collects the files it could not find. The missing list is
 * handed to the album and totals are refreshed only after every entry has been read, while
 * progress is reported after each one.
 */
#include "formats/PlaylistReader.h"

#include "album/AlbumDocument.h"
#include "album/MediaClass.h"
#include "core/Duration.h"
#include "core/Rounding.h"
#include "core/Texts.h"
#include "core/UserPrompts.h"
#include "formats/PathResolver.h"
#include "formats/ReadFailure.h"
#include "formats/ReaderObjects.h"
#include "formats/XmlWords.h"
#include "media/MediaProbe.h"
#include "media/StandardPictures.h"
#include "media/Thumbnails.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace XmlWords;

// Both resolver roots are the given root; an existing file wins, otherwise the joined full path is
// returned even though nothing is there.
QString ResolvePlayerPath(const QString &text, const QString &root)
{
    const PathResolver paths(root, root);
    return paths.existingFile(text).value_or(paths.fullPath(text));
}

namespace {

class PlaylistReading
{
public:
    PlaylistReading(AlbumDocument &album, const QString &base, const QString &layoutRoot,
        const QHash<QString, QString> &moved)
        : m_album(album)
        , m_paths(base, layoutRoot)
    {
        m_paths.setMoved(moved);
    }

    void readBackground(const pugi::xml_node &background);
    void readEntry(const pugi::xml_node &entry);
    const QStringList &missingFiles() const { return m_missing.list(); }

private:
    // The existing file an entry's text names, if any. Texts are UTF-8
    // throughout, so reading from a player needs no extra decoding step.
    std::optional<QString> file(const QString &text)
    {
        auto found = m_paths.existingFile(text);
        // An empty text is skipped without being counted as missing; MissingFiles keeps each path
        // once, so a file named twice is listed once.
        if (!found && !text.isEmpty())
            m_missing.add(m_paths.fullPath(text));
        return found;
    }
    QString nextText(const QString &name) const
    {
        // Entry texts read "N:name", where N is the next outline position, e.g. "4:beach.jpg" when
        // three entries exist; callers build it before appendObject runs, so the count is still
        // the old one.
        return QString::number(m_album.outline().entryCount() + 1) + u':' + fileNameOf(name);
    }
    void readPhoto(const pugi::xml_node &entry);
    void readPhotoWithSound(const pugi::xml_node &entry);
    void readMusic(const pugi::xml_node &entry);
    // Seconds and transition name from a STILL element's children.
    void readTiming(const pugi::xml_node &still, QString &seconds, QString &transition) const;

    AlbumDocument &m_album;
    PathResolver m_paths;
    ReaderObjects::MissingFiles m_missing;
};

void PlaylistReading::readBackground(const pugi::xml_node &background)
{
    for (pugi::xml_node child = background.first_child(); child; child = child.next_sibling()) {
        // nameHas is a case-insensitive substring test, so any element whose name contains AUDIO
        // counts as a track.
        if (child.type() != pugi::node_element || !nameHas(child, "AUDIO"))
            continue;
        const QString text = ownText(child);
        const QString p = m_paths.existingFile(text).value_or(m_paths.fullPath(text));
        // A track that does not exist is listed as missing and is also reported in a message
        // below, since a missing path is not a file.
        if (!QFileInfo::exists(p))
            m_missing.add(p);
        // Each unreadable track gets its own message and is skipped; readable ones are appended to
        // the background list that ReadPlaylist cleared.
        if (QFile f(p); !QFileInfo(p).isFile() || !f.open(QIODevice::ReadOnly)) {
            m_album.prompts().message(QString::fromUtf16(Texts::DrmOrProblem)
                    + QString::fromUtf16(Texts::TwoLineBreaks) + p,
                QString::fromUtf16(Texts::CaptionConfirm), UserPrompts::Buttons::Ok,
                UserPrompts::Icon::Error);
            continue;
        }
        m_album.AddBackgroundMusic(p);
    }
}

void PlaylistReading::readTiming(
    const pugi::xml_node &still, QString &seconds, QString &transition) const
{
    for (pugi::xml_node child = still.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // DURATION holds milliseconds: 2500 becomes 2.5 seconds before clamping and rounding. Any
        // other element child is taken as the transition name, and a later child overwrites an
        // earlier one.
        if (nameHas(child, "DURATION")) {
            // A time that is no number counts as none.
            bool ok = false;
            const double ms = Rounding::parseDecimal(ownText(child), &ok);
            if (ok)
                seconds = QString::number(Rounding::halfEven(clampedSeconds(ms / 1000.0)));
        } else {
            transition = ownText(child);
        }
    }
}

void PlaylistReading::readPhoto(const pugi::xml_node &entry)
{
    // A missing file drops the entry; file() has already recorded it.
    const auto p = file(ownText(entry));
    if (!p)
        return;
    // Seconds start at the album default and keep it when the still has no readable DURATION.
    QString seconds = QString::number(m_album.properties().defaultStillSeconds);
    QString transition;
    readTiming(entry, seconds, transition);
    AlbumObject o;
    o.kind = ObjectKind::Still;
    o.mainFile = *p;
    o.durationSeconds = seconds;
    o.transition = Transitions::normalized(transition);
    o.thumbnail = Thumbnail::ofPhotoLater(*p);
    const int number = m_album.outline().entryCount() + 1;
    m_album.appendObject(
        o, ReaderObjects::entry(nextText(*p), number, seconds, transition, {}, *p));
    m_album.addAccumulatedSize(Rounding::kilobytes(FileSizeBytes(*p)));
}

void PlaylistReading::readPhotoWithSound(const pugi::xml_node &entry)
{
    std::optional<QString> still;
    std::optional<QString> sound;
    QString seconds = QString::number(m_album.properties().defaultStillSeconds);
    QString transition;
    // The last STILL child and the last other element child win; timing comes only from the STILL
    // child.
    for (pugi::xml_node child = entry.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (nameHas(child, "STILL")) {
            still = file(ownText(child));
            readTiming(child, seconds, transition);
        } else {
            sound = file(ownText(child));
        }
    }
    // Both files must exist; a half-found pair adds nothing, though file() has already listed the
    // missing half.
    if (!still || !sound)
        return;
    m_album.addAccumulatedSize(
        Rounding::kilobytes(FileSizeBytes(*still)) + Rounding::kilobytes(FileSizeBytes(*sound)));
    AlbumObject o;
    o.kind = ObjectKind::StillWithAudio;
    o.mainFile = *still;
    o.durationSeconds = seconds;
    o.transition = Transitions::normalized(transition);
    // The member lists are kept parallel, one slot per member file; the thumbnail slot is an empty
    // string.
    o.memberFiles = QStringList{*sound};
    o.memberDurations = QStringList{seconds};
    o.memberSizesKB = QStringList{fileSizeKBText(*sound)};
    o.memberThumbnails = QStringList{QString()};
    o.thumbnail = Thumbnail::ofPhotoLater(*still);
    ReaderObjects::setCaptions(o);
    const int number = m_album.outline().entryCount() + 1;
    // The entry's kind label is "Image-Audio:" and its path is the sound file; the sound is then
    // added as a member entry labelled with the "Audio" prefix.
    OutlineNode node = ReaderObjects::entry(
        nextText(*still), number, seconds, transition, u"Image-Audio:"_s, *sound);
    ReaderObjects::addMember(node, *sound, seconds, transition, u"Audio"_s);
    m_album.appendObject(o, std::move(node));
}

void PlaylistReading::readMusic(const pugi::xml_node &entry)
{
    const auto p = file(ownText(entry));
    if (!p)
        return;
    // The probe supplies both the length text and the description that ends the kind label.
    const MediaProbeResult probe = ProbeMedia(*p);
    m_album.addAccumulatedSize(Rounding::kilobytes(FileSizeBytes(*p)));
    AlbumObject o;
    o.kind = ObjectKind::Audio;
    o.mainFile = *p;
    // A probed length of "0" is replaced by the album's default still seconds.
    o.durationSeconds = probe.lengthText == u"0"
        ? QString::number(m_album.properties().defaultStillSeconds)
        : probe.lengthText;
    // readMusic reads no timing children, so music tracks always get the AlphaBlend transition.
    o.transition = QString::fromUtf16(Transitions::AlphaBlend);
    o.thumbnail = StandardPictures::music();
    ReaderObjects::setCaptions(o);
    const int number = m_album.outline().entryCount() + 1;
    m_album.appendObject(o,
        ReaderObjects::entry(nextText(*p), number, o.durationSeconds, o.transition,
            u"Audio"_s + probe.description, *p));
}

void PlaylistReading::readEntry(const pugi::xml_node &entry)
{
    // STILLWITHAUDIO is tested before STILL because the substring test would also match STILL
    // inside it; names matching none of the words are read as photos.
    if (nameHas(entry, "STILLWITHAUDIO"))
        readPhotoWithSound(entry);
    else if (nameHas(entry, "STILL"))
        readPhoto(entry);
    else if (nameHas(entry, "AUDIO"))
        readMusic(entry);
    else
        readPhoto(entry);
}

} // namespace

bool ReadPlaylist(
    AlbumDocument &album, const QString &path, const QString &playerRoot, const ReaderHooks &hooks)
{
    pugi::xml_document document;
    // load returns the error text, or nothing on success; on failure the album is left empty and a
    // message is shown.
    if (const auto error = load(path, document)) {
        reportUnreadableAlbum(album, path, *error);
        return false;
    }
    // The album's own folder is preferred; an album without one uses the playlist's folder.
    const QString folder
        = album.albumFolder().isEmpty() ? QFileInfo(path).absolutePath() : album.albumFolder();
    // From a player, both resolver roots are the player root; otherwise paths resolve against the
    // folder and its layout root.
    PlaylistReading reading(album, playerRoot.isEmpty() ? folder : playerRoot,
        playerRoot.isEmpty() ? PathResolver::layoutRootOf(folder) : playerRoot, hooks.moved);
    const pugi::xml_node root = document.document_element();

    // Background music is cleared and its seconds are zeroed before reading, so tracks are not
    // added to those of the previous album.
    AlbumProperties properties = album.properties();
    properties.backgroundMusic.clear();
    properties.backgroundMusicSeconds = 0;
    album.setProperties(properties);
    // A playlist without BACKGROUND gives a null node whose loop reads nothing; the same holds for
    // FOREGROUND below.
    reading.readBackground(firstChildWithWord(root, "BACKGROUND"));

    // Objects are cleared after the background is read and before any foreground entry is
    // appended.
    album.ClearAlbum(QString::fromUtf16(Texts::RootAlbum));
    // Element entries are gathered first so each progress report knows the total; text and comment
    // nodes are left out.
    std::vector<pugi::xml_node> entries;
    for (pugi::xml_node e = firstChildWithWord(root, "FOREGROUND").first_child(); e;
         e = e.next_sibling()) {
        if (e.type() == pugi::node_element)
            entries.push_back(e);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        reading.readEntry(entries[i]);
        hooks.reportProgress(qsizetype(i) + 1, qsizetype(entries.size()));
    }
    album.setMissingFiles(reading.missingFiles());
    album.RefreshTotals();
    return true;
}
