// The export core: which files an album takes along, where they go on a disk
// or a player, and copies that are whole or absent.

#include "../commands/CommandFixture.h"
#include "SmallDisk.h"
#include "TestMedia.h"
#include "album/AlbumDocument.h"
#include "commands/ExportCommands.h"
#include "export/ExportFileList.h"
#include "export/ExportLayout.h"
#include "export/ExportPlan.h"
#include "export/FileCopier.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds an album object of the given kind around one main file, with the duration "5" held as
// text and every other field left at its default, so each test sets only what it checks.
AlbumObject record(ObjectKind kind, const QString &main)
{
    AlbumObject o;
    o.kind = kind;
    o.mainFile = main;
    o.durationSeconds = u"5"_s;
    return o;
}

} // namespace

// Each private slot is one test case, run in the order declared. The export tests drive the
// command layer through CommandFixture, whose scripted prompts record every message, question and
// file dialog instead of showing them.
class TestExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The background music and image come first, then the objects in album order, then a "thumb"
    // marker and the thumbnails that add a file.
    void listsWhatTheAlbumTakesAlong()
    {
        MediaCopies dir;
        const QString a = dir.copy("color.jpg", u"a.jpg"_s);
        const QString b = dir.copy("grey.jpg", u"b.jpg"_s);
        const QString song = dir.copy("tagged.mp3", u"song.mp3"_s);
        ScriptedPrompts prompts;
        AlbumDocument album(prompts);
        album.ClearAlbum(u"New album"_s);
        AlbumProperties p = album.properties();
        p.backgroundMusic = {{song, u"00:00:03"_s, u"PC"_s},
            {u"System\\Music\\dev.mp3"_s, u"DEVICE"_s, u"Device"_s}};
        // This background image does not exist on disk, and the expected list leaves it out.
        p.backgroundImage = dir.path(u"gone.jpg"_s);
        album.setProperties(p);
        AlbumObject music = record(ObjectKind::AudioWithStill, song);
        music.memberFiles = {a, dir.path(u"missing member.jpg"_s)};
        // A thumbnail equal to its member or to the main file is no extra
        // file; another one is, also past the end of the members.
        music.memberThumbnails = {a, dir.path(u"thumb2.jpg"_s), song, dir.path(u"t4.jpg"_s)};
        for (const AlbumObject &o : {record(ObjectKind::Still, a), record(ObjectKind::Still, a),
                 record(ObjectKind::ManifestLink, dir.copy("color.jpg", u"x.pvm"_s)),
                 record(ObjectKind::ManifestLinkAsRead, dir.copy("color.jpg", u"y.pvm"_s)),
                 record(ObjectKind::Still, dir.path(u"moved.jpg"_s)), music})
            album.appendObject(o, OutlineNode{u"x"_s, {}});
        // Traced: the PC track (song) comes first and the DEVICE track is dropped; gone.jpg is
        // left out; the two stills each give a; both .pvm links and the missing moved.jpg give
        // nothing; the music object gives song, then both members, missing or not. Of its
        // thumbnails, a matches member 0 and song matches the main file, so only thumb2 and t4
        // follow the marker.
        const QStringList list = ExportFileList::BuildExportFileList(album);
        QCOMPARE(list,
            QStringList({song, a, a, song, a, dir.path(u"missing member.jpg"_s), u"thumb"_s,
                dir.path(u"thumb2.jpg"_s), dir.path(u"t4.jpg"_s)}));
        QVERIFY(ExportFileList::hasFiles(list));

        p.backgroundImage = b;
        p.backgroundMusic.clear();
        album.setProperties(p);
        // ClearAlbum keeps the properties set just before it, since b still heads the next list.
        album.ClearAlbum(u"New album"_s);
        album.appendObject(record(ObjectKind::Still, dir.path(u"moved.jpg"_s)), {u"x"_s, {}});
        // The marker is listed even when no thumbnail follows it.
        QCOMPARE(ExportFileList::BuildExportFileList(album), QStringList({b, u"thumb"_s}));
        p.backgroundImage.clear();
        album.setProperties(p);
        // With the background image gone too, no real file is left, and hasFiles says so even if
        // the marker remains.
        QVERIFY(!ExportFileList::hasFiles(ExportFileList::BuildExportFileList(album)));
    }

    // A disk gets its folders straight under the root, in the order Music, Photos, Movie,
    // PlayList. A player gets them under SYSTEM, in another order, with the album folder third.
    void laysOutDisksAndPlayers()
    {
        QTemporaryDir root;
        const QString r = root.path();
        const ExportLayout image
            = ExportLayout::of(ExportLayout::Target::Disk, AlbumType::Image, r, u"trip.pvm"_s);
        QCOMPARE(image.folders,
            QStringList({r + u"/Music"_s, r + u"/Photos"_s, r + u"/Movie"_s, r + u"/PlayList"_s}));
        QCOMPARE(image.albumFile, r + u"/PlayList/trip.pvm"_s);
        QCOMPARE(image.copyRoot, r);
        // A playlist on a disk gets the player's layout, ready to copy over.
        const ExportLayout ppl
            = ExportLayout::of(ExportLayout::Target::Disk, AlbumType::Ppl, r, u"show.ppl"_s);
        // The playlist's own folder is spelt PhotoList here and photolist on the player, and the
        // copy root moves down to System.
        QCOMPARE(ppl.albumFile, r + u"/System/PhotoList/show.ppl"_s);
        QCOMPARE(ppl.copyRoot, r + u"/System"_s);
        // A player's folders keep the spelling they have.
        QVERIFY(QDir().mkpath(r + u"/SYSTEM/photolist"_s));
        const ExportLayout player
            = ExportLayout::of(ExportLayout::Target::Player, AlbumType::Image, r, u"t.pvm"_s);
        QCOMPARE(player.folders,
            QStringList({r + u"/SYSTEM/Music"_s, r + u"/SYSTEM/Photos"_s,
                r + u"/SYSTEM/photolist"_s, r + u"/SYSTEM/Movie"_s}));
        QCOMPARE(player.albumFile, r + u"/SYSTEM/photolist/t.pvm"_s);
        QCOMPARE(player.copyRoot, r + u"/SYSTEM"_s);
    }

    void plansEachFileIntoItsFolder()
    {
        QTemporaryDir root;
        const QString r = root.path();
        // Extensions are matched without regard to case: .JPG goes to photos, .Mp3 and .wma to
        // Music, .mpeg and .asx to Movie. The lowercase photos folder made below is used as it is
        // spelt.
        const QStringList list = {u"/p/a.JPG"_s, u"/m/b.Mp3"_s, u"/m/c.wma"_s, u"/v/d.mpeg"_s,
            u"/v/e.asx"_s, u"/x/notes.txt"_s, r + u"/photos/own.jpg"_s, u"thumb"_s, u"/t/th.jpg"_s,
            u"/t/thumb"_s};
        QVERIFY(QDir().mkpath(r + u"/photos"_s));
        // The jobs come back in list order, one per file that needs a copy.
        const std::vector<CopyJob> jobs = ExportPlan::plan(list, r);
        QStringList targets;
        for (const CopyJob &job : jobs)
            targets.append(job.source + u" > "_s + job.target);
        // No folder for a .txt; a file already in place is not copied onto
        // itself; after the marker everything goes to System/Photos, even a
        // second "thumb".
        QCOMPARE(targets,
            QStringList({u"/p/a.JPG > "_s + r + u"/photos/a.JPG"_s,
                u"/m/b.Mp3 > "_s + r + u"/Music/b.Mp3"_s, u"/m/c.wma > "_s + r + u"/Music/c.wma"_s,
                u"/v/d.mpeg > "_s + r + u"/Movie/d.mpeg"_s,
                u"/v/e.asx > "_s + r + u"/Movie/e.asx"_s,
                u"/t/th.jpg > "_s + r + u"/System/Photos/th.jpg"_s,
                u"/t/thumb > "_s + r + u"/System/Photos/thumb"_s}));
    }

    // The copy goes through in 8 MiB steps, reports progress after each one, and leaves the old
    // target alone when it is cancelled or fails.
    void copiesWholeOrNotAtAll()
    {
        MediaCopies dir;
        const QString source = dir.path(u"big.bin"_s);
        // Three steps of 8 MiB: 8, 16, then the last 4 MiB and 17 bytes.
        QByteArray bytes(20 * 1024 * 1024 + 17, Qt::Uninitialized);
        // Each byte's value depends on its offset, so a block written at the wrong place would not
        // compare equal.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        writeFile(source, bytes);
        QFile::setPermissions(source, QFileDevice::ReadOwner);
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-400);
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::Append));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // Neither out nor deep exists yet, so the copier must create the missing folders itself.
        const QString target = dir.path(u"out/deep/big.bin"_s);
        QList<int> percents;
        QCOMPARE(
            FileCopier::copy(source, target, [&](int p) { percents.append(p); }), std::nullopt);
        QCOMPARE(readFile(target), bytes);
        QCOMPARE(QFileInfo(target).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
        QVERIFY(QFileInfo(target).isWritable());
        // Traced: 8 MiB of 20 MiB + 17 bytes is 39.99997 %, and 16 MiB is 79.99994 %. Rounding
        // gives 40 and 80; cutting off the fraction would give 39 and 79.
        QCOMPARE(percents, QList<int>({40, 80, 100}));

        // Cancelled after the first block: the old target stays, no part
        // file is left.
        writeFile(target, "the old copy");
        // The progress callback sets the flag after the first block. The copier sees it before the
        // next block and gives up.
        std::atomic_bool cancel = false;
        const auto error = FileCopier::copy(
            source, target, [&](int) { cancel = true; }, &cancel);
        QCOMPARE(error, std::optional<QString>(FileCopier::cancelledText()));
        QCOMPARE(readFile(target), QByteArray("the old copy"));
        // Hidden files are listed too, so a leftover temporary file would show up here.
        QCOMPARE(QDir(dir.path(u"out/deep"_s)).entryList(QDir::Files | QDir::Hidden),
            QStringList{u"big.bin"_s});

        // Failures name the file and the reason.
        const auto missing = FileCopier::copy(dir.path(u"none"_s), target);
        QVERIFY(missing && missing->contains(dir.path(u"none"_s)));
        // A named pipe is not a regular file; the copier must refuse it with an open error instead
        // of reading from it.
        const QByteArray fifo = QFile::encodeName(dir.path(u"pipe"_s));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        const auto pipe = FileCopier::copy(QFile::decodeName(fifo), target);
        QVERIFY(pipe && pipe->endsWith(u"not a regular file"_s));
        // The message is a fixed prefix, the path, a colon, then the reason.
        QVERIFY(pipe->startsWith(u"파일 열기 에러! "_s + QFile::decodeName(fifo) + u": "_s));
        QCOMPARE(readFile(target), QByteArray("the old copy"));
        // Leaves only read and search on the folder, so creating new.bin in it must fail.
        QFile::setPermissions(
            dir.path(u"out/deep"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Guarded, because a user who ignores permission bits, such as root, can still write here.
        if (!QFileInfo(dir.path(u"out/deep"_s)).isWritable()) {
            const auto refused = FileCopier::copy(source, dir.path(u"out/deep/new.bin"_s));
            QVERIFY(refused
                && refused->startsWith(u"파일 생성 에러! "_s + dir.path(u"out/deep/new.bin"_s)));
        }
        // Gives the folder its write bit back; removing the entries of the temporary tree needs
        // it.
        QFile::setPermissions(dir.path(u"out/deep"_s),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The copy is written under another name in the target's folder and then put in place, which
    // is what these two cases test.
    void namesAtTheLimitAndPlantedLinks()
    {
        MediaCopies dir;
        const QString source = dir.copy("tagged.mp3");
        // 255 bytes, the most a file name may have: the temporary name
        // beside it must not grow past that.
        const QString longest = dir.path(u"out/Music/"_s + QString(251, u'n') + u".mp3"_s);
        QCOMPARE(FileCopier::copy(source, longest), std::nullopt);
        QCOMPARE(readFile(longest), readFile(source));
        // A link where the copy goes is replaced, never written through.
        const QString victim = dir.path(u"victim.txt"_s);
        writeFile(victim, "not the player's");
        const QString target = dir.path(u"out/Music/song.mp3"_s);
        // The symbolic link points at a file outside the player's folders; writing through it
        // would overwrite that file.
        QVERIFY(QFile::link(victim, target));
        QCOMPARE(FileCopier::copy(source, target), std::nullopt);
        QCOMPARE(readFile(victim), QByteArray("not the player's"));
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(readFile(target), readFile(source));
        // Only the 255-byte file and song.mp3 remain; victim.txt lies outside Music, and no
        // temporary file is left.
        QCOMPARE(QDir(dir.path(u"out/Music"_s)).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void aFullDiskLeavesNoHalfCopy()
    {
        // A tmpfs too small for the 200 KiB file below; the test is skipped where it cannot be
        // mounted.
        const SmallDisk disk(64);
        if (!disk.mounted())
            QSKIP("no tmpfs can be mounted here");
        MediaCopies dir;
        const QString source = dir.path(u"big.bin"_s);
        writeFile(source, QByteArray(200 * 1024, 'x'));
        const QString target = disk.path() + u"/Music/big.bin"_s;
        const auto error = FileCopier::copy(source, target);
        QVERIFY(error);
        // The error names the target and the system's no-space text, and Music is left empty,
        // hidden files included.
        QVERIFY2(error->startsWith(u"파일 생성 에러! "_s + target + u": No space left on device"_s),
            qPrintable(*error));
        QCOMPARE(
            QDir(disk.path() + u"/Music"_s).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Exports through the command layer: an empty album is refused, then a full export and three
    // repeats test the overwrite questions.
    void exportsAnAlbumToAFolder()
    {
        CommandFixture f;
        ExportCommands &exporting = f.session.exporting();
        f.newAlbum(0);
        exporting.exportToDisk(f.media.path(u"out/none.pvm"_s));
        // An empty album gets this error and nothing else.
        QCOMPARE(f.prompts.texts(), QStringList{u"No file to export."_s});
        QCOMPARE(f.prompts.shown.last().icon, UserPrompts::Icon::Error);

        const QString photo = f.media.copy("color.jpg", u"a.jpg"_s);
        f.add(&EditingCommands::ImageMenuClick, {photo, photo});
        f.add(&EditingCommands::moviemenuClick, {f.media.copy("clip.avi")});
        f.properties.addBackgroundMusicFiles({f.media.copy("tagged.mp3")});
        AlbumProperties p = f.album.properties();
        p.backgroundMusic.push_back({u"System\\Music\\dev.mp3"_s, u"DEVICE"_s, u"Device"_s});
        f.album.setProperties(p);
        f.prompts.clear();
        const QString out = f.media.path(u"out"_s);
        // The photo is listed twice and copied once, without a question
        // about the copy this export just made.
        QVERIFY(exporting.exportToDisk(out + u"/trip.pvm"_s));
        // The photo is listed twice but copied once, and the second time no overwrite question is
        // asked.
        QCOMPARE(f.prompts.overwriteAsked, QStringList());
        QCOMPARE(f.prompts.texts(), QStringList());
        for (const char *file :
            {"Photos/a.jpg", "Movie/clip.avi", "Music/tagged.mp3", "PlayList/trip.pvm"})
            QVERIFY2(QFile::exists(out + u'/' + QString::fromLatin1(file)), file);
        QVERIFY(!QFile::exists(out + u"/Music/dev.mp3"_s));
        QVERIFY(QDir(out + u"/PlayList"_s).exists());
        ScriptedPrompts readerPrompts;
        AlbumDocument back(readerPrompts);
        QVERIFY(AlbumFiles::read(back, out + u"/PlayList/trip.pvm"_s));
        // Three objects: the two photo entries and the movie. Background music is not an object.
        QCOMPARE(back.objectCount(), 3);
        // Paths read back from the exported album point into the export folder, not at the
        // sources.
        QCOMPARE(back.object(0).mainFile, out + u"/Photos/a.jpg"_s);
        // Every copied medium is found; only the player's own track, which
        // stays on the player, is named without being there.
        QCOMPARE(back.missingFiles(), QStringList{out + u"/Music/dev.mp3"_s});

        // Again: the album file question, then Yes All replaces everything.
        writeFile(out + u"/Music/tagged.mp3"_s, "stale");
        f.prompts.clear();
        f.prompts.answers = {UserPrompts::Answer::Yes};
        f.prompts.overwriteAnswers = {CommandPrompts::Overwrite::YesToAll};
        // One Yes answers the album-file question, and YesToAll answers the first overwrite
        // question and all the rest, so only one is asked.
        QVERIFY(exporting.exportToDisk(out + u"/trip.pvm"_s));
        QCOMPARE(f.prompts.texts(),
            QStringList{u"The album file exists.\r\n\r\n"_s + out
                + u"/PlayList/trip.pvm\r\n\r\nOverwrite it?"_s});
        QCOMPARE(f.prompts.overwriteAsked.size(), 1);
        QCOMPARE(readFile(out + u"/Music/tagged.mp3"_s), readFile(testMedia("tagged.mp3")));
        // No to the album file question stops before anything is copied.
        writeFile(out + u"/Music/tagged.mp3"_s, "stale");
        f.prompts.clear();
        f.prompts.answers = {UserPrompts::Answer::No};
        // No returns false before any copy, so the stale bytes survive.
        QVERIFY(!exporting.exportToDisk(out + u"/trip.pvm"_s));
        QCOMPARE(readFile(out + u"/Music/tagged.mp3"_s), QByteArray("stale"));
        // Cancel ends the copying; the album file is still written.
        QVERIFY(QFile::remove(out + u"/PlayList/trip.pvm"_s));
        f.prompts.clear();
        f.prompts.overwriteAnswers = {CommandPrompts::Overwrite::Cancel};
        exporting.exportToDisk(out + u"/trip.pvm"_s);
        QCOMPARE(f.prompts.overwriteAsked.size(), 1);
        // Cancel stops the copying after the one question, but the album file is still written.
        QVERIFY(QFile::exists(out + u"/PlayList/trip.pvm"_s));
    }

    // Files from different folders that share a name, ignoring case, get suffixes _2, _3 in the
    // order they appear. Each keeps its own spelling and extension.
    void differentFilesOfOneNameStayApartAndTheAlbumNamesEach()
    {
        CommandFixture f;
        ExportCommands &exporting = f.session.exporting();
        f.newAlbum(0);
        // Two cameras' first photos, a name differing only in case, and one
        // photo used twice.
        const QString cam1 = f.media.copy("color.jpg", u"cam1/DSC0001.JPG"_s);
        const QString cam2 = f.media.copy("grey.jpg", u"cam2/DSC0001.JPG"_s);
        const QString lower = f.media.copy("large-thumb.jpg", u"cam3/dsc0001.jpg"_s);
        f.add(&EditingCommands::ImageMenuClick, {cam1, cam2, lower, cam1});
        f.add(&EditingCommands::moviemenuClick,
            {f.media.copy("clip.avi", u"a/Clip.avi"_s),
                f.media.copy("silent.avi", u"b/clip.AVI"_s)});
        const QString out = f.media.path(u"out"_s);
        // A file from an earlier export is still asked about.
        writeFile(out + u"/Photos/DSC0001_2.JPG"_s, "earlier");
        f.prompts.clear();
        f.prompts.overwriteAnswers = {CommandPrompts::Overwrite::Yes};
        QVERIFY(exporting.exportToDisk(out + u"/cams.pvm"_s));
        QCOMPARE(f.prompts.overwriteAsked, QStringList{out + u"/Photos/DSC0001_2.JPG"_s});
        QCOMPARE(readFile(out + u"/Photos/DSC0001.JPG"_s), readFile(cam1));
        QCOMPARE(readFile(out + u"/Photos/DSC0001_2.JPG"_s), readFile(cam2));
        // dsc0001.jpg clashes with DSC0001.JPG when case is ignored, so it takes the next number,
        // _3, in its own spelling.
        QCOMPARE(readFile(out + u"/Photos/dsc0001_3.jpg"_s), readFile(lower));
        QCOMPARE(readFile(out + u"/Movie/clip_2.AVI"_s), readFile(testMedia("silent.avi")));
        // Four photo entries give three files, because cam1 used twice maps back to DSC0001.JPG.
        QCOMPARE(QDir(out + u"/Photos"_s).entryList(QDir::Files).size(), 3);
        ScriptedPrompts readerPrompts;
        AlbumDocument back(readerPrompts);
        QVERIFY(AlbumFiles::read(back, out + u"/PlayList/cams.pvm"_s));
        QStringList names;
        for (int i = 0; i < back.objectCount(); ++i)
            names.append(QFileInfo(back.object(i).mainFile).fileName());
        // The album names each object's own copy, including the renamed ones.
        QCOMPARE(names,
            QStringList({u"DSC0001.JPG"_s, u"DSC0001_2.JPG"_s, u"dsc0001_3.jpg"_s, u"DSC0001.JPG"_s,
                u"Clip.avi"_s, u"clip_2.AVI"_s}));
        QVERIFY(back.missingFiles().isEmpty());
    }

    // The members are saved to an album file and read back, so the export works on the objects as
    // the reader builds them.
    void membersReadBackFromTheFileExportWithoutFailures()
    {
        CommandFixture f;
        f.newAlbum(0);
        AlbumObject withSound = record(ObjectKind::StillWithAudio, f.media.copy("color.jpg"));
        withSound.memberFiles = {f.media.copy("stereo16.wav")};
        f.album.appendObject(withSound, OutlineNode{u"1"_s, {}});
        AlbumObject music = record(ObjectKind::AudioWithStill, f.media.copy("tagged.mp3"));
        music.memberFiles = {f.media.copy("grey.jpg"), f.media.copy("large-thumb.jpg")};
        music.memberDurations = {u"2"_s, u"3"_s};
        f.album.appendObject(music, OutlineNode{u"2"_s, {}});
        const QString saved = f.media.path(u"members.pvm"_s);
        // The save is expected to return a false value here.
        QVERIFY(!AlbumFiles::save(f.album, saved));
        QVERIFY(AlbumFiles::read(f.album, saved));
        QCOMPARE(f.album.objectCount(), 2);
        f.prompts.clear();
        ExportCommands &exporting = f.session.exporting();
        const QString out = f.media.path(u"out"_s);
        QVERIFY(exporting.exportToDisk(out + u"/members.pvm"_s));
        QCOMPARE(f.prompts.texts(), QStringList());
        // The sound member of the still goes to Music; the picture members of the music object go
        // to Photos.
        for (const char *file : {"Photos/color.jpg", "Music/stereo16.wav", "Music/tagged.mp3",
                 "Photos/grey.jpg", "Photos/large-thumb.jpg"})
            QVERIFY2(QFile::exists(out + u'/' + QString::fromLatin1(file)), file);
    }

    // The menu command asks for a file name and exports to the folder of that name.
    void exportToHarddiskAsksForTheAlbumFile()
    {
        CommandFixture f;
        ExportCommands &exporting = f.session.exporting();
        f.newAlbum(1);
        f.add(&EditingCommands::audiomenuClick, {f.media.copy("tagged.mp3")});
        f.prompts.saveAnswers = {f.media.path(u"trip.mum"_s)};
        f.files.SaveAlbummenuClick();
        f.prompts.clear();
        // Cancelled: nothing is made.
        exporting.mnuExport_HDDClick();
        // The dialog is answered by nothing, which counts as cancel; it was offered the saved
        // album's base name without its extension.
        QCOMPARE(f.prompts.saveSuggestions, QStringList{u"trip"_s});
        QVERIFY(!QDir(f.media.path(u"PlayList"_s)).exists());
        f.prompts.saveAnswers = {f.media.path(u"disk/mine"_s)};
        QVERIFY(QDir().mkpath(f.media.path(u"disk"_s)));
        exporting.mnuExport_HDDClick();
        // The album type's extension is added to the name typed, and the chosen name's folder
        // becomes the export root.
        QVERIFY(QFile::exists(f.media.path(u"disk/PlayList/mine.mum"_s)));
        QVERIFY(QFile::exists(f.media.path(u"disk/Music/tagged.mp3"_s)));
        // Not while playing.
        f.state.playing = true;
        f.prompts.clear();
        exporting.mnuExport_HDDClick();
        // While playing, the command does nothing: no dialog is offered.
        QCOMPARE(f.prompts.saveSuggestions, QStringList());
    }

    void refusesWhatCannotBeExported()
    {
        CommandFixture f;
        ExportCommands &exporting = f.session.exporting();
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg", u"a.jpg"_s)});
        const QString out = f.media.path(u"out"_s);
        // The free-space check is replaced so it always reports 0 KB, forcing the "not enough
        // space" path.
        exporting.freeSpaceKB = [](const QString &) { return qint64(0); };
        f.prompts.clear();
        QVERIFY(!exporting.exportToDisk(out + u"/trip.pvm"_s));
        QCOMPARE(f.prompts.texts(),
            QStringList{u"Not enough disk space.\r\nRetry after ensure disk space."_s});
        // The check runs before any folder is made.
        QVERIFY(!QDir(out).exists());

        // The real free-space check is put back.
        exporting.freeSpaceKB = &ExportCommands::FreeSpaceKB;
        QVERIFY(QFile::remove(f.media.path(u"a.jpg"_s)));
        f.prompts.clear();
        QVERIFY(!exporting.exportToDisk(out + u"/trip.pvm"_s));
        // An album whose only file has vanished gets this text, not the empty-album one.
        QCOMPARE(f.prompts.texts(), QStringList{u"Not enough file to export\rAdd more files"_s});

        // A member that cannot be read is reported at the end, by name.
        AlbumObject music = record(ObjectKind::AudioWithStill, f.media.copy("tagged.mp3"));
        music.memberFiles = {f.media.path(u"gone.jpg"_s)};
        f.album.appendObject(music, OutlineNode{u"x"_s, {}});
        f.prompts.clear();
        // The export goes on past the unreadable member and reports it once, at the end.
        QVERIFY(!exporting.exportToDisk(out + u"/trip.pvm"_s));
        QCOMPARE(f.prompts.texts().size(), 1);
        QVERIFY(f.prompts.texts().first().startsWith(
            u"These files could not be copied, and the album file leaves out what uses them:"_s));
        QVERIFY(f.prompts.texts().first().contains(f.media.path(u"gone.jpg"_s)));
        QVERIFY(QFile::exists(out + u"/Music/tagged.mp3"_s));
        // The album file names only what reached the folder: not the object
        // whose picture is missing, though its sound was copied.
        QFile written(out + u"/PlayList/trip.pvm"_s);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray album = written.readAll();
        // The album file leaves out the object whose picture is missing, even though its sound was
        // copied.
        QVERIFY(!album.contains("tagged.mp3"));
    }

    // Album type 2 saves a playlist; on a disk it is laid out as it would be on a player.
    void aPlaylistOnADiskGetsThePlayersLayout()
    {
        CommandFixture f;
        ExportCommands &exporting = f.session.exporting();
        f.newAlbum(2);
        const QString photo = f.media.copy("large.jpg", u"big.jpg"_s);
        f.add(&EditingCommands::ImageMenuClick, {photo});
        const QString out = f.media.path(u"stick"_s);
        QVERIFY(exporting.exportToDisk(out + u"/show.ppl"_s));
        // Photos at full size, beside the playlist's folders.
        QCOMPARE(readFile(out + u"/System/Photos/big.jpg"_s), readFile(photo));
        QVERIFY(
            readFile(out + u"/System/PhotoList/show.ppl"_s).contains("System\\Photos\\big.jpg"));
        for (const char *folder : {"System/Music", "System/Movie"})
            QVERIFY(QDir(out + u'/' + QString::fromLatin1(folder)).exists());
        // Opened again from that folder, its paths start at the folder that
        // holds System, not beside the playlist.
        ScriptedPrompts readerPrompts;
        AlbumDocument back(readerPrompts);
        // The type is set before reading, so the file is read as a playlist and its paths start at
        // the folder that holds System.
        back.setAlbumType(AlbumType::Ppl);
        QVERIFY(AlbumFiles::read(back, out + u"/System/PhotoList/show.ppl"_s));
        QCOMPARE(back.objectCount(), 1);
        QCOMPARE(back.object(0).mainFile, out + u"/System/Photos/big.jpg"_s);
        QVERIFY(back.missingFiles().isEmpty());
        QCOMPARE(readerPrompts.texts(), QStringList());
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestExport)
#include "tst_Export.moc"
