// The command line when the window is first shown, and the question before
// it closes.

#include "CommandFixture.h"
#include "commands/LifecycleCommands.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// Fixture for these tests: the shared command fixture plus a handle on its session's lifecycle
// commands, so each case reaches openFromAnotherStart, openCommandLine and FormCloseQuery
// directly.
struct Lifecycle : CommandFixture
{
    // Bound during construction from the base's session, which the base class builds first, so the
    // reference is ready before any test body runs.
    LifecycleCommands &lifecycle = session.lifecycle();
};
} // namespace

// Each slot builds fresh fixtures, so no album, prompt script or quit flag carries from one case
// to the next.
class TestLifecycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A first fixture only writes a playlist (type 2 album, one photo) to disk; save's result is
    // checked as false on success.
    void opensWhatALaterStartWasGiven()
    {
        Lifecycle made;
        made.newAlbum(2);
        made.add(&EditingCommands::ImageMenuClick, {made.media.copy("color.jpg")});
        const QString playlist = made.media.path(u"show.ppl"_s);
        QVERIFY(!AlbumFiles::save(made.album, playlist));

        // The receiving editor holds an image album with one photo, so a later start has data to
        // ask about.
        Lifecycle f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("grey.jpg")});
        // While another album is read, nothing is taken.
        f.album.setOpening(true);
        f.lifecycle.openFromAnotherStart({playlist});
        QCOMPARE(f.album.albumType(), AlbumType::Image);
        f.album.setOpening(false);

        // No to the save question drops the open album: the playlist replaces it, giving type Ppl,
        // its path and its single object, and the device commands come on for that type.
        f.prompts.answers = {UserPrompts::Answer::No};
        f.lifecycle.openFromAnotherStart({playlist});
        QCOMPARE(
            f.prompts.texts(), QStringList{u"There is data in the album. Do you want to save?"_s});
        QCOMPARE(f.album.albumType(), AlbumType::Ppl);
        QCOMPARE(f.album.filePath(), playlist);
        QCOMPARE(f.album.objectCount(), 1);
        QVERIFY(f.state.commands().deviceCommands);

        // Media files are added as if dropped: what the album takes.
        f.lifecycle.openFromAnotherStart(
            {f.media.copy("color.jpg", u"b.jpg"_s), f.media.copy("mono8.wav")});
        // Of the two files handed over, only one becomes an object (count 1 to 2), and it is the
        // photo, at index 1.
        QCOMPARE(f.album.objectCount(), 2);
        QCOMPARE(f.album.object(1).mainFile, f.media.path(u"b.jpg"_s));
    }

    // The saved album's upper-case ".PVM" is still read as an image album, and the Music type set
    // beforehand is replaced by what the file holds, with no type dialog.
    void opensAnAlbumNamedOnTheCommandLine()
    {
        Lifecycle made;
        made.newAlbum(0);
        made.add(&EditingCommands::ImageMenuClick, {made.media.copy("color.jpg")});
        const QString album = made.media.path(u"trip.PVM"_s);
        QVERIFY(!AlbumFiles::save(made.album, album));

        Lifecycle f;
        f.album.setAlbumType(AlbumType::Music);
        f.lifecycle.openCommandLine({album});
        QCOMPARE(f.prompts.typeDialogs, 0);
        QCOMPARE(f.album.albumType(), AlbumType::Image);
        QCOMPARE(f.album.objectCount(), 1);
        // The caption joins the program's title with the album's file name.
        QCOMPARE(f.state.caption(), u"Harlowe Lumavine - trip.PVM"_s);
        QCOMPARE(f.state.typeLabel(), u"Image Album"_s);

        // A missing album: no album at all, and nothing is asked.
        Lifecycle g;
        g.lifecycle.openCommandLine({g.media.path(u"gone.ppl"_s)});
        QVERIFY(!g.album.outline().hasRoot());
        QCOMPARE(g.prompts.typeDialogs, 0);
        // Cancel in the type dialog after such a start keeps the editor.
        g.editing.NewAlnummenuClick();
        // The type dialog was shown once; with no answer scripted, the editor does not quit.
        QCOMPARE(g.prompts.typeDialogs, 1);
        QVERIFY(!g.state.quitRequested);
        // Open then gives the album its type's commands (add was off).
        QVERIFY(!g.state.commands().addImage);
        // Open is answered from the script with the album saved above, which has one photo.
        g.prompts.openAnswers = {{album}};
        g.files.OpenAlbummenuClick();
        QCOMPARE(g.album.objectCount(), 1);
        QVERIFY(g.state.commands().addImage && g.state.commands().addMovie);
        QCOMPARE(g.state.typeLabel(), u"Image Album"_s);

        // ".pvm" in a folder name is enough to be read as an image album.
        Lifecycle h;
        // The folder's name carries ".pvm" while the file inside is a plain photo.
        QDir().mkpath(h.media.path(u"x.pvm.old"_s));
        const QString photo = h.media.path(u"x.pvm.old/photo.jpg"_s);
        QFile::copy(testMedia("color.jpg"), photo);
        h.album.setAlbumType(AlbumType::Ppl);
        h.lifecycle.openCommandLine({photo});
        QCOMPARE(h.album.albumType(), AlbumType::Image);
        QCOMPARE(h.album.filePath(), photo);
        // Read as an album, the photo fails, so the first prompt reports the unreadable album
        // file.
        QVERIFY(h.prompts.texts().first().startsWith(u"The album file can not be read."_s));
    }

    // Type answer 0 gives an image album: of a photo, a song and a photo, the two photos are added
    // and the second is listed as "2:b.jpg", numbered from 1.
    void addsMediaNamedOnTheCommandLine()
    {
        Lifecycle f;
        f.prompts.typeAnswers = {0};
        const QStringList files = {f.media.copy("color.jpg", u"a.jpg"_s), f.media.copy("mono8.wav"),
            f.media.copy("grey.jpg", u"b.jpg"_s)};
        f.lifecycle.openCommandLine(files);
        QCOMPARE(f.prompts.typeDialogs, 1);
        QCOMPARE(f.album.objectCount(), 2);
        QCOMPARE(f.album.outline().entry(1).text, u"2:b.jpg"_s);

        Lifecycle g;
        // Type answer 2 (the playlist type) takes only one object from a song, a video and an
        // upper-case ".JPG".
        g.prompts.typeAnswers = {2};
        g.lifecycle.openCommandLine({g.media.copy("mono8.wav"), g.media.copy("clip.avi"),
            g.media.copy("color.jpg", u"c.JPG"_s)});
        QCOMPARE(g.album.objectCount(), 1);

        // Cancel in the first type dialog ends the editor.
        Lifecycle h;
        h.lifecycle.openCommandLine({});
        QVERIFY(h.state.quitRequested);
    }

    void asksBeforeClosing()
    {
        Lifecycle f;
        // FormCloseQuery returns true to let the window close; with no album or an empty one,
        // nothing is asked.
        QVERIFY(f.lifecycle.FormCloseQuery()); // no album
        f.newAlbum(0);
        QVERIFY(f.lifecycle.FormCloseQuery()); // no objects
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        // Marked unmodified so the question below is shown to come regardless of changes.
        f.album.setModified(false);

        f.album.setOpening(true);
        QVERIFY(!f.lifecycle.FormCloseQuery());
        QCOMPARE(f.prompts.texts().last(), u"Opening album. Terminate when we open the album"_s);
        f.album.setOpening(false);

        // Asked even when nothing changed.
        f.prompts.clear();
        f.prompts.answers = {UserPrompts::Answer::Cancel};
        QVERIFY(!f.lifecycle.FormCloseQuery());
        QCOMPARE(f.prompts.shown[0].text, u"There is data in the album. Do you want to save?"_s);
        QCOMPARE(f.prompts.shown[0].buttons, UserPrompts::Buttons::YesNoCancel);
        QCOMPARE(f.prompts.shown[0].icon, UserPrompts::Icon::Question);
        f.prompts.answers = {UserPrompts::Answer::No};
        QVERIFY(f.lifecycle.FormCloseQuery());
        // Yes closes only when the save wrote the file.
        f.prompts.answers = {UserPrompts::Answer::Yes};
        // Yes with no save path scripted writes nothing, so the window stays open.
        QVERIFY(!f.lifecycle.FormCloseQuery());
        f.prompts.answers = {UserPrompts::Answer::Yes};
        f.prompts.saveAnswers = {f.media.path(u"kept.pvm"_s)};
        QVERIFY(f.lifecycle.FormCloseQuery());
        QVERIFY(QFile::exists(f.media.path(u"kept.pvm"_s)));
    }
};

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_Lifecycle.moc"
