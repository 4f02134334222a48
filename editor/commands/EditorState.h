#pragma once

#include "commands/AlbumTypeTables.h"
#include "commands/WindowHooks.h"

#include <QObject>

class UndoHistory;

// What the window shows besides the album itself, kept by the commands: the
// caption, the enabled commands and pages, and the flags the commands share.
// The window binds its widgets to it and answers its calls (WindowHooks).
class EditorState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditorState)

public:
    explicit EditorState(QObject *parent = nullptr);

    // The window the commands run in; none for tools without a window,
    // and then each call below does nothing.
    void setWindowHooks(WindowHooks *window) { m_window = window; }

    // The wait cursor and a timeline that does not repaint, for the span of
    // a long command.
    class Busy
    {
    public:
        explicit Busy(const EditorState &state)
            : m_state(state)
        {
            state.busyCursor(true);
            state.suspendTimeline(true);
        }
        ~Busy()
        {
            m_state.suspendTimeline(false);
            m_state.busyCursor(false);
        }
        Q_DISABLE_COPY_MOVE(Busy)

    private:
        const EditorState &m_state;
    };

    void busyCursor(bool on) const { call(&WindowHooks::busyCursor, on); }
    void suspendTimeline(bool on) const { call(&WindowHooks::suspendTimeline, on); }
    void processEvents() const { call(&WindowHooks::processEvents); }
    void stopPlayback() const { call(&WindowHooks::stopPlayback); }
    void clearPreview() const { call(&WindowHooks::clearPreview); }
    void selectObject(int index, int mode) const { call(&WindowHooks::selectObject, index, mode); }
    void exportToDevice() const { call(&WindowHooks::exportToDevice); }
    void statusProgress(const QString &text) const { call(&WindowHooks::statusProgress, text); }
    bool workProgress(
        const QString &format, qsizetype done, qsizetype total, qint64 elapsedMs) const
    {
        return m_window && m_window->workProgress(format, done, total, elapsedMs);
    }
    void workFinished() const { call(&WindowHooks::workFinished); }

    // Set by the playback engine; most commands do nothing while it is.
    bool playing = false;
    bool typeDialogShown = false;
    bool saveCompleted = false;
    // Cancel in the first album type dialog ends the editor.
    bool quitRequested = false;
    // The shared open dialog keeps the selection mode the last command set.
    bool openMultiple = true;
    // Where the programs and plug-ins lie, ending with "/".
    QString programFolder;
    // The root of the player chosen last, ending with "/".
    QString playerRoot;
    // The main window, the parent of the plug-ins' own windows.
    quintptr windowId = 0;
    // The window's undo history; none for tools without a window.
    UndoHistory *history = nullptr;

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    const QString &typeLabel() const { return m_typeLabel; }
    const QString &browserMask() const { return m_browserMask; }
    const CommandAvailability &commands() const { return m_commands; }
    // The commands as the window offers them: while playing, the add and
    // delete commands are off whatever the album type allows.
    CommandAvailability enabledCommands() const;
    bool editingEnabled() const { return m_editingEnabled; }
    void SetEditingEnabled(bool enabled);
    const PageLayout &pages() const { return m_pages; }
    bool saveCommandsEnabled() const { return m_saveCommandsEnabled; }
    void setSaveCommandsEnabled(bool enabled);
    int transitionChoice() const { return m_transitionChoice; }
    void setTransitionChoice(int choice);

    // Makes a property page the active one.
    void showPage(PageLayout::Page page);

    // The commands, pages, labels and mask of an album type.
    void applyAlbumType(AlbumType type, bool afterSaveQuestion);

Q_SIGNALS:
    void changed();
    // The active page changes only when asked for: applying an album type or
    // showPage(); other state changes leave the page the user chose.
    void activePageRequested();

private:
    template <typename F, typename... Args> void call(F hook, const Args &...args) const
    {
        if (m_window)
            (m_window->*hook)(args...);
    }

    WindowHooks *m_window = nullptr;
    bool m_editingEnabled = true;
    QString m_caption;
    QString m_typeLabel;
    QString m_browserMask;
    CommandAvailability m_commands;
    PageLayout m_pages;
    bool m_saveCommandsEnabled = true;
    int m_transitionChoice = 0;
};
