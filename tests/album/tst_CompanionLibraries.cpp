// The two companion libraries as the editor loads them: the plugins this
// project builds, and what a missing library costs.

#include "ScriptedPrompts.h"
#include "TestMedia.h"
#include "album/CompanionLibraries.h"
#include "media/StandardPictures.h"
#include "media/Thumbnails.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCompanionLibraries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test slot, so each test starts with no recorded prompts and with both
    // libraries freshly loaded from the program folder, even after unloadForgetsAndReloads has
    // unloaded them.
    void init()
    {
        m_prompts.clear();
        m_libraries.LoadCompanionLibraries(programFolder());
    }

    // The comparison with an empty list fails if init raised any prompt while loading the
    // libraries.
    void loadsWithoutComplaint() { QCOMPARE(m_prompts.texts(), QStringList()); }

    void readsPhotoComments()
    {
        // The comment marker wins over the EXIF description.
        QCOMPARE(m_libraries.ReadFileComment(testMedia("large.jpg")), u"Taken from the pier"_s);
        QCOMPARE(
            m_libraries.ReadFileComment(testMedia("described.jpg")), u"Only an EXIF description"_s);
        // A photo with neither kind of comment, an unreadable one and a zero-byte one all give an
        // empty string rather than an error.
        QCOMPARE(m_libraries.ReadFileComment(testMedia("color.jpg")), QString());
        QCOMPARE(m_libraries.ReadFileComment(testMedia("corrupt.jpg")), QString());
        QCOMPARE(m_libraries.ReadFileComment(testMedia("empty.jpg")), QString());
    }

    void readsStoredThumbnails()
    {
        // ReadThumb returns the thumbnail stored inside the photo, already at ThumbnailSize; one
        // pixel at (64, 50) is checked against MakePhotoThumbnail of large-thumb.jpg.
        const QImage thumb = m_libraries.ReadThumb(testMedia("large.jpg"));
        QCOMPARE(thumb.size(), ThumbnailSize);
        const QImage direct = MakePhotoThumbnail(testMedia("large-thumb.jpg"));
        QCOMPARE(thumb.pixel(64, 50), direct.pixel(64, 50));
        // A photo without a stored thumbnail and a truncated one both give a null image.
        QVERIFY(m_libraries.ReadThumb(testMedia("color.jpg")).isNull());
        QVERIFY(m_libraries.ReadThumb(testMedia("truncated.jpg")).isNull());
    }

    void buildsTagNotes()
    {
        // Version 1 tags carry no rights text, so no copyright line.
        QCOMPARE(m_libraries.id3Note(testMedia("tagged.mp3")),
            u"Title: Morning Tune\r\nArtist: The Testers\r\nAlbum: Fixtures\r\n"
            "Year: 2024\r\nComment: made for tests\r\nGenre: Pop"_s);
        // Only a version 2 tag: read by the second call, rights included.
        QCOMPARE(m_libraries.id3Note(testMedia("v2only.mp3")),
            u"Title: Only Version Two\r\nArtist: V2 Band\r\nAlbum: \r\nYear: \r\n"
            "Copyright: (c) V2\r\nComment: \r\nGenre: "_s);
        // Untagged and missing files give the same fixed text, never an empty note.
        QCOMPARE(m_libraries.id3Note(testMedia("untagged.mp3")), u"정보없음"_s);
        QCOMPARE(m_libraries.id3Note(testMedia("no-such.mp3")), u"정보없음"_s);
    }

    void missingLibrariesCostOnlyTheirFunctions()
    {
        QTemporaryDir empty;
        ScriptedPrompts prompts;
        CompanionLibraries libraries(prompts);
        // The folder ends in a slash because the expected prompt paths are this folder followed
        // directly by DLL/.
        const QString folder = empty.path() + u'/';
        libraries.LoadCompanionLibraries(folder);
        // There is one prompt per missing library, the photo library's first, so loading goes on
        // after the first failure.
        QCOMPARE(prompts.texts(),
            QStringList({folder + u"DLL/VoxJPG.so 을 찾을 수 없습니다!"_s,
                folder + u"DLL/VoxID3.so 을 찾을 수 없습니다!"_s}));
        // Only the first prompt's caption is checked.
        QCOMPARE(prompts.shown.first().caption, u"Quillan"_s);
        // With neither library loaded, each reader falls back to its empty result instead of
        // failing.
        QCOMPARE(libraries.ReadFileComment(testMedia("large.jpg")), QString());
        QVERIFY(libraries.ReadThumb(testMedia("large.jpg")).isNull());
        QCOMPARE(libraries.id3Note(testMedia("tagged.mp3")), u"정보없음"_s);
    }

    void unloadForgetsAndReloads()
    {
        // After unloading, the comment reader behaves as if the library was never found, and
        // loading again on the same object restores it.
        m_libraries.UnloadCompanionLibraries();
        QCOMPARE(m_libraries.ReadFileComment(testMedia("large.jpg")), QString());
        m_libraries.LoadCompanionLibraries(programFolder());
        QCOMPARE(m_libraries.ReadFileComment(testMedia("large.jpg")), u"Taken from the pier"_s);
    }

private:
    ScriptedPrompts m_prompts;
    // Declared after m_prompts because members are built in declaration order, so the prompts
    // exist before the libraries are constructed around them.
    CompanionLibraries m_libraries{m_prompts};
};

QTEST_GUILESS_MAIN(TestCompanionLibraries)
#include "tst_CompanionLibraries.moc"
