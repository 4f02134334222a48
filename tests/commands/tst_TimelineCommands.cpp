// What drags and clicks on the strip and the timeline do to the album: the
// order, the durations, the member selection, and the refusals while playing
// or opening.

#include "CommandFixture.h"
#include "album/MediaClass.h"
#include "commands/TimelineCommands.h"
#include "playback/TimeScale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lists each object's main file name in album order, so one comparison checks the whole order
// after a drop.
QStringList names(const AlbumDocument &album)
{
    QStringList n;
    for (int i = 0; i < album.objectCount(); ++i)
        n.append(fileNameOf(album.object(i).mainFile));
    return n;
}

} // namespace

// Each test builds its own fixture and album, and takes the timeline commands from the fixture's
// session, so the commands act on that fixture's album, window and playing state.
class TestTimelineCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dropsReorderTheAlbum()
    {
        CommandFixture f;
        TimelineCommands &t = f.session.timeline();
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick,
            {f.media.copy("color.jpg", u"a.jpg"_s), f.media.copy("grey.jpg", u"b.jpg"_s),
                f.media.copy("color.jpg", u"c.jpg"_s)});
        // Clearing the modified flag, the selection and the mode list first means the checks below
        // see only what the drops record.
        f.album.setModified(false);
        f.window.selected.clear();
        f.window.modes.clear();

        // A drop past the last cell moves to the end and selects it.
        t.PanelMoveControl1Moved(0, 7);
        // Object 0 (a.jpg) dropped at 7, past the three cells, lands at index 2; the outline's
        // first field of entry 2 then reads "3", a 1-based position.
        QCOMPARE(names(f.album), QStringList({u"b.jpg"_s, u"c.jpg"_s, u"a.jpg"_s}));
        QCOMPARE(AlbumOutline::field(f.album.outline().entry(2), 0), u"3"_s);
        QCOMPARE(f.album.currentObject(), 2);
        QCOMPARE(f.window.selected, QList<int>{2});
        QCOMPARE(f.window.modes, QList<int>{2});
        QVERIFY(f.album.modified());

        // Onto its own cell: selected again, nothing moves.
        f.album.setModified(false);
        // Dropping b.jpg at index 1 onto itself changes no order and leaves the album unmodified,
        // yet selection and mode are recorded again.
        t.PanelMoveControl1Moved(1, 1);
        QCOMPARE(names(f.album), QStringList({u"b.jpg"_s, u"c.jpg"_s, u"a.jpg"_s}));
        QVERIFY(!f.album.modified());
        QCOMPARE(f.window.selected.last(), 1);
        QCOMPARE(f.window.modes.last(), 2);

        // The last row dropped before the first becomes object 1.
        t.SizeControl1Moved(2, 0);
        // Timeline drop of index 2 at 0: the order [b, c, a] becomes [a, b, c] and the current
        // object follows the moved one to 0.
        QCOMPARE(names(f.album), QStringList({u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
        QCOMPARE(f.album.currentObject(), 0);

        // While playing, neither drop handler changes anything, and while the album is opening the
        // strip drop is refused too; the unchanged order after all three calls shows it.
        f.state.playing = true;
        t.PanelMoveControl1Moved(0, 2);
        t.SizeControl1Moved(0, 2);
        f.state.playing = false;
        f.album.setOpening(true);
        t.PanelMoveControl1Moved(0, 2);
        f.album.setOpening(false);
        QCOMPARE(names(f.album), QStringList({u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
    }

    void resizesChangeDurations()
    {
        CommandFixture f;
        TimelineCommands &t = f.session.timeline();
        f.newAlbum(0);
        f.add(&EditingCommands::ImageMenuClick, {f.media.copy("color.jpg")});
        f.prompts.openAnswers = {{f.media.copy("stereo16.wav")}};
        f.album.setCurrentObject(0);
        f.editing.AddAudioClick();
        f.album.setModified(false);

        // 177 px at the 1-second scale is 4 s (3.54 rounded).
        t.resizeObject(0, 177, TimeScale(0));
        QCOMPARE(f.album.object(0).durationSeconds, u"4"_s);
        QCOMPARE(f.album.object(0).durationCaption, u"00:00:04"_s);
        // One object, so the outline's duration field and the total time both show the object's
        // new length.
        QCOMPARE(AlbumOutline::field(f.album.outline().entry(0), 1), u"00:00:04"_s);
        QCOMPARE(f.album.totalTimeText(), u"Total Time: 00:00:04"_s);
        QVERIFY(f.album.modified());
        // 5 px at the 10-second scale is 1 s.
        t.PsResize(0, 5, TimeScale(1));
        QCOMPARE(f.album.object(0).durationSeconds, u"1"_s);

        // While playing, a resize is refused and the earlier 1 s stays.
        f.state.playing = true;
        t.resizeObject(0, 500, TimeScale(0));
        QCOMPARE(f.album.object(0).durationSeconds, u"1"_s);
    }

    void membersResizeAndSelect()
    {
        CommandFixture f;
        TimelineCommands &t = f.session.timeline();
        QList<int> &modes = f.window.modes;
        f.newAlbum(1);
        f.add(&EditingCommands::audiomenuClick, {f.media.copy("tagged.mp3")});
        f.add(&EditingCommands::audiomenuClick, {f.media.copy("tagged.mp3", u"second.mp3"_s)});
        f.album.setCurrentObject(0);
        f.prompts.openAnswers
            = {{f.media.copy("color.jpg", u"p1.jpg"_s), f.media.copy("grey.jpg", u"p2.jpg"_s)}};
        // Object 0, the first music object, is current, so the two photos become its members.
        f.editing.MovieAddMenuClick();
        f.album.setModified(false);

        // 151 / 50 = 3.02 s, stored as "3" for member 1 and shown as 00:00:03 in that member's
        // outline row.
        t.resizeMember(0, 1, 151, TimeScale(0)); // 3.02 s
        QCOMPARE(f.album.object(0).memberDurations, QStringList({u"5"_s, u"3"_s}));
        const auto *members = AlbumOutline::members(f.album.outline().entry(0));
        QVERIFY(members);
        QCOMPARE(AlbumOutline::field(members->at(1), 1), u"00:00:03"_s);
        QVERIFY(f.album.modified());
        // Member 2 does not exist; the unchanged list afterwards shows it was ignored.
        t.resizeMember(0, 2, 151, TimeScale(0)); // no such member
        // 999 / 50 = 19.98 s, rounded to 20 for member 0.
        t.resizeMember(0, 0, 999, TimeScale(0));
        QCOMPARE(f.album.object(0).memberDurations, QStringList({u"20"_s, u"3"_s}));

        // A member of another object selects that object; of the selected
        // one, shows the member.
        f.album.setCurrentObject(1);
        modes.clear();
        // Object 1 is current, so clicking member 1 of object 0 selects object 0 and makes p2.jpg
        // its caption, current member and 128 × 100 thumbnail.
        t.SubTimePanelClick(0, 1);
        QCOMPARE(f.album.object(0).imageCaption, u"p2.jpg"_s);
        QCOMPARE(f.album.object(0).currentMember, 1);
        QCOMPARE(f.album.currentMemberIndex(), 1);
        QCOMPARE(f.album.object(0).thumbnail.size(), QSize(128, 100));
        f.album.setCurrentObject(0);
        t.SubTimePanelClick(0, 0);
        // The list was cleared before the first click, so it holds one mode for selecting another
        // object (2) and one for showing a member of the selected one (3).
        QCOMPARE(modes, QList<int>({2, 3}));
        QCOMPARE(f.album.object(0).imageCaption, u"p1.jpg"_s);
    }
};

QTEST_GUILESS_MAIN(TestTimelineCommands)
#include "tst_TimelineCommands.moc"
