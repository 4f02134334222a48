/*
 * Builds the editor's main window and wires its panels to the shared session. The file browser
 * sits on the left; the preview, property pages, timeline and thumbnail strip are stacked on the
 * right. The action table feeds the menu bar, tool bar and pop-ups. bindState, bindStrip and
 * bindPlayback connect the state, strip and playback signals to the panels. Every selection,
 * whether from a click, playback or the session's hooks, goes through selectObject. The session's
 * commands reach the window only through the hooks object, which the destructor unregisters.
 */
#include "ui/TFrmMain.h"

#include "commands/CommandPrompts.h"
#include "commands/EditorSession.h"
#include "core/Texts.h"
#include "media/Thumbnails.h"
#include "ui/ActionTable.h"
#include "ui/CommandBindings.h"
#include "ui/FileBrowserPane.h"
#include "ui/FileDrops.h"
#include "ui/MainMenuBar.h"
#include "ui/MainToolBar.h"
#include "ui/MainWindowHooks.h"
#include "ui/ObjectMenu.h"
#include "ui/PreviewPanel.h"
#include "ui/PreviewPlayer.h"
#include "ui/PropertyPages.h"
#include "ui/StatusPanels.h"
#include "ui/StripMenu.h"
#include "ui/StripPanel.h"
#include "ui/TFrmSilder.h"
#include "ui/TFrmTR.h"
#include "ui/ThumbnailStrip.h"
#include "ui/TimelinePanel.h"
#include "ui/TimelineView.h"
#include "ui/TransportBar.h"
#include "ui/WidgetPrompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QSplitter>

using namespace Qt::Literals::StringLiterals;

