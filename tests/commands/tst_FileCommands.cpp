// Save, Save As and Open headless: dialogs, name checks, overwrite questions,
// failures that must change nothing, and the property pages.

#include "CommandFixture.h"
#include "commands/ExportCommands.h"
#include "commands/SlideCommands.h"
#include "commands/VideoExportCommands.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// Reads a whole file; a path that cannot be opened yields an empty QByteArray, so a missing file
// compares as empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Save on an empty album reports No file to save with an error icon, while Save As shows a
    // message without icon; then the first Save asks for a name and later Saves write without
    // asking.
    void savesANewAlbumThenSavesAgainWithoutAsking()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.files.SaveAlbummenuClick();
        QCOMPARE(f.prompts.shown.last().text, u"No file to save."_s);
        QCOMPARE(f.prompts.shown.last().icon, UserPrompts::Icon::Error);
        f.files.SaveAsAlbummenuClick();
        QCOMPARE(f.prompts.shown.last().icon, UserPrompts::Icon::None);

        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        // The answer has no suffix, and the album path becomes trip.pvm, so the save adds .pvm for
        // an image album.
        f.prompts.saveAnswers = {f.media.path(u"trip"_s)};
        f.files.SaveAlbummenuClick();
        QCOMPARE(f.prompts.saveSuggestions, QStringList{u"NoName"_s});
        QCOMPARE(f.album.filePath(), f.media.path(u"trip.pvm"_s));
        QCOMPARE(f.state.caption(), u"Harlowe Lumavine - trip.pvm"_s);
        QVERIFY(f.state.saveCompleted);
        QVERIFY(!f.album.modified());
        // The file holds one mpv:StillRef per photo: one now, two after the second save.
        QVERIFY(contents(f.media.path(u"trip.pvm"_s)).contains("mpv:StillRef"));

        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("grey.jpg")});
        f.prompts.clear();
        f.files.SaveAlbummenuClick();
        QCOMPARE(f.prompts.saveSuggestions.size(), 0);
        QCOMPARE(contents(f.media.path(u"trip.pvm"_s)).count("mpv:StillRef"), 2);
        // Save As always shows the dialog.
        f.prompts.saveAnswers = {f.media.path(u"copy.pvm"_s)};
        f.files.SaveAsAlbummenuClick();
        // Save As proposes the current name trip.pvm, against NoName on the first save.
        QCOMPARE(f.prompts.saveSuggestions, QStringList{u"trip.pvm"_s});
        QCOMPARE(f.album.fileName(), u"copy.pvm"_s);
    }

    // While setOpening(true) holds, each whole-album command shows the same message and does
    // nothing.
    void commandsThatTakeTheWholeAlbumWaitForTheOpening()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        ExportCommands &exporting = f.session.exporting();
        SlideCommands &slides = f.session.slides();
        VideoExportCommands &video = f.session.video();
        // Still being read: what is there is not the whole album.
        f.album.setOpening(true);
        f.prompts.clear();
        // Three save answers are queued; all three still being there shows no command opened a
        // save dialog.
        f.prompts.saveAnswers
            = {f.media.path(u"a.pvm"_s), f.media.path(u"b.pvm"_s), f.media.path(u"c.mp4"_s)};
        f.files.SaveAlbummenuClick();
        f.files.SaveAsAlbummenuClick();
        exporting.mnuExport_HDDClick();
        // Both exports return false and create neither the out nor the player folder.
        QVERIFY(!exporting.exportToDisk(f.media.path(u"out/d.pvm"_s)));
        QVERIFY(!exporting.exportToPlayer(f.media.path(u"player/"_s), u"KV-30"_s, u"e"_s));
        QVERIFY(!slides.firstslideClick());
        QVERIFY(!slides.CurrentMenuClick());
        video.exportToVideo();
        // Eight messages: Save, Save As, the disk export menu, the two exports, the two slide
        // commands and the video export show one each.
        QCOMPARE(f.prompts.texts(),
            QStringList(8, u"Opening album. Terminate when we open the album"_s));
        QCOMPARE(f.prompts.saveAnswers.size(), 3);
        QVERIFY(QDir(f.media.path({})).entryList({u"*.pvm"_s}).isEmpty());
        QVERIFY(!QFileInfo::exists(f.media.path(u"out"_s)));
        QVERIFY(!QFileInfo::exists(f.media.path(u"player"_s)));
        // Once read, they run.
        f.album.setOpening(false);
        f.prompts.clear();
        // The first queued answer, a.pvm, is used now.
        f.files.SaveAlbummenuClick();
        QVERIFY(QFileInfo::exists(f.media.path(u"a.pvm"_s)));
    }

    // In a ppl album a name with a colon is refused with an error, then an existing file raises
    // two questions; No to the second leaves the file untouched and the album unnamed.
    void checksNamesAndAsksBeforeOverwriting()
    {
        CommandFixture f;
        f.newAlbum(2);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        const QString existing = f.media.copy("color.jpg", u"old.ppl"_s);
        const QByteArray before = contents(existing);
        // Answers are used in order: Ok closes the character error, Yes passes the same-name
        // question, No refuses the overwrite.
        f.prompts.saveAnswers = {f.media.path(u"bad:name.ppl"_s), existing};
        f.prompts.answers
            = {UserPrompts::Answer::Ok, UserPrompts::Answer::Yes, UserPrompts::Answer::No};
        f.files.SaveAlbummenuClick();
        QCOMPARE(f.prompts.texts(),
            QStringList({u" The next character can not use to the file name.\r\r\\ / : * ? < > |"_s,
                u"Same file name exists. Do you want to save?"_s,
                u"The album file exists.\r\n\r\n"_s + existing + u"\r\n\r\nOverwrite it?"_s}));
        // Only the first message has an error icon, and the same-name question has Yes and No
        // buttons.
        QCOMPARE(f.prompts.shown[0].icon, UserPrompts::Icon::Error);
        QCOMPARE(f.prompts.shown[1].buttons, UserPrompts::Buttons::YesNo);
        QCOMPARE(contents(existing), before);
        QCOMPARE(f.album.fileName(), u"NoName"_s);
        QVERIFY(!f.state.saveCompleted);

        // No to the dialog's question keeps it open for another name.
        f.prompts.clear();
        // No to the same-name question reopens the dialog, which then takes new.ppl; a ppl file
        // starts with <PRESENTATION>.
        f.prompts.saveAnswers = {existing, f.media.path(u"new.ppl"_s)};
        f.prompts.answers = {UserPrompts::Answer::No};
        f.files.SaveAlbummenuClick();
        QCOMPARE(f.album.fileName(), u"new.ppl"_s);
        QVERIFY(contents(f.media.path(u"new.ppl"_s)).startsWith("<PRESENTATION>"));

        // Each refused character on its own, "|" as much as ":".
        for (const QChar c : u"<>*?\\|:"_s) {
            // checkSaveName is called directly, so each character is tested without any dialog.
            QVERIFY2(!f.files.checkSaveName(f.media.path(u"a"_s + c + u"b.ppl"_s)),
                qPrintable(QString(c)));
        }
        // A semicolon is allowed, unlike the seven characters above.
        QVERIFY(f.files.checkSaveName(f.media.path(u"a;b.ppl"_s)));
    }

    // A save into a folder that does not exist reports the path and leaves name, path, caption,
    // modified flag and saveCompleted as before.
    void aFailedWriteChangesNothing()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        f.prompts.saveAnswers = {u"/no/such/folder/a.pvm"_s};
        f.files.SaveAlbummenuClick();
        // startsWith is used because the message goes on after the path and a blank line.
        QVERIFY(f.prompts.shown.last().text.startsWith(
            u"The album file can not be written.\r\n\r\n/no/such/folder/a.pvm\r\n\r\n"_s));
        QCOMPARE(f.album.fileName(), u"NoName"_s);
        QCOMPARE(f.album.filePath(), QString());
        QCOMPARE(f.state.caption(), u"Harlowe Lumavine - NoName"_s);
        QVERIFY(f.album.modified());
        QVERIFY(!f.state.saveCompleted);
    }

    // Saves trip.pvm, then a copy with transition choice 2, then opens them from a modified audio
    // album.
    void opensAlbums()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        f.prompts.saveAnswers = {f.media.path(u"trip.pvm"_s)};
        f.files.SaveAlbummenuClick();

        // From a music album, a chosen .pvm opens as an image album with
        // the image album's commands, pages and label.
        f.properties.Image5Click(2);
        f.prompts.saveAnswers = {f.media.path(u"wipe.pvm"_s)};
        f.files.SaveAsAlbummenuClick();
        f.newAlbum(1);
        f.add(&EditingCommands::audiomenuClick, {f.media.copy("tagged.mp3")});
        AlbumProperties p = f.album.properties();
        p.title = u"Old"_s;
        f.album.setProperties(p);
        QList<bool> &busy = f.window.busy;
        busy.clear();
        f.prompts.clear();
        // No to the save question drops the audio album with its title Old, so the opened album's
        // title is empty.
        f.prompts.answers = {UserPrompts::Answer::No};
        f.prompts.openAnswers = {{f.media.path(u"trip.pvm"_s)}};
        f.files.OpenAlbummenuClick();
        QCOMPARE(
            f.prompts.texts(), QStringList{u"There is data in the album. Do you want to save?"_s});
        // The open filter lists the .mum type first, then all three album suffixes, although a
        // .pvm is chosen.
        QCOMPARE(f.prompts.openRequests.first().filter,
            u"Album File(*.mum)|*.mum|All albums (*.pvm *.mum *.ppl)|*.pvm;*.mum;*.ppl|"_s);
        QCOMPARE(f.album.albumType(), AlbumType::Image);
        QVERIFY(f.state.commands().addImage && !f.state.commands().addMusic);
        QCOMPARE(f.state.typeLabel(), u"Image Album"_s);
        // The pages must equal ApplyAlbumTypePages for Image, so opening sets them from the file's
        // type.
        QCOMPARE(f.state.pages(), ApplyAlbumTypePages(AlbumType::Image));
        QCOMPARE(f.album.objectCount(), 1);
        QCOMPARE(f.album.object(0).kind, ObjectKind::Still);
        QCOMPARE(f.album.properties().title, QString());
        QCOMPARE(f.state.caption(), u"Harlowe Lumavine - trip.pvm"_s);
        QVERIFY(!f.album.modified());
        QVERIFY(!f.album.opening());
        QCOMPARE(busy, QList<bool>({true, false}));
        // trip.pvm was saved with choice 0 and wipe.pvm with 2, and each open sets
        // transitionChoice to match.
        QCOMPARE(f.state.transitionChoice(), 0);
        f.prompts.openAnswers = {{f.media.path(u"wipe.pvm"_s)}};
        f.files.OpenAlbummenuClick();
        QCOMPARE(f.album.properties().albumTransition, u"VERTICALWIPE"_s);
        QCOMPARE(f.state.transitionChoice(), 2);

        // Unmodified: no question. A file gone since: its message.
        f.prompts.clear();
        // No save question is recorded because the opened album is unmodified; the missing
        // gone.mum gives an error and opening ends.
        f.prompts.openAnswers = {{f.media.path(u"gone.mum"_s)}};
        f.files.OpenAlbummenuClick();
        QCOMPARE(f.prompts.texts(), QStringList{u"The file is not exist."_s});
        QCOMPARE(f.prompts.shown[0].icon, UserPrompts::Icon::Error);
        QVERIFY(!f.album.opening());
    }

    // Opening trip.pvm after one of its photos is deleted leaves that entry out; a later Save to
    // the same file asks first, Save As to another file does not.
    void anIncompleteAlbumAsksBeforeItsFileLosesEntries()
    {
        CommandFixture f;
        f.newAlbum(0);
        const QString kept = f.media.copy("color.jpg", u"kept.jpg"_s);
        const QString moved = f.media.copy("grey.jpg", u"moved.jpg"_s);
        f.add(&EditingCommands::ImageMenuClick, {kept, moved});
        const QString trip = f.media.path(u"trip.pvm"_s);
        f.prompts.saveAnswers = {trip};
        f.files.SaveAlbummenuClick();
        const QByteArray whole = contents(trip);
        // moved.jpg is deleted from disk, so it cannot be found when trip.pvm is read.
        QVERIFY(QFile::remove(moved));

        f.prompts.clear();
        f.prompts.openAnswers = {{trip}};
        f.files.OpenAlbummenuClick();
        QCOMPARE(f.album.objectCount(), 1);
        // The warning gives the count 1 and the removed path.
        QCOMPARE(f.prompts.texts(),
            QStringList{
                u"1 entry of this album could not be found and was left out:\r\n\r\n"_s + moved});
        QCOMPARE(f.prompts.shown[0].caption, u"Confirm"_s);
        QCOMPARE(f.prompts.shown[0].icon, UserPrompts::Icon::Warning);

        // No keeps the file as it was; the save did not complete.
        f.prompts.clear();
        // saveCompleted is reset here, so the check after No shows this save left it false.
        f.state.saveCompleted = false;
        f.prompts.answers = {UserPrompts::Answer::No};
        f.files.SaveAlbummenuClick();
        QCOMPARE(f.prompts.texts(),
            QStringList{u"1 entry of this album was not found when it was opened.\r\nSave the "
                        "album without them? Its file then no longer lists them."_s});
        QCOMPARE(f.prompts.shown[0].buttons, UserPrompts::Buttons::YesNo);
        // No leaves the file byte for byte as it was.
        QCOMPARE(contents(trip), whole);
        QVERIFY(!f.state.saveCompleted);

        // Another file loses nothing, so Save As does not ask, and the
        // album then stands for that file.
        f.prompts.clear();
        const QString copy = f.media.path(u"copy.pvm"_s);
        f.prompts.saveAnswers = {copy};
        // No question is asked and the copy exists, while trip.pvm keeps its earlier bytes.
        f.files.SaveAsAlbummenuClick();
        QCOMPARE(f.prompts.texts(), QStringList());
        QVERIFY(QFile::exists(copy));
        QCOMPARE(contents(trip), whole);

        // Reopening trip.pvm misses the entry again; Yes then lets Save drop it, so the bytes
        // change and the save completes.
        f.prompts.openAnswers = {{trip}};
        f.files.OpenAlbummenuClick();
        f.prompts.clear();
        f.prompts.answers = {UserPrompts::Answer::Yes};
        f.files.SaveAlbummenuClick();
        QCOMPARE(f.prompts.texts().size(), 1);
        QVERIFY(contents(trip) != whole);
        QVERIFY(f.state.saveCompleted);
        f.prompts.clear();
        // Once the file has been written without the entry, the next Save asks nothing.
        f.files.SaveAlbummenuClick();
        QCOMPARE(f.prompts.texts(), QStringList());
    }

    // HOME points to a temporary folder, so the documents location used below lies under it.
    void writesTheOutlineDumpWhereItSays()
    {
        CommandFixture f;
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        // Unsaved: the documents folder, never the current directory.
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(home.path()));
        // An unsaved album's dump is NoName-Altreeview.txt in the documents folder, starting with
        // the root text New album.
        f.files.dumpOutline();
        const QString unsaved = documents + u"/NoName-Altreeview.txt"_s;
        QVERIFY(contents(unsaved).startsWith("New album"));
        QCOMPARE(f.prompts.texts().last(), u"The album outline was written to\r\n\r\n"_s + unsaved);
        // No nameless dump may appear in the current directory.
        QVERIFY(!QFile::exists(u"-Altreeview.txt"_s));

        f.prompts.saveAnswers = {f.media.path(u"trip.pvm"_s)};
        f.files.SaveAlbummenuClick();
        f.files.dumpOutline();
        // After saving, the dump goes beside the album, named from the full file name trip.pvm
        // plus -Altreeview.txt.
        QVERIFY(QFile::exists(f.media.path(u"trip.pvm-Altreeview.txt"_s)));

        // A folder where the dump should go: the reason is named.
        QVERIFY(QFile::remove(f.media.path(u"trip.pvm-Altreeview.txt"_s)));
        // A directory at the dump's path makes the write fail; the message names the path and,
        // after a blank line, a reason.
        QVERIFY(QDir().mkpath(f.media.path(u"trip.pvm-Altreeview.txt"_s)));
        f.files.dumpOutline();
        QVERIFY(f.prompts.texts().last().startsWith(
            u"The album outline could not be written to\r\n\r\n"_s
            + f.media.path(u"trip.pvm-Altreeview.txt"_s) + u"\r\n\r\n"_s));
        QCOMPARE(f.prompts.shown.last().icon, UserPrompts::Icon::Error);
    }

    // With a modified album marked as opened from the player, Yes to the save question exports it
    // once before opening; the flag is then cleared and the save commands are on.
    void aModifiedPlayerAlbumIsExportedBeforeOpening()
    {
        CommandFixture f;
        f.newAlbum(2);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        f.album.setOpenedFromPlayer(true);
        const int &exports = f.window.exports;
        f.prompts.answers = {UserPrompts::Answer::Yes};
        f.prompts.openAnswers = {{f.media.path(u"none.ppl"_s)}};
        f.files.OpenAlbummenuClick();
        QCOMPARE(exports, 1);
        QVERIFY(!f.album.openedFromPlayer());
        QVERIFY(f.state.saveCommandsEnabled());
    }

    // A JPG copied as broken.pvm cannot be read: one message, an empty album and opening cleared.
    void aMalformedFileLeavesAnEmptyAlbum()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        // setModified(false) skips the save question, so the single message is the read error.
        f.album.setModified(false);
        f.prompts.clear();
        f.prompts.openAnswers = {{f.media.copy("corrupt.jpg", u"broken.pvm"_s)}};
        f.files.OpenAlbummenuClick();
        QCOMPARE(f.prompts.shown.size(), 1);
        QVERIFY(f.prompts.shown[0].text.startsWith(u"The album file can not be read."_s));
        QCOMPARE(f.album.objectCount(), 0);
        QVERIFY(!f.album.opening());
    }

    // Covers the transition applied to every object, background music lengths and totals, refused
    // special files, the background image and a ppl album's music filter.
    void editsBackgroundAndTransition()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick,
            {f.media.copy("color.jpg", u"a.jpg"_s), f.media.copy("color.jpg", u"b.jpg"_s),
                f.media.copy("color.jpg", u"c.jpg"_s)});
        f.album.setModified(false);
        // Choice 1 writes HORIZONTALWIPE into all three objects and their outline field 2, and
        // marks the album modified.
        f.properties.Image5Click(1);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.album.object(i).transition, u"HORIZONTALWIPE"_s);
            QCOMPARE(f.album.outline().entry(i).children[2].text, u"HORIZONTALWIPE"_s);
        }
        QVERIFY(f.album.modified());
        QCOMPARE(f.state.transitionChoice(), 1);

        f.prompts.openAnswers = {{f.media.copy("tagged.mp3"), f.media.copy("stereo16.wav")}};
        f.properties.mnuAddBGMusic_PCClick();
        const auto &music = f.album.properties().backgroundMusic;
        QCOMPARE(music.size(), size_t(2));
        // The MP3 lasts 3 whole seconds and the WAV 2, for 5 in all; a track added from the dialog
        // has source PC.
        QCOMPARE(music[0].durationText, u"00:00:03"_s);
        QCOMPARE(music[1].source, u"PC"_s);
        QCOMPARE(f.album.properties().backgroundMusicSeconds, 5);
        QCOMPARE(f.album.totalBackgroundMusicText(), u"Total BG Music : 00:00:05"_s);
        f.properties.btnDeleteBGMusicClick(0);
        // Deleting track 0 takes its 3 seconds off the total, leaving 2.
        QCOMPARE(f.album.properties().backgroundMusicSeconds, 2);
        QCOMPARE(f.album.properties().backgroundMusic.size(), size_t(1));
        // The second delete empties the list before the long tracks are added.
        f.properties.btnDeleteBGMusicClick(0);
        // Whole seconds are cut per track, never rounded: 61.9 + 120.2 is
        // 61 + 120 = 181 (182 if rounded, either per track or in sum).
        f.prompts.openAnswers = {{f.media.copy("long61.wav"), f.media.copy("long120.wav")}};
        f.properties.mnuAddBGMusic_PCClick();
        QCOMPARE(music[0].durationText, u"00:01:01"_s);
        QCOMPARE(music[1].durationText, u"00:02:00"_s);
        QCOMPARE(f.album.properties().backgroundMusicSeconds, 181);
        QCOMPARE(f.album.totalBackgroundMusicText(), u"Total BG Music : 00:03:01"_s);
        f.properties.btnDeleteBGMusicClick(0);
        // Deleting the 61-second track leaves 120.
        QCOMPARE(f.album.properties().backgroundMusicSeconds, 120);
        // A FIFO is refused at once rather than waited on.
        const QByteArray fifo = QFile::encodeName(f.media.path(u"pipe.mp3"_s));
        // mkfifo returns 0 on success; the pipe is made with mode 0600 in the media folder.
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        f.prompts.openAnswers = {{QFile::decodeName(fifo)}};
        f.properties.mnuAddBGMusic_PCClick();
        QCOMPARE(f.prompts.shown.last().text,
            u"This file name can not add.\r\n\r\n"_s + QFile::decodeName(fifo));
        QCOMPARE(f.album.properties().backgroundMusic.size(), size_t(1));

        // A proc file is refused as background image with the Append error caption; a real JPG is
        // then taken and deleted again.
        f.prompts.openAnswers = {{u"/proc/sys/vm/compact_memory"_s}};
        f.properties.BtnAddBGImageClick();
        QCOMPARE(f.prompts.shown.last().text,
            u"This file name can not add.\r\n\r\n/proc/sys/vm/compact_memory"_s);
        QCOMPARE(f.prompts.shown.last().caption, u"Append error"_s);
        f.prompts.openAnswers = {{f.media.path(u"a.jpg"_s)}};
        f.properties.BtnAddBGImageClick();
        QCOMPARE(f.album.properties().backgroundImage, f.media.path(u"a.jpg"_s));
        f.properties.BtnDeleteBGImageClick();
        QCOMPARE(f.album.properties().backgroundImage, QString());

        // In a ppl album a WAV is refused as background music by its type, with its own message,
        // and the filter lists only MP3 and WMA.
        f.newAlbum(2);
        const QString wav = f.media.copy("mono8.wav");
        f.prompts.openAnswers = {{wav}};
        f.properties.mnuAddBGMusic_PCClick();
        QCOMPARE(
            f.prompts.texts(), QStringList{u"The file of this type can not add\r\n\r\n"_s + wav});
        QCOMPARE(f.prompts.openRequests.last().filter, u"Audio File(*.mp3;*.wma)|*.mp3;*.wma|"_s);
        QCOMPARE(f.state.pages().activePage, PageLayout::BackgroundMusicPage);
    }
};

// QTEST_GUILESS_MAIN runs these slots with a QCoreApplication, without a window system.
QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_FileCommands.moc"
