// The main window offscreen: its menus, the strip bound to the album, and
// selection by clicking.

#include "../commands/CommandFixture.h"
#include "EditorWindow.h"
#include "ScriptedPrompts.h"
#include "TestMedia.h"
#include "commands/RecentAlbums.h"
#include "formats/AlbumFiles.h"
#include "ui/PropertyPages.h"
#include "ui/TFrmTR.h"
#include "ui/ThumbnailStrip.h"
#include "ui/TimelineView.h"
#include "ui/TransportBar.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

// Slots build an EditorWindow, a fixture or a lone view in their own scope; what they share
// through the process is the configuration folder set in initTestCase and the recent-albums list
// kept there.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // The temporary folder lives as long as the test object, so the configuration path set from it
    // stays valid for every slot and is removed at the end.
    QTemporaryDir m_config;

    // An image album of a.jpg and b.jpg, the first selected, shown; true
    // once the window is on the screen.
    static bool showTwoPhotos(EditorWindow &editor, MediaCopies &media)
    {
        // The caller's editor is reused, so the slot sees the same album, state and window that
        // this helper set up.
        TFrmMain &window = editor.window;
        AlbumDocument &album = editor.session.album();
        album.ClearAlbum(u"New album"_s);
        // Both objects are copies of one picture under different names, so they can only be told
        // apart by file name.
        for (const char *name : {"a.jpg", "b.jpg"})
            album.AddMediaFile(media.copy("color.jpg", QString::fromLatin1(name)), false,
                AlbumDocument::RootTarget);
        // The window is set up as for an image album.
        editor.session.state().applyAlbumType(AlbumType::Image, false);
        album.setCurrentObject(0);
        window.show();
        // Callers wrap this in QVERIFY, since clicks and keys need an exposed window.
        return QTest::qWaitForWindowExposed(&window);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The window's settings and recent albums stay out of the user's.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }

    // Adds a missing album, then an existing one, and opens the Recent Albums menu to check its
    // order, numbering, tooltips and greying.
    void recentAlbumsGreyThoseThatHaveGone()
    {
        MediaCopies media;
        // A picture copied under a .pvm name is enough here, since only whether the file exists is
        // checked.
        const QString kept = media.copy("color.jpg", u"kept.pvm"_s);
        // media.path only forms the path, so gone.pvm never exists.
        RecentAlbums::add(media.path(u"gone.pvm"_s));
        RecentAlbums::add(kept);
        EditorWindow editor;
        TFrmMain &window = editor.window;
        QMenu *recent = nullptr;
        // The first menu-bar action is the Album menu; the submenu is found there by its caption.
        for (QAction *action : window.menuBar()->actions().first()->menu()->actions()) {
            if (action->text() == u"Recent Albums(&R)"_s)
                recent = action->menu();
        }
        QVERIFY(recent);
        // The list is filled in aboutToShow, so the signal is emitted by hand because the menu is
        // never popped up.
        Q_EMIT recent->aboutToShow();
        const QList<QAction *> items = recent->actions();
        QCOMPARE(items.size(), 2);
        // The newest entry comes first with the mnemonic &1, and the full path is in the tooltip.
        QCOMPARE(items[0]->text(), u"&1 kept.pvm"_s);
        QCOMPARE(items[0]->toolTip(), kept);
        QVERIFY(items[0]->isEnabled());
        QCOMPARE(items[1]->text(), u"&2 gone.pvm"_s);
        // A missing file is still listed but disabled.
        QVERIFY(!items[1]->isEnabled());
    }
    // Saves a three-object album, opens it as if from the command line and checks the title,
    // status bar, clicks on the strip, the object menu and the Ctrl+F12 outline.
    void opensAnAlbumAndSelectsByClicking()
    {
        MediaCopies media;
        ScriptedPrompts prompts;
        AlbumDocument made(prompts);
        made.ClearAlbum(u"New album"_s);
        for (const char *name : {"color.jpg", "grey.jpg", "clip.avi"})
            made.AddMediaFile(media.copy(name), false, AlbumDocument::RootTarget);
        const QString file = media.path(u"three.pvm"_s);
        // save() returns something false on success, so QVERIFY(!...) requires no error.
        QVERIFY(!AlbumFiles::save(made, file));

        EditorWindow editor;

        TFrmMain &window = editor.window;
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        editor.session.lifecycle().openCommandLine({file});
        QCOMPARE(window.windowTitle(), u"Harlowe Lumavine - three.pvm"_s);
        QCOMPARE(editor.session.album().objectCount(), 3);
        QStringList statusTexts;
        for (const QLabel *label : window.statusBar()->findChildren<QLabel *>())
            statusTexts.append(label->text());
        QVERIFY(statusTexts.contains(u"Total Time: 00:00:12"_s));
        // The status shows the current object one-based out of the total: the first of three after
        // opening.
        QVERIFY(statusTexts.contains(u"1 / 3 Objects"_s));

        auto *strip = window.findChild<ThumbnailStrip *>();
        QVERIFY(strip);
        const QRect second = strip->panelRect(1);
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(editor.session.album().currentObject(), 1);
        QCOMPARE(strip->indexAt(second.center()), 1);
        // Two pixels right of a panel is the gap between panels, which belongs to no object.
        QCOMPARE(strip->indexAt(QPoint(second.right() + 2, second.top() + 2)), -1);

        // The object menu follows the selected object: no photos for a photo.
        QTest::mouseClick(strip->viewport(), Qt::RightButton, {}, strip->panelRect(0).center());
        QMenu *objectMenu = nullptr;
        // The popped-up menu is the one that is visible among the window's menus; if several were
        // visible, the last one found would be used.
        for (QMenu *menu : window.findChildren<QMenu *>()) {
            if (menu->isVisible())
                objectMenu = menu;
        }
        QVERIFY(objectMenu);
        QCOMPARE(editor.session.album().currentObject(), 0);
        const auto actions = objectMenu->actions();
        // For a selected photo the first item, Append Image, is disabled while the second is
        // enabled.
        QCOMPARE(actions[0]->text(), u"Append Image(&I)"_s);
        QVERIFY(!actions[0]->isEnabled());
        QVERIFY(actions[1]->isEnabled());
        objectMenu->hide();

        // Ctrl+F12 writes the outline next to the album and says so.
        QString told;
        // The timer is armed before the key because the message box is modal; its own event loop
        // runs the timer, which reads and closes it.
        QTimer::singleShot(0, [&told] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                told = box->text();
                box->accept();
            }
        });
        QTest::keyClick(&window, Qt::Key_F12, Qt::ControlModifier);
        // The outline is written next to the album with "-Altreeview.txt" appended to the full
        // file name.
        QVERIFY(QFile::exists(file + u"-Altreeview.txt"_s));
        QCOMPARE(told, u"The album outline was written to\n\n"_s + file + u"-Altreeview.txt"_s);
    }

    // A lone strip with one object: a click near the panel's top left is reported as
    // objectClicked, and one 60 px further right as titleClicked.
    void theNumberBoxSelectsAndTheTitleBarOpensTheDialog()
    {
        MediaCopies media;
        ScriptedPrompts prompts;
        AlbumDocument album(prompts);
        album.ClearAlbum(u"New album"_s);
        album.AddMediaFile(media.copy("color.jpg"), false, AlbumDocument::RootTarget);
        ThumbnailStrip strip(album);
        strip.resize(400, 200);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QSignalSpy titles(&strip, &ThumbnailStrip::titleClicked);
        QSignalSpy objects(&strip, &ThumbnailStrip::objectClicked);
        const QRect panel = strip.panelRect(0);
        QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, panel.topLeft() + QPoint(10, 8));
        QCOMPARE(titles.count(), 0);
        // The first click raised only objectClicked.
        QCOMPARE(objects.count(), 1);
        QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, panel.topLeft() + QPoint(60, 8));
        QCOMPARE(titles.count(), 1);
    }

    // Checks the timeline's row geometry at two scales, hit-testing, and the width-to-duration
    // mode armed by a double-click.
    void timelineRowsFollowTheScale()
    {
        MediaCopies media;
        ScriptedPrompts prompts;
        AlbumDocument album(prompts);
        album.ClearAlbum(u"New album"_s);
        album.AddMediaFile(media.copy("color.jpg"), false, AlbumDocument::RootTarget);
        album.AddMediaFile(media.copy("grey.jpg"), false, AlbumDocument::RootTarget);
        TimelineView timeline(album);
        timeline.resize(600, 120);
        timeline.show();
        QVERIFY(QTest::qWaitForWindowExposed(&timeline));
        // The ruler is 25 px high and rows 50 px high below it; a photo row is 250 px wide at the
        // starting scale, and rows follow each other with no gap.
        QCOMPARE(timeline.rowRect(0), QRect(0, 25, 250, 50));
        QCOMPARE(timeline.rowRect(1).left(), 250);
        QSignalSpy clicked(&timeline, &TimelineView::objectClicked);
        // (300, 40) lies below the ruler in the second row, so the click reports index 1.
        QTest::mouseClick(timeline.viewport(), Qt::LeftButton, {}, QPoint(300, 40));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), 1);
        QCOMPARE(timeline.indexAt(QPoint(300, 10)), -1); // the ruler
        timeline.setScale(4);
        QCOMPARE(timeline.rowRect(1), QRect(4, 25, 4, 50)); // round(4.17)

        // A double-click arms the width-to-duration mode: a row that changes
        // width reports it, until the scale changes.
        timeline.setScale(1);
        // widths records (row, new width) each time a row's width changes while the mode is armed.
        QSignalSpy widths(&timeline, &TimelineView::rowWidthChanged);
        AlbumObject o = album.object(1);
        o.durationSeconds = u"7.3"_s;
        album.updateObject(1, o);
        // Before the double-click the mode is off, so a duration change raises no signal.
        QCOMPARE(widths.count(), 0);
        // The double-click is on row 0, but the mode then covers every row.
        QTest::mouseDClick(timeline.viewport(), Qt::LeftButton, {}, QPoint(30, 40));
        QVERIFY(timeline.widthToDuration());
        o.durationSeconds = u"9.1"_s;
        album.updateObject(1, o);
        QCOMPARE(widths.count(), 1);
        // At scale 1 a row is 5 px a second, so 9.1 s gives 45.5 px, rounded to 46.
        QCOMPARE(widths.first(), QVariantList({1, 46})); // 45.5 to even is 46
        // Rows that only trade places keep their widths.
        album.MoveObject(1, 0);
        // The rows swapped places with their widths unchanged, so no new signal.
        QCOMPARE(widths.count(), 1);
        // Changing the scale turns the mode off, so the update below raises nothing.
        timeline.setScale(0);
        QVERIFY(!timeline.widthToDuration());
        o.durationSeconds = u"3"_s;
        album.updateObject(1, o);
        QCOMPARE(widths.count(), 1);
    }

    // Checks which tabs each album type shows and selects, that typing a title is one undo step,
    // that a transition radio writes the album, and that pages built later read the album as it is
    // then.
    void propertyPagesFollowTheAlbumType()
    {
        CommandFixture f;
        PropertyPages pages(f.album, f.state, f.properties, f.player);
        f.newAlbum(2);
        // Type 2 hides the Album tab, shows Music and selects it.
        QVERIFY(!pages.isTabVisible(PropertyPages::AlbumTab));
        QVERIFY(pages.isTabVisible(PropertyPages::MusicTab));
        QCOMPARE(pages.currentIndex(), int(PropertyPages::MusicTab));
        QCOMPARE(pages.tabText(PropertyPages::TransitionTab), u"   Transition"_s);
        // Type 1 shows the Image tab, hides Music and selects the Album tab.
        f.newAlbum(1);
        QVERIFY(pages.isTabVisible(PropertyPages::ImageTab));
        QVERIFY(!pages.isTabVisible(PropertyPages::MusicTab));
        QCOMPARE(pages.currentIndex(), int(PropertyPages::AlbumTab));
        pages.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pages));
        auto *title = pages.widget(PropertyPages::AlbumTab)->findChildren<QLineEdit *>().first();
        // Typed one key at a time, each key written straight to the album.
        QTest::keyClicks(title, u"Trip"_s);
        QCOMPARE(f.album.properties().title, u"Trip"_s);
        // The session's undo history holds the typing as one step, so the
        // title is not lost at close.
        QVERIFY(f.album.modified());
        QCOMPARE(f.session.history().undoCaption(), u"Undo Title"_s);
        // The second radio on the Transition page sets HORIZONTALWIPE.
        pages.findChildren<QRadioButton *>().at(1)->click();
        QCOMPARE(f.album.properties().albumTransition, u"HORIZONTALWIPE"_s);

        // A page first shown after the album changed shows the album as it
        // is: each page is built when first shown.
        PropertyPages later(f.album, f.state, f.properties, f.player);
        AlbumProperties p = f.album.properties();
        p.backgroundImage = u"/p/sky.jpg"_s;
        p.backgroundMusic = {{u"/m/a.mp3"_s, u"00:03:10"_s, u"PC"_s}};
        f.album.setProperties(p);
        // No page with a tree has been shown yet, so none has been built.
        QVERIFY(later.findChildren<QTreeWidget *>().isEmpty());
        later.setCurrentIndex(PropertyPages::MusicTab);
        const auto *music = later.findChild<QTreeWidget *>();
        QVERIFY(music);
        QCOMPARE(music->topLevelItemCount(), 1);
        // The music row's second column shows the length from the album, 00:03:10.
        QCOMPARE(music->topLevelItem(0)->text(1), u"00:03:10"_s);
        later.setCurrentIndex(PropertyPages::ImageTab);
        QCOMPARE(later.widget(PropertyPages::ImageTab)->findChild<QLineEdit *>()->text(),
            u"/p/sky.jpg"_s);
        later.setCurrentIndex(PropertyPages::TransitionTab);
        // The transition chosen above is shown as checked on the newly built page.
        QVERIFY(later.findChildren<QRadioButton *>().at(1)->isChecked());
        QCOMPARE(later.widget(PropertyPages::AlbumTab)->findChildren<QLineEdit *>().first()->text(),
            u"Trip"_s);
    }

    // Checks the label texts and tooltips of an image-album window, the disabled Select button,
    // the transport buttons, the two Delete actions, and how a playlist album changes the labels.
    void showsTheTextsOfTheWindow()
    {
        EditorWindow editor;
        TFrmMain &window = editor.window;
        editor.session.state().applyAlbumType(AlbumType::Image, false);
        // The window is never shown here, so isVisible would be false for every label; isHidden
        // keeps only those that are not hidden explicitly.
        const auto labelTexts = [&window] {
            QStringList texts;
            for (const QLabel *label : window.findChildren<QLabel *>()) {
                if (!label->isHidden())
                    texts.append(label->text());
            }
            return texts;
        };
        QStringList texts = labelTexts();
        // The row label holds CR LF line breaks as written, and is compared that way.
        for (const QString &text : {u"Album Editor"_s, u"Time Unit"_s, u"Image"_s, u"Audio"_s,
                 u"Image\r\n/\r\nAudio"_s, u"Thumbnail Size"_s, u"Path"_s})
            QVERIFY2(texts.contains(text), qPrintable(text));
        QStringList hints;
        // Every widget's tooltip is gathered, so a hint is found whichever widget carries it.
        for (const QWidget *w : window.findChildren<QWidget *>())
            hints.append(w->toolTip());
        for (const QString &hint : {u"Up"_s, u"View Style"_s, u"Time Unit"_s})
            QVERIFY2(hints.contains(hint), qPrintable(hint));
        // The background image's page, built when shown.
        window.findChild<PropertyPages *>()->setCurrentIndex(PropertyPages::ImageTab);
        QPushButton *select = nullptr;
        for (QPushButton *b : window.findChildren<QPushButton *>()) {
            if (b->text() == u"Select"_s)
                select = b;
        }
        // With no background image chosen, Select is disabled.
        QVERIFY(select && !select->isEnabled());
        // The transport buttons show icons and keep their hints; Pause and
        // Stop wait for playing.
        auto *transport = window.findChild<TransportBar *>();
        // Play is enabled before anything plays.
        QVERIFY(transport && transport->button(TransportBar::Play)->isEnabled());
        QVERIFY(!transport->button(TransportBar::Play)->icon().isNull());
        QCOMPARE(transport->button(TransportBar::Play)->toolTip(), u"Play"_s);
        QVERIFY(!transport->button(TransportBar::Pause)->isEnabled());
        QVERIFY(!transport->button(TransportBar::Stop)->isEnabled());
        int deletes = 0;
        // findChildren reaches actions in menus and in the strip alike; both Delete actions must
        // use the bare Delete key.
        for (const QAction *a : window.findChildren<QAction *>()) {
            if (a->text() == u"Delete(&D)"_s) {
                QCOMPARE(a->shortcut(), QKeySequence(Qt::Key_Delete));
                ++deletes;
            }
        }
        QCOMPARE(deletes, 2);

        // A playlist album: one row label, no audio lane.
        editor.session.state().applyAlbumType(AlbumType::Ppl, false);
        texts = labelTexts();
        QVERIFY(!texts.contains(u"Image\r\n/\r\nAudio"_s));
        QVERIFY(!texts.contains(u"Audio"_s));
        // A playlist album shows two labels reading Image and none reading Audio or the combined
        // label.
        QCOMPARE(texts.count(u"Image"_s), 2);
    }

    // Checks the four menu-bar menus, the shortcuts of the Album, Slide and Edit menus, the device
    // commands for two album types and the Add Music menu on the tool bar.
    void hasTheMenusOfTheWindow()
    {
        EditorWindow editor;
        TFrmMain &window = editor.window;
        QStringList menus;
        for (const QAction *action : window.menuBar()->actions())
            menus.append(action->text());
        QCOMPARE(menus,
            QStringList({u"Album(&F)"_s, u"Edit Album(&E)"_s, u"Slide(&R)"_s, u"Help(&H)"_s}));
        QStringList items;
        for (const QAction *action : window.menuBar()->actions().first()->menu()->actions())
            items.append(action->text() + u'|' + action->shortcut().toString());
        QVERIFY(items.contains(u"New Album(&N)|Ctrl+N"_s));
        QVERIFY(items.contains(u"Save Album(&S)|Ctrl+S"_s));
        QVERIFY(items.contains(u"Export(&E)|"_s));
        QVERIFY(items.contains(u"Delete Album From Device(&D)|"_s));
        // The device commands follow the album type: a playlist goes to the
        // player, the other albums to the disk.
        QMenu *albumMenu = window.menuBar()->actions().first()->menu();
        editor.session.state().applyAlbumType(AlbumType::Image, false);
        // Enabling is updated on aboutToShow, so the signal is sent by hand after each type
        // change.
        Q_EMIT albumMenu->aboutToShow();
        QAction *fromDevice = nullptr;
        for (QAction *action : albumMenu->actions()) {
            if (action->text() == u"Open Album From Device(&P)"_s)
                fromDevice = action;
        }
        QVERIFY(fromDevice && !fromDevice->isEnabled());
        QAction *toDisk = nullptr;
        // Export to Harddisk is found among all the window's actions rather than in a fixed menu.
        for (QAction *action : window.findChildren<QAction *>()) {
            if (action->text() == u"Export to Harddisk(&H)"_s)
                toDisk = action;
        }
        QVERIFY(toDisk && toDisk->isEnabled());
        // Both the album's stored type and the window state are set to playlist, because the
        // checks below depend on both.
        editor.session.album().setAlbumType(AlbumType::Ppl);
        editor.session.state().applyAlbumType(AlbumType::Ppl, false);
        Q_EMIT albumMenu->aboutToShow();
        QVERIFY(fromDevice->isEnabled());
        QVERIFY(!toDisk->isEnabled());
        QStringList slides;
        // Index 2 of the menu bar is the Slide menu, and index 1 is Edit.
        for (const QAction *action : window.menuBar()->actions().at(2)->menu()->actions())
            slides.append(action->text() + u'|' + action->shortcut().toString());
        QCOMPARE(
            slides, QStringList({u"Slide From First(&F)|F6"_s, u"Slide From Current(&C)|F7"_s}));
        QStringList edit;
        for (const QAction *action : window.menuBar()->actions().at(1)->menu()->actions())
            edit.append(action->text() + u'|' + action->shortcut().toString());
        QVERIFY(edit.contains(u"Add Movie(&V)|F2"_s));
        QVERIFY(edit.contains(u"Add Album(&A)|F5"_s));
        // The Add Music button opens its own menu, enabled in every album type.
        const auto tools = window.findChildren<QToolBar *>();
        QVERIFY(!tools.isEmpty());
        QAction *music = nullptr;
        // Only the first tool bar is searched for Add Music.
        for (QAction *action : tools.first()->actions()) {
            if (action->text() == u"Add Music"_s)
                music = action;
        }
        QVERIFY(music && music->menu());
        QStringList items2;
        for (const QAction *action : music->menu()->actions())
            items2.append(action->text());
        QCOMPARE(items2,
            QStringList({u"Add Music(&M)"_s, u"Append Audio(&A)"_s, u"Add BG Music(&B)"_s}));
        // The button stays enabled for a playlist album, the type set last.
        QVERIFY(music->isEnabled());
    }

    // Checks that disabling editing turns off the add and delete commands but not Save, that the
    // thumbnail slider only acts on an album with objects, and how the stored volume is read back.
    void playingDisablesEditingAndSlidersApply()
    {
        MediaCopies media;
        EditorWindow editor;
        TFrmMain &window = editor.window;
        editor.session.state().applyAlbumType(AlbumType::Image, false);
        // Actions are mapped by caption from every menu and the first tool bar; where two share a
        // caption, such as the two Delete actions, the last one found is kept.
        QHash<QString, QAction *> actions;
        for (QAction *menu : window.menuBar()->actions()) {
            for (QAction *action : menu->menu()->actions())
                actions.insert(action->text(), action);
        }
        for (QAction *action : window.findChildren<QToolBar *>().first()->actions())
            actions.insert(action->text(), action);
        QVERIFY(actions.value(u"Add Image(&I)"_s)->isEnabled());
        // SetEditingEnabled(false) is what playback calls, as the undo slot shows.
        editor.session.state().SetEditingEnabled(false);
        for (const QString &caption :
            {u"Add Image(&I)"_s, u"Add Music(&M)"_s, u"Add Movie(&V)"_s, u"Add Album(&A)"_s,
                u"Delete(&D)"_s, u"Delete All List(&L)"_s, u"Add Image"_s, u"Add Music"_s})
            QVERIFY2(!actions.value(caption)->isEnabled(), qPrintable(caption));
        QVERIFY(actions.value(u"Save Album(&S)"_s)->isEnabled());
        editor.session.state().SetEditingEnabled(true);
        QVERIFY(actions.value(u"Add Image"_s)->isEnabled());
        QVERIFY(actions.value(u"Delete(&D)"_s)->isEnabled());

        // The thumbnail size applies only to an album with objects.
        auto *strip = window.findChild<ThumbnailStrip *>();
        QSlider *size = nullptr;
        for (QSlider *slider : window.findChildren<QSlider *>()) {
            // The thumbnail slider is the one whose minimum is 70.
            if (slider->minimum() == 70)
                size = slider;
        }
        QVERIFY(size);
        size->setValue(80);
        // The album has no objects, so the strip stays at 100 percent.
        QCOMPARE(strip->percent(), 100);
        editor.session.album().ClearAlbum(u"New album"_s);
        editor.session.album().AddMediaFile(
            media.copy("color.jpg"), false, AlbumDocument::RootTarget);
        // 75 differs from 80, so valueChanged fires again now that there is an object.
        size->setValue(75);
        QCOMPARE(strip->percent(), 75);
        // At 75 percent a panel is 96 by 75 px.
        QCOMPARE(strip->panelRect(0).size(), QSize(96, 75));
        bool shown = false;
        for (const QLabel *label : window.findChildren<QLabel *>())
            shown = shown || label->text() == u"75%"_s;
        QVERIFY(shown);

        // Stored volumes of 5000 and below come back as 10.
        window.setVolume(7500);
        // Values above 5000 come back unchanged.
        QCOMPARE(window.volume(), 7500);
        window.setVolume(5000);
        QCOMPARE(window.volume(), 10);
    }

    // Checks that Delete in a text field edits the text, that elsewhere it asks before removing an
    // object, and that Shift+Delete does nothing.
    void delAsksUnlessATextFieldHasTheFocus()
    {
        MediaCopies media;
        EditorWindow editor;
        TFrmMain &window = editor.window;
        AlbumDocument &album = editor.session.album();
        QVERIFY(showTwoPhotos(editor, media));

        // The first line edit in the window takes the focus, so Delete goes to that text.
        QLineEdit *title = window.findChildren<QLineEdit *>().first();
        title->setFocus();
        QTest::keyClick(title, Qt::Key_Delete);
        QCOMPARE(album.objectCount(), 2);

        // Elsewhere Del asks first; the answer decides.
        QString asked;
        // Each call arms a one-shot timer before the key; the modal question runs its own event
        // loop, where the timer reads the box and clicks the chosen button.
        const auto answer = [&asked](QMessageBox::StandardButton button) {
            QTimer::singleShot(0, [&asked, button] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                // If no box is open the timer does nothing, which is what happens for the
                // Shift+Delete case below.
                if (!box)
                    return;
                asked = box->text();
                box->button(button)->click();
            });
        };
        auto *strip = window.findChild<ThumbnailStrip *>();
        strip->setFocus();
        answer(QMessageBox::No);
        QTest::keyClick(strip, Qt::Key_Delete);
        QCOMPARE(asked, u"Do you want to delete object?"_s);
        QCOMPARE(album.objectCount(), 2);
        answer(QMessageBox::Yes);
        QTest::keyClick(strip, Qt::Key_Delete);
        QCOMPARE(album.objectCount(), 1);
        // The selected object, a.jpg, was removed, so b.jpg is now first.
        QCOMPARE(QFileInfo(album.object(0).mainFile).fileName(), u"b.jpg"_s);
        // Del with a modifier is not Del.
        asked.clear();
        answer(QMessageBox::Yes);
        QTest::keyClick(strip, Qt::Key_Delete, Qt::ShiftModifier);
        // processEvents runs the armed timer; with no question box it leaves asked empty.
        QCoreApplication::processEvents();
        QCOMPARE(album.objectCount(), 1);
        QVERIFY(asked.isEmpty());
    }

    // Checks the Undo and Redo items and keys for a delete, a typed title and a transition chosen
    // in the dialog, and that playback turns both off.
    void undoAndRedoFromTheMenuAndTheKeys()
    {
        MediaCopies media;
        EditorWindow editor;
        TFrmMain &window = editor.window;
        AlbumDocument &album = editor.session.album();
        QVERIFY(showTwoPhotos(editor, media));
        QMenu *edit = window.menuBar()->actions().at(1)->menu();
        // Undo and Redo are the first two items of the Edit menu.
        QAction *undo = edit->actions().at(0);
        QAction *redo = edit->actions().at(1);
        QCOMPARE(undo->text() + u'|' + undo->shortcut().toString(), u"Undo|Ctrl+Z"_s);
        QCOMPARE(redo->shortcuts(),
            QList<QKeySequence>({QKeySequence(u"Ctrl+Y"_s), QKeySequence(u"Ctrl+Shift+Z"_s)}));
        // A freshly shown album has no history, so both start disabled.
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());

        // Answers Yes to the delete question from within the box's modal loop.
        QTimer::singleShot(0, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        auto *strip = window.findChild<ThumbnailStrip *>();
        strip->setFocus();
        QTest::keyClick(strip, Qt::Key_Delete);
        QCOMPARE(album.objectCount(), 1);
        // The undo caption names the last command.
        QCOMPARE(undo->text(), u"Undo Delete"_s);
        QVERIFY(undo->isEnabled());
        // The question box took the activation with it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        strip->setFocus();
        // Ctrl+Z brings back a.jpg at its old place, the first.
        QTest::keyClick(strip, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(album.objectCount(), 2);
        QCOMPARE(QFileInfo(album.object(0).mainFile).fileName(), u"a.jpg"_s);
        QCOMPARE(redo->text(), u"Redo Delete"_s);
        // Ctrl+Shift+Z is the second Redo shortcut.
        QTest::keyClick(strip, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(album.objectCount(), 1);
        QTest::keyClick(strip, Qt::Key_Z, Qt::ControlModifier);
        // Undo then Ctrl+Y redo leaves the album as it was, one object.
        QTest::keyClick(strip, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(album.objectCount(), 1);

        // Typing a title is one step, undone as a whole.
        album.setModified(false);
        auto *pages = window.findChild<PropertyPages *>();
        pages->setCurrentIndex(PropertyPages::AlbumTab);
        auto *title = pages->widget(PropertyPages::AlbumTab)->findChildren<QLineEdit *>().first();
        QTest::keyClicks(title, u"Trip"_s);
        QCOMPARE(album.properties().title, u"Trip"_s);
        QVERIFY(album.modified());
        QCOMPARE(undo->text(), u"Undo Title"_s);
        // Undoing the one step clears both the album title and the field showing it.
        undo->trigger();
        QCOMPARE(album.properties().title, QString());
        QCOMPARE(title->text(), QString());
        QVERIFY(!album.modified());

        // The strip's transition dialog is a step too.
        QTimer::singleShot(0, [] {
            // The click falls on the dialog option that sets VERTICALWIPE, as the next check
            // shows.
            if (auto *dialog = qobject_cast<TFrmTR *>(QApplication::activeModalWidget()))
                QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(80, 2 * 40 + 20));
        });
        // The strip's signal opens the transition dialog for object 0, as a click on it would.
        Q_EMIT strip->transitionClicked(0);
        QCOMPARE(album.object(0).transition, u"VERTICALWIPE"_s);
        QCOMPARE(undo->text(), u"Undo Transition"_s);
        undo->trigger();
        // Undo restores the transition the object had before, ALPHABLEND.
        QCOMPARE(album.object(0).transition, u"ALPHABLEND"_s);

        // Playing turns both off, as it does editing.
        editor.session.state().playing = true;
        editor.session.state().SetEditingEnabled(false);
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        QTest::keyClick(strip, Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z has no effect while playing.
        QCOMPARE(album.objectCount(), 1);
        editor.session.state().playing = false;
        editor.session.state().SetEditingEnabled(true);
        // Both come back on, since the undone transition left a step to redo.
        QVERIFY(undo->isEnabled() && redo->isEnabled());
    }

    // Builds 302 objects so the last ones lie outside both views, then checks that Last, Previous
    // and First bring the selection into view, highlight it and pick each object's own current
    // member.
    void selectingBringsTheObjectIntoViewAndPicksItsMember()
    {
        MediaCopies media;
        EditorWindow editor;
        TFrmMain &window = editor.window;
        AlbumDocument &album = editor.session.album();
        album.ClearAlbum(u"New album"_s);
        album.AddMediaFile(media.copy("color.jpg"), false, AlbumDocument::RootTarget);
        const AlbumObject photo = album.object(0);
        // i runs from 1 to 299, so objects 0 to 299 are photos, named "2" to "300" in the outline.
        for (int i = 1; i < 300; ++i)
            album.appendObject(photo, OutlineNode{QString::number(i + 1), {}});
        // Two photos-with-music objects at the end, their current photos
        // the third and the second.
        AlbumObject music = photo;
        music.kind = ObjectKind::AudioWithStill;
        music.memberFiles = {photo.mainFile, photo.mainFile, photo.mainFile};
        music.memberDurations = {u"2"_s, u"2"_s, u"2"_s};
        // The object at index 300 keeps member 2 as its current one, and the one at 301 keeps
        // member 1.
        music.currentMember = 2;
        album.appendObject(music, OutlineNode{u"301"_s, {}});
        music.currentMember = 1;
        album.appendObject(music, OutlineNode{u"302"_s, {}});
        album.setCurrentObject(0);
        window.resize(1000, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *transport = window.findChild<TransportBar *>();
        auto *strip = window.findChild<ThumbnailStrip *>();
        auto *timeline = window.findChild<TimelineView *>();
        // An object counts as in view when its rectangle's centre lies inside the viewport.
        const auto inView = [](QAbstractScrollArea *area, const QRect &r) {
            return area->viewport()->rect().contains(r.center());
        };
        QTest::mouseClick(transport->button(TransportBar::Last), Qt::LeftButton);
        QCOMPARE(album.currentObject(), 301);
        QVERIFY(inView(strip, strip->panelRect(301)));
        QVERIFY(inView(timeline, timeline->rowRect(301)));
        // Selecting the object brings its own current member, 1, into use.
        QCOMPARE(album.currentMemberIndex(), 1);
        // Shown highlighted: its name bar is navy.
        const QRect panel = strip->panelRect(301);
        const QImage shot = strip->viewport()->grab().toImage();
        // The name bar is sampled 8 px above the panel's bottom, at its middle.
        QCOMPARE(shot.pixelColor(panel.center().x(), panel.bottom() - 8), QColor(0, 0, 128));
        // Pre selects the other one's own photo, not the member before.
        QTest::mouseClick(transport->button(TransportBar::Previous), Qt::LeftButton);
        QCOMPARE(album.currentObject(), 300);
        // Object 300's current member is 2, and that is the one selected.
        QCOMPARE(album.currentMemberIndex(), 2);
        QTest::mouseClick(transport->button(TransportBar::First), Qt::LeftButton);
        QVERIFY(inView(strip, strip->panelRect(0)));
        // Going back to the first object scrolls the timeline fully to the left.
        QCOMPARE(timeline->horizontalScrollBar()->value(), 0);
    }

    // Checks the transport bar's positions at a width of 601 px and the ruler's marks and label in
    // the timeline.
    void theTransportAndTheRulerAreLaidOutAsTheWindowsRulesSay()
    {
        EditorWindow editor;
        TFrmMain &window = editor.window;
        window.resize(1000, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *bar = window.findChild<TransportBar *>();
        // 601 is odd, so the centring below rounds down the same way as integer division.
        bar->resize(601, bar->height());
        const int play = bar->button(TransportBar::Play)->x();
        // Play is centred; Pause and Stop follow at 40 and 70 px from Play's left edge.
        QCOMPARE(play, (601 - bar->button(TransportBar::Play)->width()) / 2);
        QCOMPARE(bar->button(TransportBar::Pause)->x(), play + 40);
        QCOMPARE(bar->button(TransportBar::Stop)->x(), play + 70);
        QVERIFY(bar->button(TransportBar::Previous)->geometry().right() < play);
        QVERIFY(bar->button(TransportBar::Next)->x()
            > bar->button(TransportBar::Stop)->geometry().right());
        // The volume slider starts 75 px from the right edge and its speaker label 90 px from it.
        QCOMPARE(bar->findChild<QSlider *>()->x(), 601 - 75);
        QLabel *speaker = nullptr;
        for (QLabel *label : bar->findChildren<QLabel *>()) {
            if (label->toolTip() == u"Volume"_s)
                speaker = label;
        }
        QVERIFY(speaker);
        QCOMPARE(speaker->x(), 601 - 90);

        // Marks of 2, 5 and 10 px of the 25 px ruler (10, 20 and 40 %
        // rounded), the label's top at 10 px.
        auto *timeline = window.findChild<TimelineView *>();
        const QImage ruler = timeline->viewport()->grab().toImage();
        const auto dark = [&ruler](int x, int y) { return qGray(ruler.pixel(x, y)) < 128; };
        // Counts the dark pixels from the top of a column down to the first light one, giving the
        // length of the mark there.
        const auto markLength = [&dark](int x) {
            int y = 0;
            while (dark(x, y))
                ++y;
            return y;
        };
        QCOMPARE(markLength(5), 2);
        QCOMPARE(markLength(75), 5);
        QCOMPARE(markLength(50), 10);
        QCOMPARE(markLength(150), 10);
        int top = 25;
        for (int x = 30; x < 70; ++x) {
            // Columns at multiples of 5 are skipped because the marks stand there, so only the
            // label's ink sets top.
            for (int y = 0; y < 25 && x % 5 != 0; ++y) {
                if (dark(x, y))
                    top = std::min(top, y);
            }
        }
        const QFontMetrics metrics(timeline->font());
        // The label's baseline is at 10 plus the font ascent, and the tight bounding box's top,
        // which is negative, gives the first row of ink.
        QCOMPARE(top, 10 + metrics.ascent() + metrics.tightBoundingRect(u"0:0:1"_s).top());
    }

    // Checks dragging strip panels and timeline rows to reorder, that a short drag changes
    // nothing, and resizing a block at its right edge only for an object with sound.
    void dragsReorderAndResize()
    {
        MediaCopies media;
        EditorWindow editor;
        TFrmMain &window = editor.window;
        AlbumDocument &album = editor.session.album();
        album.ClearAlbum(u"New album"_s);
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
            album.AddMediaFile(media.copy("color.jpg", QString::fromLatin1(name)), false,
                AlbumDocument::RootTarget);
        album.setModified(false);
        window.resize(1000, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Joins the base names in album order, so "bca" means b, c, a.
        const auto order = [&album] {
            QString o;
            for (int i = 0; i < album.objectCount(); ++i)
                o += QFileInfo(album.object(i).mainFile).baseName();
            return o;
        };

        // Only the selected panel drags; a short drag snaps back.
        auto *strip = window.findChild<ThumbnailStrip *>();
        QWidget *cells = strip->viewport();
        const QPoint first = strip->panelRect(0).center();
        QTest::mouseClick(cells, Qt::LeftButton, {}, first);
        QCOMPARE(album.currentObject(), 0);
        QTest::mousePress(cells, Qt::LeftButton, {}, first);
        QTest::mouseMove(cells, first + QPoint(40, 10));
        // A 40 px drag is too short: the order and the modified flag stay the same.
        QTest::mouseRelease(cells, Qt::LeftButton, {}, first + QPoint(40, 10));
        QCOMPARE(order(), u"abc"_s);
        QVERIFY(!album.modified());
        const QPoint third = strip->panelRect(2).center();
        QTest::mousePress(cells, Qt::LeftButton, {}, first);
        QTest::mouseMove(cells, third);
        QTest::mouseRelease(cells, Qt::LeftButton, {}, third);
        // Panel a dragged onto the third place ends up last, and the selection follows it to index
        // 2.
        QCOMPARE(order(), u"bca"_s);
        QCOMPARE(album.currentObject(), 2);
        QVERIFY(album.modified());

        // The last row dragged before the first becomes object 1.
        auto *timeline = window.findChild<TimelineView *>();
        QWidget *rows = timeline->viewport();
        const QPoint last = timeline->rowRect(2).center();
        QTest::mousePress(rows, Qt::LeftButton, {}, last);
        QTest::mouseMove(rows, QPoint(2, last.y()));
        QTest::mouseRelease(rows, Qt::LeftButton, {}, QPoint(2, last.y()));
        // Row 2 (a) dropped at x 2, before the first row, becomes first again.
        QCOMPARE(order(), u"abc"_s);

        // A photo's block does not resize; with sound it does, at its edge.
        album.setCurrentObject(0);
        const QRect row = timeline->rowRect(0);
        // The press is 2 px inside the row's right edge, where a resize starts.
        const QPoint edge(row.right() - 2, row.top() + 5);
        QTest::mousePress(rows, Qt::LeftButton, {}, edge);
        QTest::mouseMove(rows, edge - QPoint(100, 0));
        QTest::mouseRelease(rows, Qt::LeftButton, {}, edge - QPoint(100, 0));
        // A photo's block ignores the drag, keeping its 5 s.
        QCOMPARE(album.object(0).durationSeconds, u"5"_s);
        AlbumObject o = album.object(0);
        // The object is changed to a photo with sound so that its block can be resized.
        o.kind = ObjectKind::StillWithAudio;
        album.updateObject(0, o);
        QTest::mousePress(rows, Qt::LeftButton, {}, edge);
        const QPoint released(row.left() + 98, edge.y());
        QTest::mouseMove(rows, released);
        // The marker: black, 3 px wide, as high as the row, at x + 1.
        const QImage during = rows->grab().toImage();
        for (int x = 0; x < 3; ++x)
            QCOMPARE(during.pixel(released.x() + 1 + x, row.center().y()), qRgb(0, 0, 0));
        // 4 px to the right is no longer black, so the marker is exactly 3 px wide.
        QVERIFY(during.pixel(released.x() + 4, row.top() + 30) != qRgb(0, 0, 0));
        QTest::mouseRelease(rows, Qt::LeftButton, {}, released);
        QCOMPARE(album.object(0).durationSeconds, u"2"_s); // 102 px
        // The row is then redrawn from the stored 2 s at 100 px, not at the dragged width.
        QCOMPARE(timeline->rowRect(0).width(), 100);
    }
};

// QTEST_MAIN makes a QApplication, so the windows above can be built.
QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