TFrmMain::TFrmMain(EditorSession &session, WidgetPrompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_session(session)
    , m_actions(new ActionTable(this))
{
    // Done first, so prompts raised by anything built from here on have this window as parent.
    prompts.setWindow(this);
    setObjectName(u"TFrmMain"_s);
    setAcceptDrops(true);
    // Files dropped on the window go to the editing commands through dropFiles.
    installEventFilter(new FileDrops([this](const QStringList &files) { dropFiles(files); }, this));
    session.album().setUntitled();
    // The slideshow command reaches this window through the callback; a request with no start does
    // nothing.
    CommandBindings::bind(*m_actions, session, this,
        [this](std::optional<SlideCommands::Start> start) { slideshow(start); });
    setMenuBar(new MainMenuBar(*m_actions, session, this));
    addToolBar(new MainToolBar(*m_actions, session, this));
    m_objectMenu = new ObjectMenu(*m_actions, session, this);
    // The keys work wherever the focus is; Undo and Redo but in a text
    // field, which keeps its own undo.
    const ActionTable &a = *m_actions;
    addActions({a[CommandId::Undo], a[CommandId::Redo], a[CommandId::AppendImage],
        a[CommandId::AppendAudio], a[CommandId::Property], a[CommandId::DumpOutline]});

    auto *whole = new QSplitter(Qt::Horizontal, this);
    m_browser = new FileBrowserPane(this);
    whole->addWidget(m_browser);
    whole->addWidget(buildEditorArea());
    whole->setStretchFactor(1, 1);
    // The browser starts at 260 pixels and gets none of the later growth, which goes to the editor
    // area.
    whole->setSizes({260, 900});
    setCentralWidget(whole);
    m_browser->readNotesWith(m_session.companions());
    connect(m_browser, &FileBrowserPane::showPicture, this, [this](const QString &path) {
        // The browser's picture is decoded for the player's current area before the preview shows
        // it.
        m_preview->showPicture(decodePhotoCovering(path, m_preview->player().pictureArea()));
    });
    connect(
        m_browser, &FileBrowserPane::clearPicture, this, [this] { m_preview->showPicture({}); });
    m_status = new StatusPanels(session.album(), this);
    setStatusBar(m_status);
    bindState();
    bindStrip();
    bindPlayback();
    installHooks();
    // Set after bindState has connected the handler that copies the caption into the window title.
    session.state().setCaption(
        QString::fromUtf16(Texts::WindowCaptionPrefix) + session.album().fileName());
}

// The commands outlive the window in the session; they stop calling it.
TFrmMain::~TFrmMain()
{
    m_session.state().setWindowHooks(nullptr);
}

QWidget *TFrmMain::buildEditorArea()
{
    EditorSession &s = m_session;
    m_preview = new PreviewPanel(s, this);
    auto *top = new QSplitter(Qt::Horizontal, this);
    top->addWidget(m_preview);
    top->addWidget(new PropertyPages(s.album(), s.state(), s.properties(), s.player(), this));
    m_timeline = new TimelinePanel(s, this);
    m_strip = new StripPanel(s, this);
    auto *main = new QSplitter(Qt::Vertical, this);
    main->addWidget(top);
    main->addWidget(m_timeline);
    main->addWidget(m_strip);
    // The strip, third in the vertical splitter, takes all extra height.
    main->setStretchFactor(2, 1);
    return main;
}

void TFrmMain::bindState()
{
    EditorState &state = m_session.state();
    m_actions->followState(state);
    // Every state change copies the caption, type text, row label, audio lane label and browser
    // mask to the panels.
    connect(&state, &EditorState::changed, this, [this, &state] {
        setWindowTitle(state.caption());
        m_preview->setTypeText(state.typeLabel());
        m_strip->setRowLabel(state.pages().rowLabel);
        m_timeline->showAudioLane(state.pages().audioLaneLabel);
        m_browser->setMask(state.browserMask());
    });
}

void TFrmMain::bindStrip()
{
    ThumbnailStrip *strip = &m_strip->strip();
    // Strip and timeline clicks select with mode 2 and the preview's requests with mode 3;
    // selectObject treats all modes alike.
    const auto click = [this](int index) { selectObject(index, 2); };
    connect(strip, &ThumbnailStrip::objectClicked, this, click);
    connect(&m_timeline->view(), &TimelineView::objectClicked, this, click);
    connect(m_preview, &PreviewPanel::selectRequested, this,
        [this](int index) { selectObject(index, 3); });
    connect(strip, &ThumbnailStrip::transitionClicked, this, [this](int index) {
        // The step spans the dialog's whole run, so whatever the dialog changes is one undo step
        // named Transition.
        const UndoHistory::Step step(m_session.state(), u"Transition"_s);
        TFrmTR dialog(m_session.album(), index, this);
        dialog.exec();
    });
    connect(strip, &ThumbnailStrip::titleClicked, this, [this](int index) {
        // Ignored while playing or while an album is opening.
        if (m_session.state().playing || m_session.album().opening())
            return;
        selectObject(index, 2);
        m_session.properties().mnuPropertyClick();
    });
    auto *stripMenu = new StripMenu(*m_actions, m_session, this);
    connect(strip, &ThumbnailStrip::stripMenuRequested, stripMenu,
        [stripMenu](QPoint at) { stripMenu->popup(at); });
    connect(strip, &ThumbnailStrip::menuRequested, this, [this](int index, QPoint at) {
        // The object menu opens in any case, but it selects its object only when not playing or
        // opening.
        if (!m_session.state().playing && !m_session.album().opening())
            selectObject(index, 2);
        m_objectMenu->popup(at);
    });
}

void TFrmMain::bindPlayback()
{
    TimelineView *timeline = &m_timeline->view();
    PlaybackEngine &engine = m_preview->engine();
    connect(m_preview, &PreviewPanel::playbackStarted, timeline, &TimelineView::startProgress);
    connect(m_preview, &PreviewPanel::playbackStopped, this, [this, timeline] {
        timeline->hideProgress();
        // After a stop, the current object is selected again, or the first one if none is current;
        // an empty album selects nothing.
        if (m_session.album().objectCount() > 0)
            selectObject(std::max(0, m_session.album().currentObject()), 2);
    });
    // The marker stays where it is until the new object's first half second.
    connect(&engine, &PlaybackEngine::objectStarted, this, [this, timeline](int index) {
        m_session.album().setCurrentObject(index);
        m_strip->strip().ensureVisible(index);
        timeline->ensureVisible(index);
    });
    connect(&engine, &PlaybackEngine::progressed, timeline, &TimelineView::showProgress);
    // When playback finishes, the selection returns to the first object.
    connect(&engine, &PlaybackEngine::finished, this, [this] { selectObject(0, 0); });
}

void TFrmMain::installHooks()
{
    // The hooks call back into selectObject. The state holds only a raw pointer to them, which the
    // destructor clears.
    m_hooks = std::make_unique<MainWindowHooks>(*m_preview, m_timeline->view(), *m_status,
        m_session.exporting(), [this](int index, int mode) { selectObject(index, mode); });
    m_session.state().setWindowHooks(m_hooks.get());
    // Asking for the id makes the window native if it is not already.
    m_session.state().windowId = winId();
}

// The modes differ only in how an outline view would follow, and this
// window shows none: every mode selects alike.
void TFrmMain::selectObject(int index, int)
{
    AlbumDocument &album = m_session.album();
    // An index outside the album, such as -1 or objectCount(), is ignored.
    if (index < 0 || index >= album.objectCount())
        return;
    // While playing, another object restarts playback there.
    PlaybackEngine &engine = m_preview->engine();
    if (engine.playing()) {
        // Nothing else changes here; the engine's objectStarted signal then moves the current
        // object and scrolls the views.
        engine.restartAt(index);
        return;
    }
    album.setCurrentObject(index);
    m_strip->strip().ensureVisible(index);
    m_timeline->view().ensureVisible(index);
    m_preview->showSelected(index);
}

void TFrmMain::slideshow(std::optional<SlideCommands::Start> start)
{
    if (!start)
        return;
    AlbumDocument &album = m_session.album();
    // The slideshow runs modal and full screen, starting from the requested object and member.
    TFrmSilder window(album, m_session.prompts(), start->object, start->member, this);
    window.showFullScreen();
    window.exec();
    // Events left pending after the slideshow closes are handled before the reselection.
    QCoreApplication::processEvents();
    // Clamping to 0 makes a current object of -1 select the first one; with no objects, the range
    // check drops it.
    selectObject(std::max(0, album.currentObject()), 2);
}

void TFrmMain::startWith(const QStringList &arguments)
{
    // The browser opens at the first argument's folder, or at the home folder when there are no
    // arguments, before the arguments are opened.
    m_browser->navigate(
        arguments.isEmpty() ? QDir::homePath() : QFileInfo(arguments.first()).absolutePath());
    m_session.lifecycle().openCommandLine(arguments);
}

void TFrmMain::openFromAnotherStart(const QStringList &arguments)
{
    m_session.lifecycle().openFromAnotherStart(arguments);
}

int TFrmMain::volume() const
{
    return m_preview->transport().volume();
}

void TFrmMain::setVolume(int volume)
{
    m_preview->transport().setVolume(volume);
}

void TFrmMain::closeEvent(QCloseEvent *event)
{
    // The lifecycle's close query decides; a refusal keeps the window open.
    if (m_session.lifecycle().FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TFrmMain::keyPressEvent(QKeyEvent *event)
{
    // Del deletes the object unless a text field takes the key.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier
        && !qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
        m_session.editing().DelMenuClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TFrmMain::dropFiles(const QStringList &files)
{
    m_session.editing().dropFiles(files);
}
