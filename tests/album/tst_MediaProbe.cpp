// The media probe, the video probe and the photo thumbnails over real files
// made by ffmpeg, including files that must fail without taking the process
// down.

#include "TestMedia.h"
#include "album/MediaClass.h"
#include "media/MediaProbe.h"
#include "media/StandardPictures.h"
#include "media/Thumbnails.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Mean absolute difference per channel between two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    // Both pictures go to RGB32 so that, for example, an 8-bit grey picture compares channel by
    // channel; y is read at x's coordinates, so b must be at least as large as a.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Dividing by three channels and the pixel count gives 0 for identical pictures up to 255 for
    // black against white.
    return sum / (3.0 * x.width() * x.height());
}

QImage reference(const char *name)
{
    // The expected thumbnail is Qt's own decode of the fixture, stretched to ThumbnailSize without
    // keeping the aspect ratio and smoothed.
    return QImage(testMedia(name))
        .scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

class TestMediaProbe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void probes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("description");
        QTest::addColumn<double>("seconds");
        // Each row gives the probe's kind, its description text and the expected length in
        // seconds, with zero meaning the file has no length.
        QTest::newRow("colour photo")
            << u"color.jpg"_s << u"Image"_s << u": 640X480, 24 bits"_s << 0.0;
        QTest::newRow("grey photo") << u"grey.jpg"_s << u"Image"_s << u": 320X240, 8 bits"_s << 0.0;
        QTest::newRow("12 megapixels")
            << u"large.jpg"_s << u"Image"_s << u": 4000X3000, 24 bits"_s << 0.0;
        QTest::newRow("png photo") << u"scan.png"_s << u"Image"_s << u": 200X150, 24 bits"_s << 0.0;
        // The description comes from the header, which survives the cut, so the truncated file
        // still reports the full 640X480.
        QTest::newRow("truncated jpeg keeps its header")
            << u"truncated.jpg"_s << u"Image"_s << u": 640X480, 24 bits"_s << 0.0;
        QTest::newRow("8-bit mono wave")
            << u"mono8.wav"_s << u"Audio"_s << u": 44100 Hz,8 Bits, 1 Ch"_s << 2.0;
        QTest::newRow("16-bit stereo wave")
            << u"stereo16.wav"_s << u"Audio"_s << u": 44100 Hz,16 Bits, 2 Ch"_s << 2.0;
        QTest::newRow("22 kHz wave")
            << u"mono16.wav"_s << u"Audio"_s << u": 22050 Hz,16 Bits, 1 Ch"_s << 1.0;
        QTest::newRow("mp3 decodes to 16 bits")
            << u"tagged.mp3"_s << u"Audio"_s << u": 44100 Hz,16 Bits, 2 Ch"_s << 3.0;
        // The embedded cover picture is not counted as a video stream, so the file stays Audio
        // with one channel.
        QTest::newRow("cover picture is no stream")
            << u"cover.mp3"_s << u"Audio"_s << u": 44100 Hz,16 Bits, 1 Ch"_s << 3.0;
        QTest::newRow("wma") << u"song.wma"_s << u"Audio"_s << u": 44100 Hz,16 Bits, 2 Ch"_s << 2.0;
        // Movie descriptions join the video part and the audio part with a hyphen.
        QTest::newRow("mpg") << u"clip.mpg"_s << u"Movie"_s
                             << u": 320X240, 24 bits-: 44100 Hz,16 Bits, 1 Ch"_s << 2.0;
        QTest::newRow("avi") << u"clip.avi"_s << u"Movie"_s
                             << u": 320X240, 24 bits-: 44100 Hz,16 Bits, 1 Ch"_s << 2.0;
        QTest::newRow("wmv") << u"clip.wmv"_s << u"Movie"_s
                             << u": 320X240, 24 bits-: 44100 Hz,16 Bits, 1 Ch"_s << 2.0;
        QTest::newRow("mov") << u"clip.mov"_s << u"Movie"_s
                             << u": 320X240, 24 bits-: 44100 Hz,16 Bits, 1 Ch"_s << 2.0;
        // One stream with a length: the probe calls it audio, as it always has.
        QTest::newRow("video without sound")
            << u"silent.avi"_s << u"Audio"_s << u": 320X240, 24 bits"_s << 2.0;
    }
    void probes()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, description);
        QFETCH(double, seconds);
        // testMedia takes a C string, so the QString column is converted to UTF-8 for the call.
        const MediaProbeResult r = ProbeMedia(testMedia(file.toUtf8().constData()));
        QCOMPARE(r.probeKind, kind);
        QCOMPARE(r.description, description);
        // Zero demands the exact text "0"; other lengths are parsed and allowed 0.1 s either way,
        // and the text is printed on failure.
        if (seconds == 0.0)
            QCOMPARE(r.lengthText, u"0"_s);
        else
            QVERIFY2(std::abs(r.lengthText.toDouble() - seconds) < 0.1, qPrintable(r.lengthText));
    }

    void failsQuietlyOnBadFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("zero bytes") << u"empty.jpg"_s;
        QTest::newRow("rejected by libjpeg") << u"corrupt.jpg"_s;
        QTest::newRow("not a video") << u"broken.avi"_s;
        QTest::newRow("missing") << u"no-such-file.mp3"_s;
    }
    void failsQuietlyOnBadFiles()
    {
        QFETCH(QString, file);
        const QString path = testMedia(file.toUtf8().constData());
        const MediaProbeResult r = ProbeMedia(path);
        // A failed probe still reports lengthText "0", not an empty string, with empty kind and
        // description.
        QCOMPARE(r.lengthText, u"0"_s);
        QCOMPARE(r.probeKind, QString());
        QCOMPARE(r.description, QString());
        // The video probe and the photo thumbnailer both fall back to the same unplayable picture.
        const VideoProbeResult v = ProbeVideoAndThumbnail(path);
        QCOMPARE(v.milliseconds, 0);
        QCOMPARE(v.thumbnail, StandardPictures::unplayableVideo());
        QCOMPARE(MakePhotoThumbnail(path), StandardPictures::unplayableVideo());
    }

    void grabsTheFirstVideoFrame_data()
    {
        QTest::addColumn<QString>("file");
        // silent.avi is included: here it yields a frame and a two-second length, though
        // ProbeMedia classes it as Audio.
        for (const char *name : {"clip.mpg", "clip.avi", "clip.wmv", "clip.mov", "silent.avi"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void grabsTheFirstVideoFrame()
    {
        QFETCH(QString, file);
        const VideoProbeResult v = ProbeVideoAndThumbnail(testMedia(file.toUtf8().constData()));
        // The length must be 2000 ms within 100 ms; the measured number is printed on failure.
        QVERIFY2(
            std::abs(v.milliseconds - 2000) < 100, qPrintable(QString::number(v.milliseconds)));
        QCOMPARE(v.thumbnail.size(), ThumbnailSize);
        // ffmpeg's test pattern: a colourful frame, far from the grey
        // unplayable picture and close to the pattern's first frame.
        QVERIFY(meanDifference(v.thumbnail, StandardPictures::unplayableVideo()) > 40);
        QVERIFY(meanDifference(v.thumbnail, reference("color.jpg")) < 25);
    }

    void picturePathsAreNotVideos()
    {
        // A photo path gives 0 ms and a thumbnail of the photo itself, within the tolerance of 6
        // used for photo thumbnails.
        const VideoProbeResult v = ProbeVideoAndThumbnail(testMedia("color.jpg"));
        QCOMPARE(v.milliseconds, 0);
        QVERIFY(meanDifference(v.thumbnail, reference("color.jpg")) < 6);
    }

    void photoThumbnailsCoverTheCell_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("colour") << u"color.jpg"_s << 6.0;
        QTest::newRow("grey") << u"grey.jpg"_s << 6.0;
        // The 12-megapixel photo is allowed 8 instead of 6 because, as the row name says, it is
        // DCT scaled on decode.
        QTest::newRow("12 megapixels, DCT scaled") << u"large.jpg"_s << 8.0;
        QTest::newRow("png through Qt") << u"scan.png"_s << 6.0;
    }
    void photoThumbnailsCoverTheCell()
    {
        QFETCH(QString, file);
        QFETCH(double, tolerance);
        // The QByteArray is kept in a variable so the constData pointer stays valid for both calls
        // below.
        const QByteArray name = file.toUtf8();
        const QImage thumbnail = MakePhotoThumbnail(testMedia(name.constData()));
        QCOMPARE(thumbnail.size(), ThumbnailSize);
        QVERIFY(meanDifference(thumbnail, reference(name.constData())) < tolerance);
    }

    void findsAHeaderBehindLargeMetadata()
    {
        // Two full application segments push the frame header past 128 KiB.
        QFile source(testMedia("color.jpg"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray jpeg = source.readAll();
        // left(2) keeps the opening marker, so the new segments sit right after it and before the
        // original segments.
        QByteArray padded = jpeg.left(2);
        for (int i = 0; i < 2; ++i)
            padded += QByteArray("\xff\xef\xff\xff", 4) + QByteArray(0xFFFF - 2, 'x');
        padded += jpeg.mid(2);
        MediaCopies dir;
        QFile out(dir.path(u"metadata.jpg"_s));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(padded);
        out.close();
        // The padded file must probe exactly like the original; the kind and description are
        // compared together.
        const MediaProbeResult r = ProbeMedia(out.fileName());
        QCOMPARE(r.probeKind + r.description,
            ProbeMedia(testMedia("color.jpg")).probeKind
                + ProbeMedia(testMedia("color.jpg")).description);
        // This check rules out both probes failing alike with empty text.
        QCOMPARE(r.probeKind, u"Image"_s);
    }

    void truncatedJpegStillGivesAPicture()
    {
        const QImage thumbnail = MakePhotoThumbnail(testMedia("truncated.jpg"));
        QCOMPARE(thumbnail.size(), ThumbnailSize);
        // Decoding keeps what was read before the data ran out, so the result is not the fallback
        // picture.
        QVERIFY(thumbnail != StandardPictures::unplayableVideo());
        // The top rows decoded before the data ran out match the photo.
        const QImage top = thumbnail.copy(0, 0, 128, 10);
        QVERIFY(meanDifference(top, reference("color.jpg").copy(0, 0, 128, 10)) < 10);
    }

    void previewsDecodeOnlyWhatTheyShow()
    {
        // 4000x3000 covers 320x240 at 1/8 scale: 500x375.
        QCOMPARE(
            decodePhotoCovering(testMedia("large.jpg"), QSize(320, 240)).size(), QSize(500, 375));
        // 1/2 scale gives 2000x1500, the smallest size that still covers 1200x900, since 1/4 would
        // give only 1000x750.
        QCOMPARE(decodePhotoCovering(testMedia("large.jpg"), QSize(1200, 900)).size(),
            QSize(2000, 1500));
        // The PNG comes back at exactly the requested 100x75, half its 200x150.
        QCOMPARE(decodePhotoCovering(testMedia("scan.png"), QSize(100, 75)).size(), QSize(100, 75));
        // Unlike MakePhotoThumbnail, a failed decode here gives a null image, not the fallback
        // picture.
        QVERIFY(decodePhotoCovering(testMedia("corrupt.jpg"), QSize(100, 75)).isNull());
    }

    void refusesWhatWouldHangOrExhaustMemory()
    {
        MediaCopies dir;
        // A FIFO would block the first open, a device never end.
        QStringList hostile;
        for (const char *name : {"pipe.mp3", "pipe.jpg"}) {
            const QByteArray fifo = QFile::encodeName(dir.path(QString::fromLatin1(name)));
            // mkfifo returns 0 on success, and mode 0600 lets only the owner read and write; no
            // writer ever opens the FIFO.
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            hostile.append(QFile::decodeName(fifo));
        }
        // A link named .mp3 pointing at /dev/zero gives an endless stream of zeros.
        QVERIFY(QFile::link(u"/dev/zero"_s, dir.path(u"zero.mp3"_s)));
        hostile.append(dir.path(u"zero.mp3"_s));
        // Eight gigabytes of zeros (sparse): a parser that finds no frame
        // would read them all into memory.
        QFile zeros(dir.path(u"zeros.mp3"_s));
        // 8LL << 30 is 8,589,934,592 bytes; resize makes the file sparse, so it costs almost no
        // disk.
        QVERIFY(zeros.open(QIODevice::WriteOnly) && zeros.resize(8LL << 30));
        zeros.close();
        // The zeros file joins only this loop: it must probe to "0" but may still be accepted by
        // Music albums, while the FIFOs and the device link must be refused.
        for (const QString &path : std::as_const(hostile) + QStringList{zeros.fileName()}) {
            QCOMPARE(ProbeMedia(path).lengthText, u"0"_s);
            QVERIFY2(
                !AcceptsFile(path, AlbumType::Music) || path == zeros.fileName(), qPrintable(path));
        }
        // Only the FIFOs and the device link go through the photo thumbnailer.
        for (const QString &path : std::as_const(hostile))
            QCOMPARE(MakePhotoThumbnail(path), StandardPictures::unplayableVideo());

        // A photo declaring 40000x40000 pixels is not decoded at all.
        QFile source(testMedia("color.jpg"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray jpeg = source.readAll();
        // In the JPEG frame header the height sits 5 bytes after the marker (2 marker bytes, 2
        // length bytes, 1 precision byte) and the width 7 bytes after it.
        const qsizetype sof = jpeg.indexOf("\xff\xc0");
        QVERIFY(sof > 0);
        for (const qsizetype at : {sof + 5, sof + 7}) {
            // Both are big-endian 16-bit values: 40000 >> 8 is 156 and 40000 & 0xFF is 64, and 156
            // * 256 + 64 = 40000.
            jpeg[at] = char(40000 >> 8);
            jpeg[at + 1] = char(40000 & 0xFF);
        }
        QFile huge(dir.path(u"huge.jpg"_s));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.write(jpeg) == jpeg.size());
        huge.close();
        // The probe still reads the header and reports an image; only decoding is refused, by both
        // the thumbnailer and the preview decoder.
        QCOMPARE(ProbeMedia(huge.fileName()).probeKind, u"Image"_s);
        QCOMPARE(MakePhotoThumbnail(huge.fileName()), StandardPictures::unplayableVideo());
        QVERIFY(decodePhotoCovering(huge.fileName(), QSize(320, 240)).isNull());
    }

    void standardPicturesDiffer()
    {
        // The music picture must have the thumbnail size, and all three standard pictures must
        // differ from one another.
        const QImage music = StandardPictures::music();
        QCOMPARE(music.size(), ThumbnailSize);
        QVERIFY(music != StandardPictures::unplayableVideo());
        QVERIFY(music != StandardPictures::albumLink());
        QVERIFY(StandardPictures::albumLink() != StandardPictures::unplayableVideo());
    }
};

QTEST_GUILESS_MAIN(TestMediaProbe)
#include "tst_MediaProbe.moc"
