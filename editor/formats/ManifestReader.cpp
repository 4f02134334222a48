/*
 * Reads an image or music album manifest into an AlbumDocument. The asset list is first indexed by
 * upper-cased ID. Each background and foreground entry is then resolved through its reference into
 * a flat list of items: file paths, a capture duration and a rate. Only when both sections collect
 * without a decoding error is the album cleared and filled: background image and music, then
 * properties, then one object and outline node per foreground entry, with progress after each
 * entry. Media files found missing on the way are handed to the album at the end.
 */
#include "formats/ManifestReader.h"

#include "album/AlbumDocument.h"
#include "album/MediaClass.h"
#include "core/Duration.h"
#include "core/Logging.h"
#include "core/Rounding.h"
#include "core/Texts.h"
#include "formats/PathResolver.h"
#include "formats/ReadFailure.h"
#include "formats/ReaderObjects.h"
#include "formats/UrlCoding.h"
#include "formats/XmlWords.h"
#include "media/MediaProbe.h"
#include "media/StandardPictures.h"
#include "media/Thumbnails.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace XmlWords;

namespace {

// References nest through renditions and idRefs; a hostile file could make
// them loop, or fan out so that a few assets stand for millions of paths.
// Real files look at each asset's elements about once per entry that names
// it, so one read may look at each element of the file this many times.
constexpr int MaxReferenceDepth = 16;
constexpr qsizetype LooksPerElement = 64;

// One result of resolving an entry. Path items are files that exist, and a rendition found later
// attaches to the item collected before it.
struct Item
{
    enum Type { Path, Duration, Rate } type;
    QString text; // resolved path, "CaptureDur:<n>" or the rate text
    QString rendition; // "<usage>(oo)<path>"
};
using Items = std::vector<Item>;

// An entry's kind from kindOf, 0 when no rule matched, and what its references resolved to.
struct Entry
{
    int kind;
    Items items;
};

struct MetadataTexts
{
    QString title;
    QString creator;
    QString description;
    // Set when the file names a transition type, even an empty one.
    std::optional<QString> transition;
};

int kindOf(const pugi::xml_node &node)
{
    // The first rule whose word the name has wins, so the compound names are listed before STILL
    // and AUDIO. The numbers match the kinds build and buildMembers switch on.
    static const std::pair<std::string_view, int> rules[] = {{"STILLWITHAUDIO", 2},
        {"STILLMULTISHOTSEQUENCE", 3}, {"STILLPANORAMASEQUENCE", 4}, {"AUDIOWITHSTILL", 5},
        {"STILL", 1}, {"AUDIO", 6}, {"VIDEO", 7}, {"ALBUM", 8}, {"MANIFEST", 9}};
    for (const auto &[word, kind] : rules) {
        if (nameHas(node, word))
            return kind;
    }
    return 0;
}

// "FrameToFrame:3;5;2" as its values; a value in double quotes is taken
// whole. Semicolons end values, so "3;;5" holds an empty second value that
// falls back to the default; runs of spaces only separate ("3; 5" is 3, 5).
QStringList frameValues(const Items &items)
{
    // Only the last item is read, and only when it is a rate.
    if (items.empty() || items.back().type != Item::Rate)
        return {};
    const QByteArray rate = items.back().text.toUtf8();
    if (!hasWord(std::string_view(rate.constData(), size_t(rate.size())), "FRAMETOFRAME:"))
        return {};
    const std::string_view rest
        = textAfter(std::string_view(rate.constData(), size_t(rate.size())), "FRAMETOFRAME:");
    QStringList values;
    QString current;
    bool quoted = false;
    // Whether the piece since the last semicolon gave a value yet.
    bool pieceHasValue = false;
    const auto endValue = [&] {
        if (current.isEmpty())
            return;
        values.append(std::exchange(current, QString()));
        pieceHasValue = true;
    };
    for (const QChar c : QString::fromUtf8(rest.data(), qsizetype(rest.size()))) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u' ') {
            endValue();
        } else if (!quoted && c == u';') {
            // ";5" gives "" then "5", and "3;" gives only "3". In "\"a b\"" the quotes are dropped
            // and the space is kept, giving "a b".
            endValue();
            if (!pieceHasValue)
                values.append(QString());
            pieceHasValue = false;
        } else {
            current += c;
        }
    }
    endValue();
    return values;
}

class ManifestReading
{
public:
    ManifestReading(
        AlbumDocument &album, const QString &folder, const QHash<QString, QString> &moved)
        : m_album(album)
        , m_paths(folder, PathResolver::layoutRootOf(folder))
    {
        m_paths.setMoved(moved);
    }

