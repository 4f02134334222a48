// Classification by extension, acceptance per album type, durations and the
// rounding rules every size and total depends on.

#include "TestMedia.h"
#include "album/MediaClass.h"
#include "core/Duration.h"
#include "core/Rounding.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestMediaClass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classifies_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("expected");
        // The expected values are ClassifyExtension's result as an int: 1 for photos and anything
        // unknown, 2 for video, 3 for mp3 and wma, 4 for wav.
        QTest::newRow("upper-case video") << u"/m/clip.MPG"_s << 2;
        QTest::newRow("wma") << u"/m/song.WMA"_s << 3;
        QTest::newRow("wav") << u"/m/take.wav"_s << 4;
        // jpeg gets 1 only through the fallback, since it is not in the extension table.
        QTest::newRow("jpeg is not listed") << u"/m/scan.jpeg"_s << 1;
        QTest::newRow("unknown is a photo") << u"/m/notes.txt"_s << 1;
        QTest::newRow("dat video") << u"C:\\VCD\\AVSEQ01.DAT"_s << 2;
        // Only the text after the last dot of the final path component counts; a dot in a folder
        // name, with slash or backslash separators, leaves the file without an extension, so it
        // falls back to 1.
        QTest::newRow("dot in folder only") << u"/m/clips.avi/readme"_s << 1;
        QTest::newRow("windows folder dot") << u"C:\\a.mp3\\b"_s << 1;
        // x.mp3.wav ends in wav, so it gets 4, not 3.
        QTest::newRow("last dot wins") << u"/m/x.mp3.wav"_s << 4;
        // Every video extension of the table, each in its own row.
        for (const char *ext : {"asf", "wmv", "mov", "mpeg", "avi", "dat", "mpg"})
            QTest::newRow(ext) << u"/v/clip."_s + QString::fromLatin1(ext) << 2;
        QTest::newRow("mp3") << u"/m/song.mp3"_s << 3;
    }
    void classifies()
    {
        QFETCH(QString, path);
        QFETCH(int, expected);
        QCOMPARE(int(ClassifyExtension(path)), expected);
    }

    void acceptsPerAlbumType()
    {
        MediaCopies dir;
        // MediaCopies copies fixtures under new names, so the copy's name and its case are what
        // AcceptsFile sees.
        const QString wav = dir.copy("mono8.wav", u"a.wav"_s);
        const QString mov = dir.copy("clip.mov", u"b.MOV"_s);
        const QString jpg = dir.copy("color.jpg", u"c.jpg"_s);
        const QString upperJpg = dir.copy("color.jpg", u"d.JPG"_s);
        const QString mp3 = dir.copy("tagged.mp3", u"e.mp3"_s);
        const QString png = dir.copy("scan.png", u"f.png"_s);

        // Music albums take sound and video files but not photos.
        QVERIFY(AcceptsFile(wav, AlbumType::Music));
        QVERIFY(AcceptsFile(mov, AlbumType::Music));
        QVERIFY(!AcceptsFile(jpg, AlbumType::Music));

        // Image albums take JPEG photos and video, but neither mp3 nor png, even though the probe
        // reports png as an image.
        QVERIFY(AcceptsFile(jpg, AlbumType::Image));
        QVERIFY(AcceptsFile(mov, AlbumType::Image));
        QVERIFY(!AcceptsFile(mp3, AlbumType::Image));
        QVERIFY(!AcceptsFile(png, AlbumType::Image));

        // Ppl albums take only JPEG photos, with the extension in any case.
        QVERIFY(AcceptsFile(jpg, AlbumType::Ppl));
        QVERIFY(AcceptsFile(upperJpg, AlbumType::Ppl));
        QVERIFY(!AcceptsFile(mov, AlbumType::Ppl));
        QVERIFY(!AcceptsFile(wav, AlbumType::Ppl));

        // A path that does not exist is refused by every album type, as is the path built from an
        // empty name.
        for (AlbumType type : {AlbumType::Image, AlbumType::Music, AlbumType::Ppl})
            QVERIFY(!AcceptsFile(dir.path(u"missing.jpg"_s), type));
        QVERIFY(!AcceptsFile(dir.path(QString()), AlbumType::Image));
    }

    void formatsDurations_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("5") << u"5"_s << u"00:00:05"_s;
        // 215.9 is cut to 215 whole seconds, which is 3 minutes 35 seconds; the fraction is
        // dropped, not rounded.
        QTest::newRow("fraction is cut") << u"215.9"_s << u"00:03:35"_s;
        QTest::newRow("an hour") << u"3600"_s << u"01:00:00"_s;
        QTest::newRow("zero") << u"0"_s << u"00:00:00"_s;
        // 360000 / 3600 = 100 hours, shown in full rather than wrapped at 24.
        QTest::newRow("hours are not wrapped") << u"360000"_s << u"100:00:00"_s;
        QTest::newRow("probe text") << u"215.346575963719"_s << u"00:03:35"_s;
        // Text that is not a number, negative values and values too large to convert all format as
        // zero.
        QTest::newRow("not a number") << u"DEVICE"_s << u"00:00:00"_s;
        QTest::newRow("negative") << u"-3"_s << u"00:00:00"_s;
        QTest::newRow("huge") << u"1e300"_s << u"00:00:00"_s;
    }
    void formatsDurations()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, expected);
        QCOMPARE(FormatDuration(seconds), expected);
    }

    void keepsProbeTextsExact()
    {
        // secondsText prints the shortest text that keeps the value, with no trailing ".0" on
        // whole numbers.
        QCOMPARE(secondsText(215.346575963719), u"215.346575963719"_s);
        QCOMPARE(secondsText(0.0), u"0"_s);
        QCOMPARE(secondsText(2.6), u"2.6"_s);
        QCOMPARE(secondsText(5.0), u"5"_s);
    }

    void roundsHalvesToEven()
    {
        // Ties go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2); anything just above a
        // tie rounds up.
        QCOMPARE(Rounding::halfEven(2.5), 2);
        QCOMPARE(Rounding::halfEven(3.5), 4);
        QCOMPARE(Rounding::halfEven(-2.5), -2);
        QCOMPARE(Rounding::halfEven(2.500001), 3);

        // kilobytes divides bytes by 1000 and rounds half to even: 500 is 0.5 so 0, 1500 gives 2,
        // 2500 gives 2, and 12,345,500 is 12345.5 so 12346.
        QCOMPARE(Rounding::kilobytes(0), 0);
        QCOMPARE(Rounding::kilobytes(499), 0);
        QCOMPARE(Rounding::kilobytes(500), 0);
        QCOMPARE(Rounding::kilobytes(1500), 2);
        QCOMPARE(Rounding::kilobytes(2500), 2);
        QCOMPARE(Rounding::kilobytes(2501), 3);
        QCOMPARE(Rounding::kilobytes(12'345'500), 12'346);
    }

    void mulDivRoundsHalfAwayFromZero()
    {
        // mulDiv(a, b, c) is a*b/c with ties away from zero: 3/2 = 1.5 gives 2, -1.5 gives -2, and
        // 640*300/480 is exactly 400.
        QCOMPARE(Rounding::mulDiv(3, 1, 2), 2);
        QCOMPARE(Rounding::mulDiv(5, 1, 2), 3);
        QCOMPARE(Rounding::mulDiv(-3, 1, 2), -2);
        QCOMPARE(Rounding::mulDiv(640, 300, 480), 400);
        // A zero divisor returns -1 instead of dividing.
        QCOMPARE(Rounding::mulDiv(1, 1, 0), -1);
    }

    void parsesDecimalsWithTheCLocale()
    {
        bool ok = true;
        // Parsing follows the C locale, so the comma form fails with ok false and 0.0, and "nan"
        // also gives 0.0 rather than a NaN.
        QCOMPARE(Rounding::parseDecimal(u"2.6"_s, &ok), 2.6);
        QVERIFY(ok);
        QCOMPARE(Rounding::parseDecimal(u"2,6"_s, &ok), 0.0);
        QVERIFY(!ok);
        QCOMPARE(Rounding::parseDecimal(u"nan"_s, &ok), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestMediaClass)
#include "tst_MediaClass.moc"
