/*
 * Adds or refreshes one file's bookmark in the desktop's XBEL recently-used list. The list is
 * parsed with pugixml so that every node, space and line end survives. The bookmark for the file's
 * URL is found or appended, and its times, MIME type and this editor's application record are
 * updated. The whole document is then written raw through a new file that is renamed over the
 * list. A list that is not a regular file of at most 16 MiB, or that has no xbel root, is left
 * untouched.
 */
#include "desktop/RecentlyUsed.h"

#include "core/Logging.h"

#include "core/WholeFile.h"
#include "core/XdgFolder.h"

#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sstream>

using namespace Qt::Literals::StringLiterals;

namespace RecentlyUsed {

namespace {

constexpr char Application[] = "Quillan";
// Only written when the editor's application element is first made; an element that already exists
// keeps its own exec.
constexpr char Exec[] = "'quillan %u'";

// Finds the first child of that name or appends one, so repeated adds for the same file never
// duplicate the info, metadata or applications elements.
pugi::xml_node child(pugi::xml_node parent, const char *name)
{
    pugi::xml_node node = parent.child(name);
    return node ? node : parent.append_child(name);
}

// Overwrites an existing attribute in place, so the attribute order of an existing entry stays as
// it was.
void setAttribute(pugi::xml_node node, const char *name, const QByteArray &value)
{
    pugi::xml_attribute attribute = node.attribute(name);
    (attribute ? attribute : node.append_attribute(name)).set_value(value.constData());
}

} // namespace

QString defaultPath()
{
    return xdgFolder("XDG_DATA_HOME", "/.local/share") + u"/recently-used.xbel"_s;
}

namespace {

// 16 << 20 is 16 MiB: larger lists are refused, and no more than this is ever read.
constexpr qint64 MaximumListBytes = 16 << 20;

} // namespace

bool add(const QString &xbel, const QString &file, const QString &mimeType, const QDateTime &now)
{
    pugi::xml_document document;
    QFile existing(xbel);
    const QFileInfo info(xbel);
    // isSymLink catches a dangling link, which exists() reports as absent; it then fails isFile
    // and is left alone rather than replaced by a new list.
    if (info.exists() || info.isSymLink()) {
        // Only a regular file of a list's size: a FIFO would block the
        // open, a device would never end. Such a list is left alone.
        if (!info.isFile() || info.size() > MaximumListBytes) {
            qCWarning(lcFormats) << "recently used: ignoring" << xbel
                                 << "(not a regular file of a list's size)";
            return false;
        }
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        // The read is capped as well, in case the file grew after its size was checked.
        const QByteArray bytes = existing.read(MaximumListBytes);
        // Everything the list holds is kept as it is: other programs'
        // comments, instructions, spacing and line ends included.
        if (!document.load_buffer(bytes.constData(), size_t(bytes.size()),
                (pugi::parse_full | pugi::parse_ws_pcdata) & ~pugi::parse_eol)
            || !document.child("xbel"))
            return false;
    } else {
        // A new list gets the declaration and an xbel root that declares both namespace prefixes
        // used by the elements added below.
        document.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
        pugi::xml_node root = document.append_child("xbel");
        root.append_attribute("version") = "1.0";
        root.append_attribute("xmlns:bookmark")
            = "http://www.freedesktop.org/standards/desktop-bookmarks";
        root.append_attribute("xmlns:mime")
            = "http://www.freedesktop.org/standards/shared-mime-info";
    }
    pugi::xml_node root = document.child("xbel");
    // The encoded file URL of the absolute path, so two spellings of the same file match the same
    // bookmark only when they give the same absolute path.
    const QByteArray href = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded();
    // One UTC stamp, shared by every time that this call writes.
    const QByteArray stamp = now.toUTC().toString(Qt::ISODate).toUtf8();

    pugi::xml_node bookmark = root.find_child_by_attribute("bookmark", "href", href.constData());
    if (!bookmark) {
        bookmark = root.append_child("bookmark");
        bookmark.append_attribute("href") = href.constData();
        // added is set only on a new bookmark; an existing one keeps its original time.
        bookmark.append_attribute("added") = stamp.constData();
    }
    setAttribute(bookmark, "modified", stamp);
    setAttribute(bookmark, "visited", stamp);
    pugi::xml_node metadata = child(child(bookmark, "info"), "metadata");
    // The owner is only added when it is missing; another program's value is kept.
    if (!metadata.attribute("owner"))
        metadata.append_attribute("owner") = "http://freedesktop.org";
    setAttribute(child(metadata, "mime:mime-type"), "type", mimeType.toUtf8());
    pugi::xml_node applications = child(metadata, "bookmark:applications");
    pugi::xml_node application
        = applications.find_child_by_attribute("bookmark:application", "name", Application);
    if (!application) {
        application = applications.append_child("bookmark:application");
        application.append_attribute("name") = Application;
        application.append_attribute("exec") = Exec;
    }
    setAttribute(application, "modified", stamp);
    // as_int gives 0 for a missing or non-numeric count, and max clamps negatives, so a missing
    // count or one of "-3" becomes 1, while "4" becomes 5.
    setAttribute(application, "count",
        QByteArray::number(std::max(0, application.attribute("count").as_int()) + 1));

    std::ostringstream out;
    // format_raw adds no indentation, so only the whitespace nodes kept from the parse shape the
    // output.
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    // Its result is not checked; the write below alone decides the return value.
    QDir().mkpath(QFileInfo(xbel).absolutePath());
    // Made new beside and renamed: a link planted as the list is replaced.
    return !replaceWholeFile(xbel, QByteArray::fromStdString(out.str()), OwnerOnly);
}

} // namespace RecentlyUsed
