// Photo thumbnails held in memory within a limit: the longest unseen are
// dropped first, come back as the same picture when shown again, and an
// album larger than the limit keeps no more than it.

#include "TestMedia.h"
#include "album/AlbumDocument.h"
#include "core/UserPrompts.h"
#include "media/StandardPictures.h"
#include "media/ThumbnailMemory.h"
#include "media/Thumbnails.h"

#include <QGuiApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers every prompt with Ok, so adding forty files to an album never waits on a dialog.
class Quiet final : public UserPrompts
{
public:
    Answer message(const QString &, const QString &, Buttons, Icon) override { return Answer::Ok; }
};

// The bytes of one decoded thumbnail.
qint64 oneThumbnail()
{
    // The memory limits below are multiples of this: ThumbnailSize pixels at four bytes each in
    // RGB32.
    return QImage(ThumbnailSize, QImage::Format_RGB32).sizeInBytes();
}

} // namespace

class TestThumbnailMemory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cache;
    MediaCopies m_media;

private Q_SLOTS:
    // Points the disk thumbnail cache at a temporary folder, so stored thumbnails never land in
    // the user's own cache.
    void initTestCase() { qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8()); }

    // The memory is one shared instance, so each test's small limit is undone here before the next
    // test runs.
    void cleanup() { ThumbnailMemory::instance().setLimit(ThumbnailMemory::DefaultLimitBytes); }

    void theLongestUnseenGoFirstAndComeBackTheSame()
    {
        ThumbnailMemory &memory = ThumbnailMemory::instance();
        memory.setLimit(3 * oneThumbnail());
        // Earlier tests may leave pictures held, so counts are taken relative to this value.
        const qint64 before = memory.bytesHeld();
        const QString colour = m_media.copy("color.jpg");
        const QString grey = m_media.copy("grey.jpg");
        const QImage colourPicture = MakePhotoThumbnail(colour);
        const QImage greyPicture = MakePhotoThumbnail(grey);

        std::vector<Thumbnail> shown;
        shown.push_back(photoThumbnail(colour));
        // Each Thumbnail object counts on its own: the two grey ones plus the colour one fill the
        // three-thumbnail limit exactly.
        for (int i = 0; i < 2; ++i)
            shown.push_back(photoThumbnail(grey));
        QCOMPARE(memory.bytesHeld(), before + 3 * oneThumbnail());
        // Showing the first makes the second the longest unseen.
        QCOMPARE(shown[0].image(), colourPicture);
        // A fourth picture goes over the limit; because shown[0] was just read, shown[1] is now
        // the longest unseen and the one dropped.
        shown.push_back(photoThumbnail(grey));
        QVERIFY(memory.bytesHeld() <= memory.limit());
        QVERIFY(!memory.find(quint64(shown[0].cacheKey())).isNull());
        QVERIFY(memory.find(quint64(shown[1].cacheKey())).isNull());

        // Dropped, it is made again from its photo: the very same picture.
        QCOMPARE(shown[1].image(), greyPicture);
        QVERIFY(!memory.find(quint64(shown[1].cacheKey())).isNull());
        QVERIFY(memory.bytesHeld() <= memory.limit());

        // Copies share one picture; the last copy gone frees it.
        const qint64 held = memory.bytesHeld();
        Thumbnail copy = shown[1];
        QCOMPARE(copy.cacheKey(), shown[1].cacheKey());
        // Erasing one holder leaves the bytes unchanged while the copy still shares the picture.
        shown.erase(shown.begin() + 1);
        QCOMPARE(memory.bytesHeld(), held);
        copy = Thumbnail();
        // Clearing the last copy frees exactly one thumbnail's bytes.
        QCOMPARE(memory.bytesHeld(), held - oneThumbnail());
        shown.clear();
        QCOMPARE(memory.bytesHeld(), before);
    }

    void picturesThatAreNoPhotoStayWithTheirObject()
    {
        ThumbnailMemory &memory = ThumbnailMemory::instance();
        // With room for only one thumbnail, the two photos cannot both be held, while the music
        // picture is not counted at all.
        memory.setLimit(oneThumbnail());
        const qint64 before = memory.bytesHeld();
        const Thumbnail music(StandardPictures::music());
        const Thumbnail photo = photoThumbnail(m_media.copy("color.jpg"));
        const Thumbnail other = photoThumbnail(m_media.copy("grey.jpg"));
        QVERIFY(memory.bytesHeld() - before <= oneThumbnail());
        QCOMPARE(music.image(), StandardPictures::music());
        // A default Thumbnail has cache key zero and no picture.
        QVERIFY(!Thumbnail().cacheKey() && Thumbnail().isNull());
        QVERIFY(music.cacheKey() != photo.cacheKey() && photo.cacheKey() != other.cacheKey());
    }

    void aLargeAlbumKeepsNoMoreThanTheLimit()
    {
        ThumbnailMemory &memory = ThumbnailMemory::instance();
        memory.setLimit(10 * oneThumbnail());
        Quiet prompts;
        AlbumDocument album(prompts);
        album.ClearAlbum(u"New album"_s);
        // Forty photos alternate grey and colour, four times the ten-thumbnail limit.
        for (int i = 0; i < 40; ++i)
            album.AddMediaFile(m_media.copy(i % 2 ? "color.jpg" : "grey.jpg", u"p%1.jpg"_s.arg(i)),
                false, AlbumDocument::RootTarget);
        QCOMPARE(album.objectCount(), 40);
        QVERIFY(memory.bytesHeld() <= 10 * oneThumbnail());
        // Every object still shows its own photo.
        const QImage grey = MakePhotoThumbnail(album.object(0).mainFile);
        const QImage colour = MakePhotoThumbnail(album.object(1).mainFile);
        // Reading each object's thumbnail re-decodes the ones that were dropped, yet the total
        // still stays under the limit.
        for (int i = 0; i < 40; ++i)
            QCOMPARE(album.object(i).thumbnail.image(), i % 2 ? colour : grey);
        QVERIFY(memory.bytesHeld() <= 10 * oneThumbnail());
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestThumbnailMemory test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ThumbnailMemory.moc"
