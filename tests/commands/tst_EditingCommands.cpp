// The editing commands headless: the album type dialog and its tables, the
// add, append and delete commands, their refusals and exact texts.

#include "CommandFixture.h"
#include "commands/MenuRules.h"
#include "media/StandardPictures.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each slot builds its own CommandFixture, so no album, queued answer or window record carries
// over from one test to the next.
class TestEditingCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fixture f queues no type answer, which this test treats as Cancel: the first
    // NewAlnummenuClick then sets quitRequested, shows the type dialog and leaves the outline
    // without a root.
    void theFirstTypeDialogEndsTheEditorOnCancel()
    {
        CommandFixture f;
        f.editing.NewAlnummenuClick();
        QVERIFY(f.state.quitRequested);
        QVERIFY(f.state.typeDialogShown);
        QVERIFY(!f.album.outline().hasRoot());

        // A second fixture answers the type dialog with index 0, which the checks below tie to
        // AlbumType::Image, the file name NoName, the root text New album and an unmodified album.
        CommandFixture g;
        g.prompts.typeAnswers = {0};
        g.editing.NewAlnummenuClick();
        QVERIFY(!g.state.quitRequested);
        QCOMPARE(g.album.albumType(), AlbumType::Image);
        QCOMPARE(g.album.fileName(), u"NoName"_s);
        QCOMPARE(g.state.caption(), u"Harlowe Lumavine - NoName"_s);
        QCOMPARE(g.state.typeLabel(), u"Image Album"_s);
        QCOMPARE(g.album.outline().root().text, u"New album"_s);
        QVERIFY(!g.album.modified());
        // A later Cancel keeps the album and the editor.
        g.editing.NewAlnummenuClick();
        QVERIFY(!g.state.quitRequested);
        QCOMPARE(g.album.albumType(), AlbumType::Image);
    }

    // Indices 0, 1 and 2 given to newAlbum make an image, an audio and a ppl-mode album; each
    // block checks the commands, the property pages and the browser mask that the type sets.
    void albumTypesSetCommandsPagesAndMasks()
    {
        CommandFixture f;
        f.newAlbum(0);
        CommandAvailability image = f.state.commands();
        QVERIFY(image.addMovie && image.addImage && !image.addMusic && image.addBackgroundMusic
            && image.addAlbum && image.exportToHardDisk && !image.deviceCommands);
        QCOMPARE(f.state.pages().activePage, PageLayout::AlbumPage);
        QVERIFY(f.state.pages().albumPage && !f.state.pages().backgroundImagePage
            && f.state.pages().backgroundMusicPage);
        // The row label's parts are joined by CR LF pairs, so the comparison must contain the \r\n
        // sequences.
        QCOMPARE(f.state.pages().rowLabel, u"Image\r\n/\r\nAudio"_s);
        // An image album's mask has no MPEG entry.
        QCOMPARE(f.state.browserMask(), u"*.JPG;*.AVI;*.MPG;*.MPEG;*.MOV;*.ASF;*.WMV;*.DAT"_s);

        f.newAlbum(1);
        const CommandAvailability music = f.state.commands();
        QVERIFY(music.addMovie && !music.addImage && music.addMusic && !music.addBackgroundMusic
            && music.addAlbum && music.exportToHardDisk && !music.deviceCommands);
        QVERIFY(f.state.pages().backgroundImagePage && !f.state.pages().backgroundMusicPage);
        QCOMPARE(f.state.typeLabel(), u"Audio Album"_s);
        // Directly after newAlbum(1) the audio mask lists MPG but not MPEG, unlike the mask
        // checked at the end of this test.
        QCOMPARE(f.state.browserMask(), u"*.WAV;*.WMA;*.MP3;*.AVI;*.MPG;*.MOV;*.ASF;*.WMV;*.DAT"_s);

        f.newAlbum(2);
        // The ppl type reverses most image settings: no movies, music or album links and no disk
        // export, but device commands are on.
        const CommandAvailability ppl = f.state.commands();
        QVERIFY(!ppl.addMovie && ppl.addImage && !ppl.addMusic && ppl.addBackgroundMusic
            && !ppl.addAlbum && !ppl.exportToHardDisk && ppl.deviceCommands);
        QVERIFY(ppl.addMusicButton && ppl.deleteObjects);
        // With no album page, a ppl album starts on the background music page, and its row label
        // drops the Audio part.
        QCOMPARE(f.state.pages().activePage, PageLayout::BackgroundMusicPage);
        QVERIFY(!f.state.pages().albumPage && !f.state.pages().audioLaneLabel);
        QCOMPARE(f.state.pages().rowLabel, u"Image"_s);
        QVERIFY(f.album.pplMode());

        // After the save question a music album's mask also lists MPEG.
        f.newAlbum(1);
        // Adding one WAV gives the album data, so the next NewAlnummenuClick asks whether to save.
        f.add(&EditingCommands::audiomenuClick, {f.media.copy("mono8.wav")});
        // No declines the save and type answer 1 makes a new audio album, whose mask now has MPEG
        // between MPG and MOV.
        f.prompts.answers = {UserPrompts::Answer::No};
        f.prompts.typeAnswers = {1};
        f.editing.NewAlnummenuClick();
        QCOMPARE(
            f.prompts.texts(), QStringList{u"There is data in the album. Do you want to save?"_s});
        QCOMPARE(f.state.browserMask(),
            u"*.WAV;*.WMA;*.MP3;*.AVI;*.MPG;*.MPEG;*.MOV;*.ASF;*.WMV;*.DAT"_s);
    }

    // Walks both answers to the save question on a modified album.
    void newAlbumAsksToSaveFirst()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        QVERIFY(f.album.modified());
        // No, then Cancel: the old album stays.
        f.prompts.answers = {UserPrompts::Answer::No};
        // typeAnswers is empty here, so after No the type dialog counts as cancelled and the one
        // object stays.
        f.editing.NewAlnummenuClick();
        QVERIFY(!f.state.quitRequested);
        QCOMPARE(f.album.objectCount(), 1);
        // Yes saves first: the save dialog proposes NoName.
        f.prompts.clear();
        f.prompts.answers = {UserPrompts::Answer::Yes};
        // The save dialog gets first.pvm; that file must exist afterwards, and the new empty
        // NoName album replaces the old one.
        f.prompts.saveAnswers = {f.media.path(u"first.pvm"_s)};
        f.prompts.typeAnswers = {0};
        f.editing.NewAlnummenuClick();
        QCOMPARE(f.prompts.saveSuggestions, QStringList{u"NoName"_s});
        QVERIFY(QFile::exists(f.media.path(u"first.pvm"_s)));
        QCOMPARE(f.album.objectCount(), 0);
        QCOMPARE(f.album.fileName(), u"NoName"_s);
    }

    // Files are named 5.jpg down to 1.jpg, so dialog order and alphabetical order differ; 5.jpg
    // staying first shows the add keeps dialog order.
    void addsPhotosInDialogOrderAndSelectsTheFirst()
    {
        CommandFixture f;
        f.newAlbum(0);
        // selected and busy are references into the fixture window's records, cleared so they hold
        // only what this add reports.
        QList<int> &selected = f.window.selected;
        QList<bool> &busy = f.window.busy;
        selected.clear();
        busy.clear();
        QStringList photos;
        for (int i = 5; i >= 1; --i)
            photos.append(f.media.copy("color.jpg", QString::number(i) + u".jpg"_s));
        f.add(&EditingCommands::ImageMenuClick, photos);
        QCOMPARE(f.album.objectCount(), 5);
        // Entry text is the 1-based position, a colon and the file name: entry 0 is 1:5.jpg and
        // entry 4 is 5:1.jpg.
        QCOMPARE(f.album.outline().entry(0).text, u"1:5.jpg"_s);
        QCOMPARE(f.album.outline().entry(4).text, u"5:1.jpg"_s);
        QCOMPARE(selected, QList<int>{0});
        // One true and one false show the whole batch of five runs under a single busy span, and
        // only the first object ends up selected.
        QCOMPARE(busy, QList<bool>({true, false}));
        // The filter uses the description(pattern)|pattern| form, and the dialog allows several
        // files.
        QCOMPARE(f.prompts.openRequests.first().filter, u"Image File(*.jpg)|*.jpg|"_s);
        QVERIFY(f.prompts.openRequests.first().multiple);
    }

    // With playing set, each listed command must return before it opens a dialog or shows a
    // message.
    void commandsWaitWhilePlaying()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        f.state.playing = true;
        f.prompts.clear();
        // Each member-function pointer is called on f.editing through .*, so one loop covers all
        // seven commands.
        for (auto command : {&EditingCommands::moviemenuClick, &EditingCommands::ImageMenuClick,
                 &EditingCommands::audiomenuClick, &EditingCommands::albumAddClick,
                 &EditingCommands::AddAudioClick, &EditingCommands::MovieAddMenuClick,
                 &EditingCommands::DelMenuClick})
            (f.editing.*command)();
        QCOMPARE(f.prompts.openRequests.size(), 0);
        QCOMPARE(f.prompts.shown.size(), 0);
        // Delete all has no guard of its own.
        f.prompts.answers = {UserPrompts::Answer::Yes};
        // Yes answers its confirmation, and every object goes although playing is still true.
        f.editing.mnuDeleteListAllClick();
        QCOMPARE(f.album.objectCount(), 0);
    }

    // A ppl album takes no album link, keeps only part of a mixed drop and offers only MP3 and WMA
    // in its audio dialog.
    void pplAlbumsRefuseWhatTheyCannotHold()
    {
        CommandFixture f;
        f.newAlbum(2);
        f.prompts.openAnswers = {{f.media.copy("color.jpg", u"x.pvm"_s)}};
        f.editing.albumAddClick();
        // An open answer is queued, yet no open request is recorded, so albumAddClick returns
        // before its dialog in a ppl album.
        QCOMPARE(f.prompts.openRequests.size(), 0);
        // One of the two dropped files is refused; a ppl album has no music command, and its audio
        // filter lists no WAV.
        f.editing.dropFiles({f.media.copy("mono8.wav"), f.media.copy("color.jpg", u"a.JPG"_s)});
        QCOMPARE(f.album.objectCount(), 1);
        // With an empty answer list the open request is still recorded, and its filter is what is
        // checked.
        f.add(&EditingCommands::audiomenuClick, {});
        QCOMPARE(f.prompts.openRequests.last().filter, u"Audio File(*.mp3;*.wma)|*.mp3;*.wma|"_s);
    }

    // Covers Append Audio on a video and on a photo, then Append Image on a music object.
    void appendsAudioAndPhotos()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::moviemenuClick, {f.media.copy("clip.avi")});
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        // Object 0 is the AVI clip, on which Append Audio is refused with a plain Confirm message
        // and no icon.
        f.album.setCurrentObject(0);
        f.editing.AddAudioClick();
        QCOMPARE(f.prompts.shown.last().text, u"You can not do the append any more."_s);
        QCOMPARE(f.prompts.shown.last().caption, u"Confirm"_s);
        QCOMPARE(f.prompts.shown.last().icon, UserPrompts::Icon::None);

        // Object 1 is the photo; appending one WAV makes it StillWithAudio with that WAV as its
        // only member.
        f.album.setCurrentObject(1);
        const QString sound = f.media.copy("stereo16.wav");
        f.prompts.openAnswers = {{sound}};
        f.editing.AddAudioClick();
        // The audio append dialog takes a single file and, unlike the ppl audio filter, lists WAV.
        QVERIFY(!f.prompts.openRequests.last().multiple);
        QCOMPARE(f.prompts.openRequests.last().filter,
            u"Audio File(*.wav;*.wma;*.mp3)|*.wav;*.wma;*.mp3|"_s);
        QCOMPARE(f.album.object(1).kind, ObjectKind::StillWithAudio);
        QCOMPARE(f.album.object(1).memberFiles, QStringList{sound});

        f.newAlbum(1);
        f.add(&EditingCommands::audiomenuClick, {f.media.copy("tagged.mp3")});
        f.album.setCurrentObject(0);
        const QStringList photos = {f.media.copy("color.jpg", u"p1.jpg"_s),
            f.media.copy("grey.jpg", u"p2.jpg"_s), f.media.copy("color.jpg", u"p3.jpg"_s)};
        f.prompts.openAnswers = {photos};
        // On a music object MovieAddMenuClick appends images: the three photos become members in
        // dialog order, each with duration 5, and the image caption is the first file's name.
        f.editing.MovieAddMenuClick();
        const AlbumObject &o = f.album.object(0);
        QCOMPARE(o.kind, ObjectKind::AudioWithStill);
        QCOMPARE(o.memberFiles, photos);
        QCOMPARE(o.memberDurations, QStringList({u"5"_s, u"5"_s, u"5"_s}));
        QCOMPARE(o.imageCaption, u"p1.jpg"_s);
        // Field 3 of the outline entry reads Image-Audio:4, and child 4 of the entry gets one
        // child per photo, here 3.
        QCOMPARE(AlbumOutline::field(f.album.outline().entry(0), 3), u"Image-Audio:4"_s);
        QCOMPARE(f.album.outline().entry(0).children[4].children.size(), size_t(3));
        // A music object with photos takes no more.
        f.editing.AddAudioClick();
        QCOMPARE(f.prompts.shown.last().text, u"You can not do the append any more."_s);
    }

    // Append commands must leave objects that cannot take them untouched.
    void appendsOnlyWhereTheObjectTakesIt()
    {
        CommandFixture f;
        f.newAlbum(0);
        const QString photo = f.media.copy("color.jpg");
        f.add(&EditingCommands::ImageMenuClick, {photo});
        f.add(&EditingCommands::moviemenuClick, {f.media.copy("clip.avi")});
        // Append Image on a photo or a video: no dialog, no change, whichever
        // way the command is reached (F8 works whatever the menu showed).
        for (int index : {0, 1}) {
            f.album.setCurrentObject(index);
            // before is a copy, so the comparisons below are against the object as it was before
            // the call.
            const AlbumObject before = f.album.object(index);
            f.prompts.clear();
            f.prompts.openAnswers = {{photo}};
            f.editing.MovieAddMenuClick();
            QCOMPARE(f.prompts.openRequests.size(), 0);
            QCOMPARE(f.album.object(index).kind, before.kind);
            QCOMPARE(f.album.object(index).memberFiles, before.memberFiles);
        }

        // A sequence takes nothing: Append Audio shows nothing at all.
        AlbumObject sequence;
        sequence.kind = ObjectKind::StillMultiShotSequence;
        sequence.mainFile = photo;
        sequence.memberFiles = QStringList{photo, photo};
        sequence.memberDurations = QStringList{u"2"_s, u"2"_s};
        OutlineNode entry{u"3:파노라마"_s, {}};
        for (const QString &field :
            {u"3"_s, u"00:00:04"_s, u"ALPHABLEND"_s, u"Panorama:2"_s, photo})
            entry.add(field);
        // entry is moved into the album, so this test does not touch it afterwards.
        f.album.appendObject(sequence, std::move(entry));
        f.album.setCurrentObject(2);
        f.prompts.clear();
        // Both append commands run on the sequence; neither may show a message or a dialog, unlike
        // the Confirm refusal on a video.
        f.editing.AddAudioClick();
        f.editing.MovieAddMenuClick();
        QCOMPARE(f.prompts.shown.size(), 0);
        QCOMPARE(f.prompts.openRequests.size(), 0);
        QCOMPARE(f.album.object(2).kind, ObjectKind::StillMultiShotSequence);
        QCOMPARE(f.album.object(2).memberFiles.size(), 2);
    }

    // Transition choice 1 is set first, yet the link's own transition stays empty while its
    // outline field reads ALPHABLEND.
    void addsAlbumLinks()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.properties.Image5Click(1);
        // The link file is a JPG copied under a .pvm name; accumulatedSizeKB of 0 shows its bytes
        // are not counted.
        const QString link = f.media.copy("color.jpg", u"trip.pvm"_s);
        f.prompts.openAnswers = {{link}};
        f.editing.albumAddClick();
        const AlbumObject &o = f.album.object(0);
        QCOMPARE(o.kind, ObjectKind::ManifestLink);
        QCOMPARE(o.transition, QString());
        QCOMPARE(o.durationSeconds, u"5"_s);
        // The thumbnail is the standard album-link picture, not the linked file's image.
        QCOMPARE(o.thumbnail.image(), StandardPictures::albumLink());
        const OutlineNode &entry = f.album.outline().entry(0);
        QCOMPARE(entry.children[2].text, u"ALPHABLEND"_s);
        QCOMPARE(entry.children[3].text, u"Album"_s);
        QCOMPARE(f.album.accumulatedSizeKB(), 0);
        QCOMPARE(f.prompts.openRequests.last().filter, u"Album File(*.pvm)|*.pvm|"_s);
    }

    // Checks the MenuRules popups and clicks against the current object, the album type and the
    // playing flag.
    void menusFollowTheObjectAndTheAlbum()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        f.add(&EditingCommands::moviemenuClick, {f.media.copy("clip.avi")});
        f.album.setCurrentObject(0);
        // A photo in an image album offers only Append Audio among the append items, with tag 0,
        // and PMAudioPopup is true for it.
        MenuRules::ObjectMenu still = MenuRules::DRPopupPopup(f.album, f.state);
        QVERIFY(!still.appendImage && still.appendAudio && still.deleteObject && still.property);
        QCOMPARE(still.tag, 0);
        QVERIFY(MenuRules::PMAudioPopup(f.album));
        f.album.setCurrentObject(1);
        const MenuRules::ObjectMenu video = MenuRules::DRPopupPopup(f.album, f.state);
        QVERIFY(!video.appendImage && !video.appendAudio);
        // A video gets neither append item and tag -1, against 0 for the photo and 2 for the music
        // object below.
        QCOMPARE(video.tag, -1);
        QVERIFY(!MenuRules::PMAudioPopup(f.album));
        // N1Click is false in this image album and true in the ppl album below.
        QVERIFY(!MenuRules::N1Click(f.album));
        const MenuRules::StripMenu strip = MenuRules::PopupMenu1Popup(f.album, f.state);
        QVERIFY(strip.addMovie && strip.addImage && !strip.addMusic && strip.addAlbum
            && strip.deleteAll);
        // Playing turns off the object's Property item, the strip's Delete all and N2Click.
        f.state.playing = true;
        QVERIFY(!MenuRules::DRPopupPopup(f.album, f.state).property);
        QVERIFY(!MenuRules::PopupMenu1Popup(f.album, f.state).deleteAll);
        QVERIFY(!MenuRules::N2Click(f.state));

        f.state.playing = false;
        f.newAlbum(1);
        f.add(&EditingCommands::audiomenuClick, {f.media.copy("tagged.mp3")});
        f.album.setCurrentObject(0);
        const MenuRules::ObjectMenu music = MenuRules::DRPopupPopup(f.album, f.state);
        QVERIFY(music.appendImage && !music.appendAudio);
        QCOMPARE(music.tag, 2);
        f.newAlbum(2);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        f.album.setCurrentObject(0);
        QVERIFY(!MenuRules::DRPopupPopup(f.album, f.state).appendAudio);
        QVERIFY(MenuRules::N1Click(f.album));
        const MenuRules::StripMenu ppl = MenuRules::PopupMenu1Popup(f.album, f.state);
        QVERIFY(!ppl.addMovie && ppl.addImage && !ppl.addMusic && !ppl.addAlbum && ppl.deleteAll);
        // An empty album has nothing to delete.
        f.newAlbum(2);
        QVERIFY(!MenuRules::PopupMenu1Popup(f.album, f.state).deleteAll);
        // Adding an image stays available in the empty ppl album.
        QVERIFY(MenuRules::PopupMenu1Popup(f.album, f.state).addImage);
    }

    // Checks single delete and delete all, and that delete all keeps the properties and the
    // outline root.
    void deletesObjects()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick,
            {f.media.copy("color.jpg", u"a.jpg"_s), f.media.copy("color.jpg", u"b.jpg"_s)});
        AlbumProperties p = f.album.properties();
        p.title = u"Kept"_s;
        f.album.setProperties(p);
        // A title and one background track are set so the end can show that deleting every object
        // leaves them.
        f.album.AddBackgroundMusic(f.media.copy("tagged.mp3"));
        f.album.setCurrentObject(1);
        f.prompts.answers = {UserPrompts::Answer::No};
        // No keeps both objects; the question is the only recorded text.
        f.editing.DelMenuClick();
        QCOMPARE(f.prompts.texts(), QStringList{u"Do you want to delete object?"_s});
        QCOMPARE(f.album.objectCount(), 2);
        f.prompts.answers = {UserPrompts::Answer::Yes};
        // Deleting object 1 makes 0, the remaining one, current.
        f.editing.DelMenuClick();
        QCOMPARE(f.album.objectCount(), 1);
        QCOMPARE(f.album.currentObject(), 0);

        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg", u"c.jpg"_s)});
        f.prompts.clear();
        // Two answers for two calls: No keeps both objects, Yes removes them.
        f.prompts.answers = {UserPrompts::Answer::No, UserPrompts::Answer::Yes};
        f.editing.mnuDeleteListAllClick();
        QCOMPARE(f.album.objectCount(), 2);
        f.editing.mnuDeleteListAllClick();
        QCOMPARE(f.prompts.texts().last(), u"Do you want to delete all object?"_s);
        QCOMPARE(f.album.objectCount(), 0);
        QVERIFY(f.album.outline().hasRoot());
        QCOMPARE(f.album.properties().title, u"Kept"_s);
        QCOMPARE(f.album.properties().backgroundMusic.size(), size_t(1));
        // No member is current after deleting all, shown by -1, yet the album counts as modified.
        QCOMPARE(f.album.currentMemberIndex(), -1);
        QVERIFY(f.album.modified());
    }
};

// QTEST_GUILESS_MAIN runs the slots with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestEditingCommands)
#include "tst_EditingCommands.moc"