    std::optional<QString> read(const QString &path, const ReaderHooks &hooks);

private:
    void indexAssets(const pugi::xml_node &assets);
    void allowLooks(const pugi::xml_node &root);
    void resolve(const QString &id, const QString &usage, Items &target, int depth);
    std::optional<QString> collect(const pugi::xml_node &section, std::vector<Entry> &entries);
    static MetadataTexts readProperties(const pugi::xml_node &metadata);
    void build(const Entry &entry);
    QString thumbnailOf(const Item &item) const;
    // The file a LastURL names; a missing media file (not a thumbnail) is
    // noted so that the album knows it is incomplete.
    std::optional<QString> existingFileOf(const QString &url, bool media);
    void buildMembers(AlbumObject &o, OutlineNode &node, const Entry &entry, int kind);

    AlbumDocument &m_album;
    PathResolver m_paths;
    // Asset elements keyed by upper-cased ID; the first asset with a given ID wins.
    QHash<QString, pugi::xml_node> m_assets;
    // Element children resolve may still look at; all entries of one read share it.
    qsizetype m_looksLeft = 0;
    // Set by the first URL that cannot be decoded; all resolving stops, and the read fails before
    // the album is touched.
    std::optional<QString> m_decodeError;
    ReaderObjects::MissingFiles m_missing;
};

void ManifestReading::indexAssets(const pugi::xml_node &assets)
{
    for (pugi::xml_node asset = assets.first_child(); asset; asset = asset.next_sibling()) {
        // The ID is the text after "ID=" in the asset's first attribute line; an asset without one
        // is not indexed.
        const std::string line = firstAttributeLine(asset);
        if (!hasWord(line, "ID="))
            continue;
        const std::string_view id = textAfter(line, "ID=");
        const QString key = QString::fromUtf8(id.data(), qsizetype(id.size())).toUpper();
        if (!m_assets.contains(key))
            m_assets.insert(key, asset);
    }
}

void ManifestReading::allowLooks(const pugi::xml_node &root)
{
    struct Counter : pugi::xml_tree_walker
    {
        bool for_each(pugi::xml_node &) override
        {
            ++nodes;
            return true;
        }
        qsizetype nodes = 1;
    } counter;
    pugi::xml_node(root).traverse(counter);
    // Counts every node below the root plus one: a document of 999 nodes below its root allows 64
    // × 1000 = 64,000 looks.
    m_looksLeft = LooksPerElement * counter.nodes;
}

void ManifestReading::resolve(const QString &id, const QString &usage, Items &target, int depth)
{
    // A cycle of references ends once the depth passes 16 instead of recursing forever.
    if (depth > MaxReferenceDepth || m_decodeError)
        return;
    const auto asset = m_assets.constFind(id.toUpper());
    if (asset == m_assets.cend()) {
        qCDebug(lcFormats) << "no asset" << id;
        return;
    }
    for (pugi::xml_node child = asset->first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // Once the budget is spent, this and every later entry resolve to no more items.
        if (--m_looksLeft < 0) {
            qCDebug(lcFormats) << "references fan out too far at" << id;
            return;
        }
        if (nameHas(child, "CAPTUREDUR")) {
            // The duration keeps its "CaptureDur:" prefix, which build strips off.
            target.push_back({Item::Duration, u"CaptureDur:"_s + text(child), {}});
        } else if (nameHas(child, "CAPTURERATE") || nameHas(child, "DISPLAYRATE")) {
            target.push_back({Item::Rate, text(child), {}});
        } else if (nameHas(child, "LASTURL")) {
            // A LastURL without attributes counts; one with attributes counts only when its first
            // attribute line has NTFS.
            if (child.first_attribute() && !hasWord(firstAttributeLine(child), "NTFS"))
                continue;
            // Only top-level paths (no usage) are media for the missing list; files of renditions
            // such as thumbnails are not.
            const auto file = existingFileOf(text(child), usage.isEmpty());
            if (m_decodeError)
                return;
            if (!file)
                continue;
            // A rendition's file is stored as "thumbnail(oo)" plus the path on the item collected
            // last; with no item yet it is dropped.
            if (usage.isEmpty())
                target.push_back({Item::Path, *file, {}});
            else if (!target.empty())
                target.back().rendition = usage + u"(oo)"_s + *file;
        } else if (nameHas(child, "RENDITION")) {
            const std::string line = firstAttributeLine(child);
            const std::string_view u = textAfter(line, "USAGE=");
            // The id of a rendition is the first attribute value of its first child.
            resolve(firstAttributeValue(child.first_child()),
                QString::fromUtf8(u.data(), qsizetype(u.size())), target, depth + 1);
        } else if (attributesHave(child, "IDREF")) {
            resolve(firstAttributeValue(child), {}, target, depth + 1);
        }
    }
}

