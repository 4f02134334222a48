// The two dialogs and the window's prompts, offscreen: texts, defaults, keys
// and the binding of the object dialog to its working state.

#include "../commands/CommandFixture.h"
#include "EditorWindow.h"
#include "VoxImgDll.h"
#include "commands/ObjectDialogState.h"
#include "media/LibraryVersions.h"
#include "ui/AboutDialog.h"
#include "ui/ApplicationIdentity.h"
#include "ui/PropertyPages.h"
#include "ui/TFrmDelDevImg.h"
#include "ui/TFrmObjProp.h"
#include "ui/TFrmOverWrite.h"
#include "ui/TFrmSelDevice.h"
#include "ui/TFrmSelect.h"
#include "ui/TfrmProgress.h"
#include "ui/WidgetPrompts.h"
#include "ui/WorkProgressBar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {
QPushButton *buttonNamed(QWidget &parent, const QString &text, int nth = 0)
{
    for (QPushButton *b : parent.findChildren<QPushButton *>()) {
        if (b->text() == text && nth-- == 0)
            return b;
    }
    return nullptr;
}
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds the album-type chooser and checks its fixed texts and window flags, that the third
    // radio starts checked, that choice() follows a mouse click and that Escape rejects.
    void albumTypeDialog()
    {
        TFrmSelect dialog;
        QCOMPARE(dialog.windowTitle(), u"Making New Album"_s);
        // The dialog keeps itself above other windows and has no close button in its title bar.
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QStringList labels;
        // findChildren gives no reliable order across nested layouts, so the texts are gathered
        // and only checked for presence.
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            labels.append(label->text());
        QVERIFY(labels.contains(u"Select item for making new album"_s));
        // The label is compared as one exact string, so any change to the wording or spacing of
        // the dialog text must be made here too.
        QVERIFY(labels.contains(u"In case you make music album, please select this item.It enables "
                                "you to edit music and also you may add image by pressing right "
                                "button of mouse with selection of music one by one.Any completed "
                                "album will be stored onto *.mum and by selecting this music file, "
                                "you will see the edited image while listening music."_s));
        const auto radios = dialog.findChildren<QRadioButton *>();
        // The indexes below rely on findChildren returning the three radios in the order the
        // dialog created them.
        QCOMPARE(radios.size(), 3);
        QCOMPARE(radios[0]->text(), u"Making Image Album (*.pvm)"_s);
        QCOMPARE(radios[2]->text(), u"Making Album for the use of PPL(*.ppl)"_s);
        QVERIFY(radios[2]->isChecked());
        // choice() reports the zero-based index of the checked radio: 2 for the third, 1 after the
        // second is clicked below.
        QCOMPARE(dialog.choice(), 2);
        QVERIFY(buttonNamed(dialog, u"OK"_s)->isDefault());
        dialog.show();
        // Mouse and key events only reach a window once it is exposed, so the clicks wait for
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The click lands 6 px from the left edge and halfway down, a point inside the button
        // whatever width the layout gives it.
        QTest::mouseClick(radios[1], Qt::LeftButton, {}, QPoint(6, radios[1]->height() / 2));
        QCOMPARE(dialog.choice(), 1);
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        // On a QDialog, Escape calls reject(), so the result becomes Rejected without any button
        // being pressed.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Builds an album of type 1 with one audio object, adds two photos to it through the command
    // path, then opens the object dialog on a working state and checks that list edits flow into
    // that state.
    void objectDialogShowsAndDrivesItsState()
    {
        CommandFixture f;
        f.newAlbum(1);
        f.add(&EditingCommands::audiomenuClick, {f.media.copy("tagged.mp3")});
        f.album.setCurrentObject(0);
        const QStringList photos
            = {f.media.copy("color.jpg", u"a.jpg"_s), f.media.copy("grey.jpg", u"b.jpg"_s)};
        // One scripted answer to the next open-files question, so MovieAddMenuClick takes these
        // two photos without a real file dialog.
        f.prompts.openAnswers = {photos};
        f.editing.MovieAddMenuClick();

        // The dialog reads from and writes to this state object, so the checks below read its
        // fields directly rather than the album.
        ObjectDialogState state(f.album, 0);
        TFrmObjProp dialog(state, f.prompts);
        QCOMPARE(dialog.windowTitle(), u"Propety - Audio + Image"_s);
        // The list shows file names only; the full path of the selected entry appears in
        // state.pathField.
        QCOMPARE(dialog.entryList()->count(), 2);
        QCOMPARE(dialog.entryList()->item(1)->text(), u"b.jpg"_s);
        QVERIFY(!buttonNamed(dialog, u"Change"_s)->isEnabled());
        QVERIFY(buttonNamed(dialog, u"Add"_s)->isEnabled());
        QVERIFY(dialog.durationBox()->isEnabled());
        const auto fields = dialog.findChildren<QLineEdit *>();
        // The audio file's name is in one of the line edits, but not in a fixed one, so any edit
        // may hold it.
        QVERIFY(std::any_of(fields.begin(), fields.end(),
            [](const QLineEdit *e) { return e->text() == u"tagged.mp3"_s; }));

        // Row 1 is selected before row 0 is cleared, so the selection never passes through an
        // empty state; the result is that only row 1 is selected.
        dialog.entryList()->item(1)->setSelected(true);
        dialog.entryList()->item(0)->setSelected(false);
        QCOMPARE(state.selected, QList<int>{1});
        QCOMPARE(state.pathField, photos[1]);
        // Up swaps the selected entry with the one above it, both in state.names and in the list,
        // and marks the entries as changed.
        QTest::mouseClick(buttonNamed(dialog, u"Up"_s), Qt::LeftButton);
        QCOMPARE(state.names, QStringList({u"b.jpg"_s, u"a.jpg"_s}));
        QCOMPARE(dialog.entryList()->item(0)->text(), u"b.jpg"_s);
        QVERIFY(state.entriesChanged);

        // With both entries selected, Delete still leaves one and the prompts record the refusal
        // as their last text.
        dialog.entryList()->selectAll();
        QTest::mouseClick(buttonNamed(dialog, u"Delete"_s), Qt::LeftButton);
        QCOMPARE(dialog.entryList()->count(), 1);
        QCOMPARE(f.prompts.texts().last(), u"At least there must be one image."_s);
    }

    // The pages are built before the album type is applied, so they must follow later changes
    // rather than only their starting state.
    void propertyTabsStayWhereTheUserPutThem()
    {
        CommandFixture f;
        PropertyPages pages(f.album, f.state, f.properties, f.player);
        f.newAlbum(0);
        // Tab texts carry leading spaces and are compared exactly; album type 0 selects the Album
        // page.
        QCOMPARE(pages.tabText(pages.currentIndex()), u"      Album"_s);
        pages.setCurrentIndex(3);
        // A caption, a save or a transition click changes state, not the tab.
        f.state.setCaption(u"x"_s);
        // Image5Click(1) is a transition click on the properties commands.
        f.properties.Image5Click(1);
        f.state.setSaveCommandsEnabled(false);
        QCOMPARE(pages.currentIndex(), 3);
        // Applying an album type picks its page.
        f.newAlbum(2);
        // Applying type 2 moves the current tab even though the user had chosen tab 3.
        QCOMPARE(pages.tabText(pages.currentIndex()), u"     BG Music"_s);
    }

    void overwriteDialogAnswersAndShortensThePath()
    {
        // A 200-character folder name makes the path too long for the label, which forces it to be
        // shortened.
        const QString target = u"/media/player/System/"_s + QString(200, u'x') + u"/song.mp3"_s;
        // The ampersands are mnemonic markers and are part of each button's text(), so they must
        // be given to buttonNamed.
        const std::pair<QString, CommandPrompts::Overwrite> cases[]
            = {{u"&Yes"_s, CommandPrompts::Overwrite::Yes},
                {u"Yes &All"_s, CommandPrompts::Overwrite::YesToAll},
                {u"&No"_s, CommandPrompts::Overwrite::No},
                {u"&Cancel"_s, CommandPrompts::Overwrite::Cancel}};
        for (const auto &[caption, answer] : cases) {
            // A new dialog is built for each case because a click ends the dialog and fixes its
            // answer.
            TFrmOverWrite dialog(target);
            QCOMPARE(dialog.windowTitle(), u"Confirm"_s);
            QStringList lines;
            for (const QLabel *label : dialog.findChildren<QLabel *>())
                lines.append(label->text());
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines[0], u"Same file name exists."_s);
            // The middle label holds the ellipsis character and still ends with the file name, so
            // the path is shortened from the middle or the front and never from its end.
            QVERIFY(lines[1].contains(QChar(0x2026)) && lines[1].endsWith(u"song.mp3"_s));
            QCOMPARE(lines[2], u"Overwrite it?"_s);
            // Yes is the default button in every case, so Enter overwrites.
            QVERIFY(buttonNamed(dialog, u"&Yes"_s)->isDefault());
            buttonNamed(dialog, caption)->click();
            QCOMPARE(dialog.answer(), answer);
        }
        // Escape with no button clicked must still give Cancel; the dialog is shown first so that
        // the key reaches it.
        TFrmOverWrite escaped(target);
        escaped.show();
        QTest::keyClick(&escaped, Qt::Key_Escape);
        QCOMPARE(escaped.answer(), CommandPrompts::Overwrite::Cancel);
    }

    // Copies two files through the progress window, where only the music file already exists, and
    // records the thread on which each overwrite question is asked.
    void copyWindowCopiesOffItsThreadAndAsksOnIt()
    {
        MediaCopies media;
        const QString a = media.copy("color.jpg", u"a.jpg"_s);
        const QString b = media.copy("tagged.mp3", u"b.mp3"_s);
        const QString out = media.path(u"out"_s);
        QVERIFY(QDir().mkpath(out + u"/Music"_s));
        QFile old(out + u"/Music/b.mp3"_s);
        // The old file holds 3 bytes, unlike tagged.mp3, so the size check below shows whether the
        // file was overwritten.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QList<Qt::HANDLE> askedOn;
        // The Photos folder is never created here, so the window has to create missing folders
        // itself.
        TfrmProgress window({{a, out + u"/Photos/a.jpg"_s}, {b, out + u"/Music/b.mp3"_s}},
            [&askedOn](const QString &) {
                askedOn.append(QThread::currentThreadId());
                // Yes to all, so no further question would be needed for later existing files.
                return Overwrite::YesToAll;
            });
        QCOMPARE(window.windowTitle(), u"Export"_s);
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        // Exactly one entry: one question, for b.mp3, asked on the thread that ran exec().
        QCOMPARE(askedOn, QList<Qt::HANDLE>{QThread::currentThreadId()});
        QVERIFY(window.outcome().failures.isEmpty() && !window.outcome().cancelled);
        // After the copy the size matches the source, so the old 3-byte file was replaced.
        QCOMPARE(QFileInfo(out + u"/Music/b.mp3"_s).size(), QFileInfo(b).size());
        QVERIFY(QFile::exists(out + u"/Photos/a.jpg"_s));
        QStringList lines;
        for (const QLabel *label : window.findChildren<QLabel *>())
            lines.append(label->text());
        // The last label in findChildren order carries the completion text.
        QCOMPARE(lines.last(), u"Copying file completed"_s);

        // Cancel in the overwrite question ends the copying.
        TfrmProgress again({{b, out + u"/Music/b.mp3"_s}, {a, out + u"/Photos/c.jpg"_s}},
            [](const QString &) { return Overwrite::Cancel; });
        // The first pair hits the existing b.mp3, the answer is Cancel, and the second pair must
        // not be copied.
        again.exec();
        QVERIFY(again.outcome().cancelled);
        // c.jpg is listed after the cancelled file, so its absence shows that cancelling stops the
        // remaining copies.
        QVERIFY(!QFile::exists(out + u"/Photos/c.jpg"_s));
    }

    void convertsFiltersAndTexts()
    {
        // A Windows-style "description|patterns|" filter becomes "description (patterns)", and
        // each pattern also gets an upper-case copy, so *.jpg also matches *.JPG on a
        // case-sensitive file system.
        QCOMPARE(WidgetPrompts::qtFilter(u"Image File(*.jpg)|*.jpg|"_s),
            u"Image File(*.jpg) (*.jpg *.JPG)"_s);
        // The trailing bar is optional: "*.jpg|*.jpg" converts the same way.
        QCOMPARE(WidgetPrompts::qtFilter(u"*.jpg|*.jpg"_s), u"*.jpg (*.jpg *.JPG)"_s);
        // Semicolons separate patterns, and a pattern without a dot, such as *wmv, is kept as
        // written and doubled the same way.
        QCOMPARE(WidgetPrompts::qtFilter(u"Movie File(*.avi,*.mpg)|*.avi;*wmv|"_s),
            u"Movie File(*.avi,*.mpg) (*.avi *.AVI *wmv *WMV)"_s);
        // CR LF becomes one newline and a lone CR becomes its own newline, so "\r\r" gives two.
        QCOMPARE(WidgetPrompts::displayText(u"a\r\nb\r\rc"_s), u"a\nb\n\nc"_s);
    }

    // Opens the device dialog once without the album-name row and once with it, checking how
    // entries are shown and that a refused answer keeps the dialog open.
    void deviceDialogListsPlayersAndHidesTheNameRowWhenNotExporting()
    {
        DeviceRequest request;
        request.banner = u"Select device to open album"_s;
        // Each entry is a player name and its drive path; an empty path stands for a player with
        // no drive.
        request.entries = {{u"KV-30"_s, u"/media/kv30"_s}, {u"Mini"_s, QString()}};
        TFrmSelDevice open(request);
        open.show();
        QCOMPARE(open.windowTitle(), u"Select device"_s);
        auto *list = open.findChild<QTreeWidget *>();
        QCOMPARE(list->headerItem()->text(0), u"Removal Drive"_s);
        // An entry with a drive is shown as "name (path)".
        QCOMPARE(list->topLevelItem(0)->text(0), u"KV-30 (/media/kv30)"_s);
        // A player without a drive is shown but cannot be chosen.
        QVERIFY(!(list->topLevelItem(1)->flags() & Qt::ItemIsSelectable));
        // isVisible is only true for widgets in a shown window, which is why open.show() came
        // first; the name field exists but stays hidden.
        QVERIFY(!open.findChild<QLineEdit *>()->isVisible());
        QVERIFY(buttonNamed(open, u"OK"_s)->isDefault());

        request.albumNameRow = true;
        request.albumName = u"Trip"_s;
        // A refused answer keeps the dialog open with what was typed.
        QStringList offered;
        // The accepts callback gets the typed answer on each OK and decides whether the dialog may
        // close; here any name with a question mark is refused.
        request.accepts = [&offered](const DeviceAnswer &answer) {
            offered.append(answer.albumName);
            return !answer.albumName.contains(u'?');
        };
        TFrmSelDevice save(request);
        save.show();
        auto *name = save.findChild<QLineEdit *>();
        QVERIFY(name->isVisible());
        name->setText(u"Holi?day"_s);
        QTest::mouseClick(buttonNamed(save, u"OK"_s), Qt::LeftButton);
        QVERIFY(save.isVisible());
        QCOMPARE(name->text(), u"Holi?day"_s);
        name->setText(u"Holiday"_s);
        QTest::mouseClick(buttonNamed(save, u"OK"_s), Qt::LeftButton);
        QCOMPARE(save.result(), int(QDialog::Accepted));
        // The entry that can be chosen, the first one, is the answer.
        QCOMPARE(save.answer().entry, 0);
        QCOMPARE(save.answer().albumName, u"Holiday"_s);
        // Both attempts reached the callback, in the order they were typed.
        QCOMPARE(offered, QStringList({u"Holi?day"_s, u"Holiday"_s}));
    }

    void playerChooserHonoursItsPatternsAndItsMode()
    {
        QTemporaryDir folder;
        // Opening each file for writing creates it empty; it is closed when the QFile goes out of
        // scope at the end of each pass.
        for (const QString &name : {u"a.ppl"_s, u"B.PPL"_s, u"c.mp3"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        PlayerFilesRequest request;
        request.mode = PlayerFilesRequest::Mode::Open;
        request.caption = u"Open album from Device"_s;
        request.folder = folder.path();
        request.masks = {u"*.ppl"_s};
        QStringList deletedFiles;
        // Records the list of files the dialog asks to delete; the two flags are ignored here.
        request.deleteFiles = [&](const QStringList &files, bool, bool) { deletedFiles = files; };
        TFrmDelDevImg open(request);
        open.show();
        auto *list = open.findChild<QTreeWidget *>();
        QCOMPARE(list->topLevelItemCount(), 2); // the mask ignores case
        // The list has at least five columns, the fifth titled Note.
        QCOMPARE(list->headerItem()->text(4), u"Note"_s);
        list->topLevelItem(0)->setSelected(true);
        // Delete does nothing outside the delete mode.
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(deletedFiles.isEmpty());
        QTest::mouseClick(buttonNamed(open, u"&Open"_s), Qt::LeftButton);
        // Open returns full paths built from the request folder, not the names shown in the list.
        QCOMPARE(open.chosen(), QStringList({folder.filePath(u"a.ppl"_s)}));

        // The same request in delete mode: the Delete key now calls deleteFiles and the Open
        // button is replaced by Delete.
        request.mode = PlayerFilesRequest::Mode::Delete;
        TFrmDelDevImg remove(request);
        remove.show();
        list = remove.findChild<QTreeWidget *>();
        QVERIFY(buttonNamed(remove, u"&Delete"_s));
        QVERIFY(!buttonNamed(remove, u"&Open"_s));
        list->topLevelItem(1)->setSelected(true);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(deletedFiles, QStringList({folder.filePath(u"B.PPL"_s)}));
        // Deleting leaves the dialog open, so several deletions can be made in a row.
        QVERIFY(remove.isVisible());
    }

    // The status bar's work bar stays away from work under half a second,
    // then shows the count; Cancel is reported until the work ends.
    void workBarShowsLateAndCancels()
    {
        // The bar is a child of the window, so the window deletes it; it must be shown for
        // isVisible below to be true.
        QWidget window;
        auto *bar = new WorkProgressBar(&window);
        window.show();
        const QString adding = u"Adding %v of %m"_s;
        // The fourth argument is the elapsed milliseconds; progress() returns true once cancel has
        // been pressed.
        QVERIFY(!bar->progress(adding, 1, 10, 100));
        QVERIFY(bar->isHidden());
        // At ShowAfterMs the bar appears and the format's %v and %m become the current and total
        // counts.
        QVERIFY(!bar->progress(adding, 3, 10, WorkProgressBar::ShowAfterMs));
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->findChild<QProgressBar *>()->text(), u"Adding 3 of 10"_s);
        QTest::mouseClick(bar->findChild<QToolButton *>(), Qt::LeftButton);
        // The cancel click is only reported on the next progress() call.
        QVERIFY(bar->progress(adding, 4, 10, 700));
        // finish() hides the bar and clears the cancel request: the following call returns false.
        bar->finish();
        QVERIFY(bar->isHidden());
        QVERIFY(
            !bar->progress(u"Making thumbnails %v of %m"_s, 1, 5, WorkProgressBar::ShowAfterMs));
        // A new format text replaces the old one when the bar shows again.
        QCOMPARE(bar->findChild<QProgressBar *>()->text(), u"Making thumbnails 1 of 5"_s);
    }

    // Without an installed theme (as here) the window still gets the built-in
    // pictures at every size, and the desktop entry's name for Wayland.
    void windowCarriesTheApplicationIcon()
    {
        // apply() sets the application-wide desktop file name and version, which later slots in
        // this run also see.
        ApplicationIdentity::apply();
        QCOMPARE(QGuiApplication::desktopFileName(), u"quillan"_s);
        QCOMPARE(QGuiApplication::applicationVersion(), quillanVersion());
        EditorWindow editor;
        TFrmMain &window = editor.window;
        // Given after the window exists, as the editor's start does.
        ApplicationIdentity::applyIcon();
        const QIcon icon = window.windowIcon();
        QVERIFY(!icon.isNull());
        // QIcon::pixmap may return a smaller picture than asked, so requiring exactly each size
        // shows that the icon can be drawn that large.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage picture = icon.pixmap(size, size).toImage();
            QCOMPARE(picture.size(), QSize(size, size));
            // Drawn, not blank: the middle of the card is opaque.
            QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255);
        }
    }

    // Every library is named with a version (an empty one means the build
    // lost it), the run-time ones are those the program runs on, and the
    // Help menu reaches the box.
    void aboutBoxNamesTheLibrariesWithTheirVersions()
    {
        // details() is the text the about box shows.
        const QString details = AboutDialog::details();
        QVERIFY(details.contains(u"GNU General Public License, version 3 or later"_s));
        const QStringList expected = {u"Qt"_s, u"FFmpeg"_s, u"libjpeg-turbo"_s, u"pugixml"_s,
            u"TagLib"_s, u"libexif"_s, u"OpenSSL"_s};
        QStringList named;
        // libraryVersions() must list exactly the seven expected names in that order; each version
        // must begin with a digit or the letter n.
        for (const LibraryVersion &library : libraryVersions()) {
            named << library.name;
            QVERIFY2(library.version.contains(QRegularExpression(u"^[0-9n]"_s)),
                qPrintable(library.name + u": "_s + library.version));
            // In the details each library is written on its own line as two spaces, its name, a
            // space and its version.
            QVERIFY(details.contains(u"  "_s + library.name + u' ' + library.version));
        }
        QCOMPARE(named, expected);
        // For Qt the run-time version from qVersion() is shown, with nothing after it on the line.
        QVERIFY(details.contains(u"  Qt "_s + QString::fromLatin1(qVersion()) + u'\n'));
        QVERIFY(
            details.contains(u"  TagLib "_s + libraryVersions()[4].version + u" (built with)"_s));

        EditorWindow editor;

        TFrmMain &window = editor.window;
        QMenu *help = nullptr;
        // The Help menu is found by its caption among the menu bar's actions.
        for (QAction *menu : window.menuBar()->actions()) {
            if (menu->text() == u"Help(&H)"_s)
                help = menu->menu();
        }
        QVERIFY(help);
        QStringList items;
        for (QAction *item : help->actions())
            items << item->text();
        // The Help menu has exactly these two items, in this order.
        QCOMPARE(items, QStringList({u"Help(&H)"_s, u"About Quillan(&A)..."_s}));
    }

    // Loads the image library as the program does, runs a photo export of 40 large pictures,
    // presses Escape in its progress window and reads the message that follows.
    void escapeInThePhotoHandOverCancelsIt()
    {
        QLibrary library(programFolder() + u"DLL/VoxImgDll.so"_s);
        // The function type comes from the declaration in VoxImgDll.h, so a change to that
        // signature changes the call below.
        const auto resize
            = reinterpret_cast<decltype(&::ResizeImages)>(library.resolve("ResizeImages"));
        // On failure the library's load error is shown.
        QVERIFY2(resize, qPrintable(library.errorString()));
        QTemporaryDir player;
        QStringList photos;
        // Forty copies give the export enough work that Escape arrives before it ends.
        for (int i = 0; i < 40; ++i) {
            const QString photo = player.filePath(u"pc/p%1.jpg"_s.arg(i));
            QDir().mkpath(QFileInfo(photo).absolutePath());
            QVERIFY(QFile::copy(testMedia("large.jpg"), photo));
            photos.append(photo);
        }
        // Escape as soon as the progress window shows; the message that
        // follows is read and closed.
        QString told;
        // The timer can only fire while resize() runs if the library's windows run the event loop;
        // it stops as soon as the call returns.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                // Message boxes are read and accepted first; the progress dialog is found by its
                // title.
                if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    told = box->text();
                    box->accept();
                } else if (qobject_cast<QDialog *>(w) && w->windowTitle() == u"Photos"_s) {
                    QTest::keyClick(w, Qt::Key_Escape);
                }
            }
        });
        watch.start(10);
        // The job is a single bar-separated string with the photo paths at its end; it is kept in
        // a variable so that constData() stays valid for the whole call.
        const QByteArray job
            = (player.path() + u"/SYSTEM/PHOTOS/..|KV-30:COPY|"_s + photos.join(u'|')).toUtf8();
        const int result = resize(job.constData(), programFolder().toUtf8().constData(),
            "SoftWare\\Harlowe\\Quillwright", "mk:@MSITStore:x::/y.htm", 0, 437);
        watch.stop();
        // A cancelled export still returns 0; the cancellation is reported through the message
        // instead.
        QCOMPARE(result, 0);
        QVERIFY2(told.startsWith(u"The export was cancelled: "_s), qPrintable(told));
        // Fewer than 40 files reached the player folder, so the work stopped before the end.
        QVERIFY(QDir(player.filePath(u"SYSTEM/PHOTOS"_s)).entryList(QDir::Files).size() < 40);
    }
};

// QTEST_MAIN makes a QApplication, so the widgets above can be built.
QTEST_MAIN(TestDialogs)
#include "tst_Dialogs.moc"
