// Playback as the user meets it: the transport buttons and the progress
// marker in the window, the transition display and dialog, the Slide
// commands' start rules, and real media through the Qt Multimedia graphs
// (GStreamer plays them on a fake sink when there is no sound card).

#include "../commands/CommandFixture.h"
#include "EditorWindow.h"
#include "TestMedia.h"
#include "commands/SlideCommands.h"
#include "formats/AlbumFiles.h"
#include "playback/QtMediaGraph.h"
#include "ui/PreviewPlayer.h"
#include "ui/TFrmSilder.h"
#include "ui/TFrmTR.h"
#include "ui/TImageSlide.h"
#include "ui/ThumbnailStrip.h"
#include "ui/TimelineView.h"
#include "ui/TransportBar.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

class TestPlayback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Saves a two-photo album to disk and reopens it the way a command-line argument would be
    // opened. It then drives the Play, Pause and Stop buttons, checking the session state, the
    // buttons' checked and enabled states, and the progress marker's x position together.
    void transportPlaysPausesAndStopsWithTheMarker()
    {
        MediaCopies media;
        ScriptedPrompts prompts;
        AlbumDocument made(prompts);
        made.ClearAlbum(u"New album"_s);
        for (const char *name : {"color.jpg", "grey.jpg"})
            made.AddMediaFile(media.copy(name), false, AlbumDocument::RootTarget);
        const QString file = media.path(u"two.pvm"_s);
        // The negated check passes only when save returns a false value, so any other result from
        // save fails the test before the window is built.
        QVERIFY(!AlbumFiles::save(made, file));

        EditorWindow editor;

        TFrmMain &window = editor.window;
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The file reaches the window through the session lifecycle, the same route a command-line
        // argument takes, so no file dialog is involved.
        editor.session.lifecycle().openCommandLine({file});
        auto *transport = window.findChild<TransportBar *>();
        QToolButton *play = transport->button(TransportBar::Play);
        QToolButton *pause = transport->button(TransportBar::Pause);
        QToolButton *stop = transport->button(TransportBar::Stop);
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(editor.session.state().playing);
        QVERIFY(!editor.session.state().editingEnabled());
        // While playing, Play stays checked and Pause becomes enabled but unchecked. Editing is
        // disabled for as long as playing is true.
        QVERIFY(play->isChecked() && pause->isEnabled() && !pause->isChecked());
        // The marker waits left of the ruler, then moves half a second
        // (25 px at the 1-second scale) a tick.
        auto *timeline = window.findChild<TimelineView *>();
        // Before the first tick the marker sits at -10. That is a different value from the -1 used
        // after Stop.
        QCOMPARE(timeline->progressX(), -10);
        QTRY_COMPARE_WITH_TIMEOUT(timeline->progressX(), 25, 2000);
        // A click on another object restarts playback there.
        auto *strip = window.findChild<ThumbnailStrip *>();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->panelRect(1).center());
        QCOMPARE(editor.session.album().currentObject(), 1);
        QVERIFY(editor.session.state().playing);
        // The comment above gives 25 px per half second, which is 50 px per second. Object 1
        // starts at 250 px, which is 5 s, and the marker then moves one 25 px tick past it.
        QTRY_COMPARE_WITH_TIMEOUT(timeline->progressX(), 250 + 25, 2000);
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(pause->isChecked() && !play->isChecked());
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked() && !pause->isChecked());
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(!editor.session.state().playing);
        QVERIFY(editor.session.state().editingEnabled());
        QVERIFY(!play->isChecked() && !pause->isEnabled() && !stop->isEnabled());
        // Stop resets the marker to -1 but keeps the object that was clicked as the current one.
        QCOMPARE(timeline->progressX(), -1);
        QCOMPARE(editor.session.album().currentObject(), 1);
    }

    // The Repeat box only applies to objects whose kind is AudioWithStill. On a plain Audio object
    // the click leaves repeatMembers false and does not set the modified flag.
    void theRepeatBoxSetsPhotosWithMusicOnly()
    {
        CommandFixture f;
        f.newAlbum(1);
        f.add(&EditingCommands::audiomenuClick, {f.media.copy("tagged.mp3")});
        QCOMPARE(f.album.object(0).kind, ObjectKind::Audio);
        // The flag is cleared first so the check below can show that the click on plain audio
        // wrote nothing.
        f.album.setModified(false);
        f.properties.RepeatCheckClick(true);
        QVERIFY(!f.album.object(0).repeatMembers);
        QVERIFY(!f.album.modified());
        AlbumObject o = f.album.object(0);
        o.kind = ObjectKind::AudioWithStill;
        f.album.updateObject(0, o);
        // With no current object, the click itself selects object 0 before setting repeatMembers.
        f.album.setCurrentObject(-1);
        f.properties.RepeatCheckClick(true);
        QCOMPARE(f.album.currentObject(), 0);
        QVERIFY(f.album.object(0).repeatMembers);
        QVERIFY(f.album.modified());
    }

    // Runs the transition with steps 4 and 5. The frame count is 100 / step in integer division,
    // so step 4 gives 25 frames and step 5 gives 20. When the run ends, the red picture is what is
    // shown.
    void theTransitionDisplayRunsItsFrames()
    {
        for (const int step : {4, 5}) {
            TImageSlide slide;
            slide.setStep(step);
            // A delay of 1 keeps the run short enough for the default QTRY_VERIFY timeout.
            slide.setDelay(1);
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            slide.setPicture(picture);
            slide.Execute();
            QVERIFY(slide.running());
            QTRY_VERIFY(!slide.running());
            QCOMPARE(slide.frames(), 100 / step);
            QCOMPARE(slide.shown().pixel(3, 3), qRgb(255, 0, 0));
        }
    }

    void theTransitionDialogSetsOneObject()
    {
        CommandFixture f;
        f.newAlbum(2);
        f.add(&EditingCommands::ImageMenuClick,
            {f.media.copy("color.jpg"), f.media.copy("grey.jpg")});
        f.album.setModified(false);
        {
            TFrmTR dialog(f.album, 1);
            dialog.show();
            // Escape closes the dialog without writing anything, so the transition stays
            // ALPHABLEND and the modified flag stays clear.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        }
        QCOMPARE(f.album.object(1).transition, u"ALPHABLEND"_s);
        QVERIFY(!f.album.modified());
        TFrmTR dialog(f.album, 1);
        dialog.show();
        // The click lands at y = 100, in the third 40 px band, which chooses VERTICALWIPE. Only
        // object 1 changes, the outline dump shows the new name, and the dialog closes as
        // Accepted.
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(80, 2 * 40 + 20));
        QCOMPARE(f.album.object(1).transition, u"VERTICALWIPE"_s);
        QCOMPARE(f.album.object(0).transition, u"ALPHABLEND"_s);
        QVERIFY(f.album.outlineDumpText().contains(u"VERTICALWIPE"_s));
        QVERIFY(f.album.modified());
        QVERIFY(dialog.result() == QDialog::Accepted);
    }

    // An empty album is refused with a single Information prompt. With member index -1,
    // CurrentMenuClick starts at member 0 of the current object. While the window is playing, the
    // command is refused without showing any prompt.
    void slideshowsStartWhereTheCommandsSay()
    {
        CommandFixture f;
        SlideCommands &slides = f.session.slides();
        f.newAlbum(0);
        QVERIFY(!slides.firstslideClick());
        QCOMPARE(f.prompts.texts(), QStringList({u"Not enough file to play."_s}));
        QCOMPARE(f.prompts.shown[0].icon, UserPrompts::Icon::Information);
        f.add(&EditingCommands::ImageMenuClick,
            {f.media.copy("color.jpg"), f.media.copy("grey.jpg"), f.media.copy("large.jpg")});
        f.album.setCurrentObject(2);
        f.album.setCurrentMemberIndex(-1);
        const auto current = slides.CurrentMenuClick();
        QVERIFY(current);
        QCOMPARE(current->object, 2);
        QCOMPARE(current->member, 0);
        QCOMPARE(slides.firstslideClick()->object, 0);
        // Refused while the window plays.
        f.state.playing = true;
        f.prompts.clear();
        QVERIFY(!slides.CurrentMenuClick());
        QVERIFY(f.prompts.shown.isEmpty());
    }

    void theSlideshowTakesSpaceAndEscapeOnly()
    {
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick,
            {f.media.copy("color.jpg"), f.media.copy("grey.jpg")});
        // The 1 passed here is the object that playingIndex reports once the engine reaches
        // Playing.
        TFrmSilder window(f.album, f.prompts, 1, 0);
        window.showFullScreen();
        PlaybackEngine &engine = window.player().engine();
        QTRY_COMPARE(engine.state(), PlaybackEngine::State::Playing);
        QCOMPARE(engine.playingIndex(), 1);
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        // Space toggles between Paused and Playing. Return leaves the window open, and Escape
        // hides it and stops the engine.
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(engine.state(), PlaybackEngine::State::Paused);
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(engine.state(), PlaybackEngine::State::Playing);
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(engine.state(), PlaybackEngine::State::Stopped);
    }

    // A WAV file is played straight through QtMediaGraph until its completed signal fires, with a
    // 15 s timeout. gainOf(8000) must come out as 0.1 to within 1e-6.
    void realMediaPlayToTheirEnds()
    {
        QtMediaGraph sound;
        QSignalSpy ended(&sound, &MediaGraph::completed);
        QVERIFY(sound.render(testMedia("mono16.wav")));
        sound.setVolume(5000);
        sound.run();
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 15000);
        QVERIFY(qAbs(QtMediaGraph::gainOf(8000) - 0.1f) < 1e-6f);

        // A photo, a photo with a 2 s sound, a 2 s video, background music:
        // the engine reaches the end by the players' own end-of-media events.
        CommandFixture f;
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        // This object is built by hand because it pairs a photo with a member sound file and a 2 s
        // duration as text.
        AlbumObject withSound;
        withSound.kind = ObjectKind::StillWithAudio;
        withSound.mainFile = f.media.copy("grey.jpg");
        withSound.durationSeconds = u"2"_s;
        withSound.memberFiles = {f.media.copy("stereo16.wav")};
        f.album.appendObject(withSound, OutlineNode{u"2"_s, {}});
        f.add(&EditingCommands::moviemenuClick, {f.media.copy("clip.avi")});
        f.properties.addBackgroundMusicFiles({f.media.copy("untagged.mp3")});
        // The preview uses PlaybackRules::preview() and a gray background. The player has to be
        // shown so the video has a surface to play on.
        PreviewPlayer player(f.album, f.prompts, PlaybackRules::preview(), Qt::gray);
        player.resize(320, 240);
        player.show();
        PlaybackEngine &engine = player.engine();
        QSignalSpy finished(&engine, &PlaybackEngine::finished);
        QSignalSpy started(&engine, &PlaybackEngine::objectStarted);
        engine.play(0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        // Three objects start and the background music is not counted among them. Then finished
        // fires once and the engine ends in Stopped.
        QCOMPARE(started.size(), 3);
        QCOMPARE(engine.state(), PlaybackEngine::State::Stopped);
    }
};

// QTEST_MAIN builds the application and runs each private slot in order. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPlayback)
#include "tst_Playback.moc"
