/*
 * Loads two companion shared libraries from the program folder and calls their exported functions:
 * one reads a file comment and an embedded JPEG thumbnail, the other an audio file's ID3
 * information. Each function is looked up by name on first use and its address cached per library;
 * unloading empties the cache, and every call returns an empty result while its library is not
 * loaded.
 */
#include "album/CompanionLibraries.h"

#include "core/Texts.h"
#include "core/UserPrompts.h"
#include "media/Thumbnails.h"

#include <QFile>

#include "VoxID3.h"
#include "VoxJPG.h"

using namespace Qt::Literals::StringLiterals;

struct CompanionLibraries::Library
{
    explicit Library(QString relative)
        : relativePath(std::move(relative))
    { }
    const QString relativePath;
    QLibrary library;
    QHash<QByteArray, QFunctionPointer> functions;
};

CompanionLibraries::CompanionLibraries(UserPrompts &prompts)
    : m_prompts(prompts)
    , m_jpg(std::make_unique<Library>(u"DLL/VoxJPG.so"_s))
    , m_id3(std::make_unique<Library>(u"DLL/VoxID3.so"_s))
{ }

CompanionLibraries::~CompanionLibraries()
{
    UnloadCompanionLibraries();
}

void CompanionLibraries::LoadCompanionLibraries(const QString &programFolder)
{
    // Loaded libraries are skipped, so a second call only retries those that failed; a failure is
    // shown to the user and loading goes on.
    for (Library *lib : {m_jpg.get(), m_id3.get()}) {
        if (lib->library.isLoaded())
            continue;
        const QString path = programFolder + lib->relativePath;
        lib->library.setFileName(path);
        if (!lib->library.load())
            m_prompts.message(path + QString::fromUtf16(Texts::LibraryMissing),
                QString::fromUtf16(Texts::CaptionApplication), UserPrompts::Buttons::Ok,
                UserPrompts::Icon::None);
    }
}

void CompanionLibraries::UnloadCompanionLibraries()
{
    for (Library *lib : {m_jpg.get(), m_id3.get()}) {
        // Cached addresses are dropped before unloading, since they would point into unmapped
        // code.
        lib->functions.clear();
        if (lib->library.isLoaded())
            lib->library.unload();
    }
}

QFunctionPointer CompanionLibraries::resolve(Library &lib, const char *name)
{
    // Only found addresses are cached, so a missing symbol is looked up again on each call.
    if (!lib.library.isLoaded())
        return nullptr;
    const QByteArray key(name);
    auto found = lib.functions.constFind(key);
    if (found != lib.functions.cend())
        return *found;
    QFunctionPointer address = lib.library.resolve(name);
    if (address)
        lib.functions.insert(key, address);
    return address;
}

QString CompanionLibraries::ReadFileComment(const QString &path)
{
    auto read = reinterpret_cast<decltype(&::ReadFileComment)>(resolve(*m_jpg, "ReadFileComment"));
    if (!read)
        return {};
    // The path goes in the platform's file name encoding; a null returned text becomes an empty
    // string.
    const char *text = read(QFile::encodeName(path).constData());
    return text ? QString::fromUtf8(text) : QString();
}

QImage CompanionLibraries::ReadThumb(const QString &path)
{
    auto read = reinterpret_cast<decltype(&::ReadThumb)>(resolve(*m_jpg, "ReadThumb"));
    auto release = reinterpret_cast<decltype(&::ReleaseThumb)>(resolve(*m_jpg, "ReleaseThumb"));
    if (!read || !release)
        return {};
    VoxPicture *picture = read(QFile::encodeName(path).constData());
    if (!picture)
        return {};
    // fromRawData does not copy the bytes, so the thumbnail is decoded before the picture is
    // released.
    const QImage thumbnail = thumbnailFromJpegData(QByteArray::fromRawData(
        reinterpret_cast<const char *>(picture->jpegData), qsizetype(picture->jpegSize)));
    release(picture);
    return thumbnail;
}

QString CompanionLibraries::id3Note(const QString &path)
{
    ID3InfoRecord record{};
    const QByteArray file = QFile::encodeName(path);
    if (auto read = reinterpret_cast<decltype(&::ReadID3Info)>(resolve(*m_id3, "ReadID3Info")))
        read(&record, file.constData());
    // The record starts zeroed, so when the first reader is absent or finds nothing the second one
    // fills the same record.
    if (record.found == 0) {
        if (auto read2
            = reinterpret_cast<decltype(&::ReadID3Info2)>(resolve(*m_id3, "ReadID3Info2")))
            read2(&record, file.constData());
    }
    if (record.found == 0)
        return QString::fromUtf16(Texts::NoInformation);
    const auto text = [](const char *value) { return QString::fromUtf8(value ? value : ""); };
    QString note = u"Title: " + text(record.title) + u"\r\nArtist: " + text(record.artist)
        + u"\r\nAlbum: " + text(record.album) + u"\r\nYear: " + text(record.year) + u"\r\n";
    if (record.rights)
        note += u"Copyright: " + text(record.rights) + u"\r\n";
    note += u"Comment: " + text(record.comment) + u"\r\nGenre: " + text(record.genre);
    return note;
}
