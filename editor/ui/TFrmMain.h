#pragma once

#include "commands/SlideCommands.h"

#include <memory>
#include <optional>

#include <QMainWindow>

class ActionTable;
class EditorSession;
class FileBrowserPane;
class MainWindowHooks;
class ObjectMenu;
class PreviewPanel;
class StatusPanels;
class StripPanel;
class TimelinePanel;
class WidgetPrompts;

// The editor's main window: it assembles the menus, the tool bar, the file
// browser, the preview, the property pages, the timeline, the strip and
// the status bar over the session's album and commands. It holds no album
// data and no command of its own.
class TFrmMain final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmMain)

public:
    // The prompts' dialogs open over this window.
    TFrmMain(EditorSession &session, WidgetPrompts &prompts, QWidget *parent = nullptr);
    ~TFrmMain() override;

    EditorSession &session() { return m_session; }
    FileBrowserPane &browser() { return *m_browser; }
    // Opens what the command line names and points the file browser at the
    // folder of the first file, or at the home folder.
    void startWith(const QStringList &arguments);
    // What a later start of the editor was given.
    void openFromAnotherStart(const QStringList &arguments);
    // Files dropped on the window from the desktop.
    void dropFiles(const QStringList &files);
    // The playback volume, 10..10000, as the slider gives it.
    int volume() const;
    void setVolume(int volume);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildEditorArea();
    void bindState();
    void bindStrip();
    void bindPlayback();
    void installHooks();
    void selectObject(int index, int mode);
    // Shows the slideshow full screen from where the Slide command said.
    void slideshow(std::optional<SlideCommands::Start> start);

    EditorSession &m_session;
    ActionTable *m_actions = nullptr;
    PreviewPanel *m_preview = nullptr;
    TimelinePanel *m_timeline = nullptr;
    StripPanel *m_strip = nullptr;
    StatusPanels *m_status = nullptr;
    FileBrowserPane *m_browser = nullptr;
    ObjectMenu *m_objectMenu = nullptr;
    std::unique_ptr<MainWindowHooks> m_hooks;
};