std::optional<QString> ManifestReading::collect(
    const pugi::xml_node &section, std::vector<Entry> &entries)
{
    for (pugi::xml_node e = section.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element || !*e.name())
            continue;
        // Every element makes an entry, even one with no reference or an unknown kind; build skips
        // those later.
        Entry entry{kindOf(e), {}};
        if (attributesHave(e, "MANIFESTLINKIDREF") || attributesHave(e, "IDREF"))
            resolve(firstAttributeValue(e), {}, entry.items, 0);
        if (m_decodeError)
            return m_decodeError;
        entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

MetadataTexts ManifestReading::readProperties(const pugi::xml_node &metadata)
{
    MetadataTexts p;
    for (pugi::xml_node child = metadata.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (nameHas(child, "CONTROLPROPERTIES")) {
            // Only the first child of CONTROLPROPERTIES (TRANS) and that child's first child
            // (TYPE) are looked at.
            const pugi::xml_node trans = child.first_child();
            const pugi::xml_node type = trans.first_child();
            if (nameHas(trans, "TRANS") && nameHas(type, "TYPE"))
                p.transition = text(type);
        } else if (nameHas(child, "PROPERTIES")) {
            // A later TITLE, DESCRIPTION or CREATOR overwrites an earlier one.
            for (pugi::xml_node v = child.first_child(); v; v = v.next_sibling()) {
                if (nameHas(v, "TITLE"))
                    p.title = untabbedText(v);
                if (nameHas(v, "DESCRIPTION"))
                    p.description = untabbedText(v);
                if (nameHas(v, "CREATOR"))
                    p.creator = untabbedText(v);
            }
        }
    }
    return p;
}

// Exported manifests escape their names, saved ones hold them verbatim; a
// saved name with "%" or "+" is found as it is written rather than lost.
std::optional<QString> ManifestReading::existingFileOf(const QString &url, bool media)
{
    // The decoded name is tried first, then the text as written when decoding failed or changed
    // it. A saved "a+b.jpg" is then still found after the decoded form misses.
    const auto decoded = UrlDecode(url);
    if (decoded) {
        if (auto file = m_paths.existingFile(*decoded))
            return file;
    }
    if (!decoded || *decoded != url) {
        if (auto file = m_paths.existingFile(url))
            return file;
    }
    // Text that cannot be decoded and is not found as written fails the read. Decodable text that
    // is missing is logged and, for media, noted with its full path.
    if (!decoded) {
        m_decodeError = QString::fromUtf16(Texts::ConvertError) + u": "_s + url;
    } else {
        qCDebug(lcFormats) << "missing file" << *decoded;
        if (media)
            m_missing.add(m_paths.fullPath(*decoded));
    }
    return std::nullopt;
}

QString ManifestReading::thumbnailOf(const Item &item) const
{
    // Gives a thumbnail only for a THUMBNAIL rendition whose file exists and has a JPEG extension,
    // else empty.
    if (!hasWord(item.rendition.toStdString(), "THUMBNAIL"))
        return {};
    QString rest = item.rendition;
    rest.remove(u"thumbnail(oo)"_s);
    const auto file = m_paths.existingFile(rest);
    if (!file || !hasJpegExtension(*file))
        return {};
    return *file;
}

void ManifestReading::buildMembers(AlbumObject &o, OutlineNode &node, const Entry &entry, int kind)
{
    const AlbumProperties &p = m_album.properties();
    const QStringList frames = frameValues(entry.items);
    double sum = 0;
    int j = 0;
    // A sequence lists every photo; the others list members after the main file.
    for (size_t i = (kind == 3 || kind == 4) ? 0 : 1; i < entry.items.size(); ++i) {
        const Item &item = entry.items[i];
        if (item.type != Item::Path)
            continue;
        QString duration;
        // Still-with-audio members take the object's duration, and panorama members the default
        // frame time. For multishot, with a default of 3 the frames "O2;0.5;x" give "2", "1" and
        // "3": a leading O is dropped, anything under 1 becomes "1", and text that is not a number
        // falls back to the default. The index j counts only path items.
        if (kind == 2) {
            duration = o.durationSeconds;
        } else if (kind == 4) {
            duration = QString::number(p.defaultFrameSeconds);
        } else if (kind == 3) {
            duration = QString::number(p.defaultFrameSeconds);
            if (j < frames.size()) {
                QString d = frames[j];
                if (d.startsWith(u'O', Qt::CaseInsensitive))
                    d.remove(0, 1);
                bool ok = false;
                const double v = Rounding::parseDecimal(d, &ok);
                duration = !ok ? QString::number(p.defaultFrameSeconds) : v < 1 ? u"1"_s : d;
            }
        } else {
            // Other kinds take the frame value at j through durationOr with the default still
            // time, or that default when no frame value is left.
            duration = j < frames.size()
                ? ReaderObjects::durationOr(frames[j], p.defaultStillSeconds)
                : QString::number(p.defaultStillSeconds);
        }
        sum += Rounding::parseDecimal(duration);
        ++j;
        o.memberFiles.append(item.text);
        o.memberDurations.append(duration);
        o.memberSizesKB.append(fileSizeKBText(item.text));
        o.memberThumbnails.append(kind == 2 ? QString() : thumbnailOf(item));
        ReaderObjects::addMember(
            node, item.text, duration, p.albumTransition, kind == 2 ? QString() : u"Image"_s);
    }
    // Sequences always take their duration from their members, and kind 5 only when its probed
    // length was "0". Panorama: default × count, so 3 s × 4 photos gives "12". Multishot: the
    // members' sum.
    if (kind == 3 || kind == 4 || (kind == 5 && o.durationSeconds == u"0"))
        o.durationSeconds
            = kind == 4 ? QString::number(p.defaultFrameSeconds * j) : secondsText(sum);
    if (kind != 2 && !o.memberFiles.isEmpty()) {
        const QString first = o.memberThumbnails.first();
        // The object's thumbnail is the first member's stored thumbnail, else the first member
        // photo; still-with-audio keeps the one build set.
        o.thumbnail = Thumbnail::ofPhotoLater(first.isEmpty() ? o.memberFiles.first() : first);
    }
}

void ManifestReading::build(const Entry &entry)
{
    const int kind = entry.kind;
    // Entries of unknown kind, with nothing resolved, or without a path first make no object and
    // no outline number.
    if (kind == 0 || entry.items.empty() || entry.items.front().type != Item::Path)
        return;
    const QString main = entry.items.front().text;
    // The size is counted before the check below, so it counts even when the main file is not a
    // regular file and no object is built.
    m_album.addAccumulatedSize(Rounding::kilobytes(FileSizeBytes(main)));
    if (!QFileInfo(main).isFile())
        return;
    const AlbumProperties &p = m_album.properties();
    const MediaProbeResult probe = ProbeMedia(main);
    // Objects are numbered from 1 by their place in the outline.
    const int number = m_album.outline().entryCount() + 1;
    const QString still = QString::number(p.defaultStillSeconds);
    // A probed length of "0" falls back to the default still time.
    const QString probed = probe.lengthText == u"0" ? still : probe.lengthText;

    AlbumObject o;
    o.kind = ObjectKind(kind);
    o.mainFile = main;
    o.transition = p.albumTransition;
    o.mediaInfo = probe.probeKind + probe.description;
    QString text = QString::number(number) + u':' + fileNameOf(main);
    QString label = probe.probeKind + probe.description;
    QString pathField = main;
    switch (kind) {
    case 1:
    case 2:
    case 7:
        o.thumbnailFile = thumbnailOf(entry.items.front());
        // Kind 7 takes the probed length, and kind 1 or an entry without a trailing duration the
        // still default. Otherwise `sizeof "CaptureDur:"` is 12 with the terminator, so mid(11)
        // drops the 11-character prefix.
        if (kind == 7)
            o.durationSeconds = probed;
        else if (kind == 1 || entry.items.back().type != Item::Duration)
            o.durationSeconds = still;
        else
            o.durationSeconds = ReaderObjects::durationOr(
                entry.items.back().text.mid(qsizetype(sizeof "CaptureDur:") - 1),
                p.defaultStillSeconds);
        // A video without a stored thumbnail shows its first frame.
        if (!o.thumbnailFile.isEmpty() || kind != 7)
            o.thumbnail
                = Thumbnail::ofPhotoLater(o.thumbnailFile.isEmpty() ? main : o.thumbnailFile);
        else
            o.thumbnail = videoThumbnail(main);
        if (kind == 2) {
            const auto notSound = std::count_if(entry.items.begin(), entry.items.end(),
                [](const Item &i) { return !isAudioClass(ClassifyExtension(i.text)); });
            // The label counts the items, of any type, whose text does not classify as audio.
            label = u"Image-Audio:"_s + QString::number(notSound);
        }
        break;
    case 6:
        o.durationSeconds = probed;
        o.thumbnail = StandardPictures::music();
        label = u"Audio"_s + probe.description;
        break;
    case 8:
    case 9:
        o.durationSeconds = still;
        o.mediaInfo.clear();
        o.thumbnail = StandardPictures::albumLink();
        label = u"Album"_s;
        break;
    case 3:
    case 4:
        text = QString::number(number) + u":파노라마"_s;
        // A sequence's path field is the main file's folder with a trailing '/'.
        pathField = QFileInfo(main).path() + u'/';
        break;
    case 5:
        // The probed length is kept even when it is "0"; buildMembers then replaces it with the
        // members' sum.
        o.durationSeconds = probe.lengthText;
        o.thumbnail = StandardPictures::music();
        break;
    default:
        return;
    }
    OutlineNode node = ReaderObjects::entry(
        text, number, o.durationSeconds, p.albumTransition, label, pathField);
    // Kinds 2 to 5 carry members, and their outline fields are set again once the members are
    // known.
    if (kind >= 2 && kind <= 5) {
        buildMembers(o, node, entry, kind);
        // The duration of a sequence is known only once its members are.
        AlbumOutline::setField(
            node, AlbumOutline::DurationField, FormatDuration(o.durationSeconds));
        if (kind == 3 || kind == 4)
            AlbumOutline::setField(node, AlbumOutline::KindField,
                u"Panorama:"_s + QString::number(o.memberFiles.size()));
        else if (kind == 5)
            AlbumOutline::setField(node, AlbumOutline::KindField,
                u"Audio-Image:"_s + QString::number(o.memberFiles.size()));
    }
    ReaderObjects::setCaptions(o);
    m_album.appendObject(o, std::move(node));
}

std::optional<QString> ManifestReading::read(const QString &path, const ReaderHooks &hooks)
{
    pugi::xml_document document;
    if (auto error = load(path, document))
        return error;
    const pugi::xml_node root = document.document_element();
    const pugi::xml_node album = firstChildWithWord(root, "ALBUM");
    const pugi::xml_node metadata = firstChildWithWord(album, "METADATA");
    const pugi::xml_node background = firstChildWithWord(album, "BACKGROUND");
    const pugi::xml_node foreground = firstChildWithWord(album, "FOREGROUND");
    // Assets are indexed before any entry resolves; the look budget counts the whole document.
    indexAssets(firstChildWithWord(root, "ASSETLIST"));
    allowLooks(root);

    const MetadataTexts texts = readProperties(metadata);

    std::vector<Entry> backgroundEntries;
    std::vector<Entry> foregroundEntries;
    if (auto error = collect(background, backgroundEntries))
        return error;
    if (auto error = collect(foreground, foregroundEntries))
        return error;

    // Nothing is cleared until both sections were collected, so a decoding error returns before
    // this point.
    m_album.ClearAlbum(QString::fromUtf16(Texts::RootAlbum));
    // The transition is selected only when the file names one, even an empty one.
    if (texts.transition)
        m_album.SelectTransitionByName(*texts.transition);
    for (const Entry &entry : backgroundEntries) {
        if (entry.items.empty() || entry.items.front().type != Item::Path)
            continue;
        // Kind 1 sets the background image, so the last such entry wins; kind 6 adds background
        // music, and other kinds are ignored.
        if (entry.kind == 1) {
            AlbumProperties p = m_album.properties();
            p.backgroundImage = entry.items.front().text;
            m_album.setProperties(p);
        } else if (entry.kind == 6) {
            m_album.AddBackgroundMusic(entry.items.front().text);
        }
    }
    // The properties are read again here, so the background image set above is kept.
    AlbumProperties p = m_album.properties();
    p.title = texts.title;
    p.creator = texts.creator;
    p.description = texts.description;
    m_album.setProperties(p);

    for (size_t i = 0; i < foregroundEntries.size(); ++i) {
        build(foregroundEntries[i]);
        // Progress is reported after every entry, including those build skipped, as i + 1 of the
        // total.
        hooks.reportProgress(qsizetype(i) + 1, qsizetype(foregroundEntries.size()));
    }
    m_album.setMissingFiles(m_missing.list());
    m_album.RefreshTotals();
    return std::nullopt;
}

} // namespace

bool ReadManifest(AlbumDocument &album, const QString &path, const ReaderHooks &hooks)
{
    // The album folder that AlbumFiles::read set is used when present, else the manifest's own
    // folder.
    const QString folder
        = album.albumFolder().isEmpty() ? QFileInfo(path).absolutePath() : album.albumFolder();
    ManifestReading reading(album, folder, hooks.moved);
    if (const auto error = reading.read(path, hooks)) {
        // The failure is reported on the album, and the caller gets false.
        reportUnreadableAlbum(album, path, *error);
        return false;
    }
    return true;
}
