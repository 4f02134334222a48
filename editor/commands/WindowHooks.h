#pragma once

#include <QString>

// What the commands ask of the window they run in. The editor's window
// implements it; the tests use a fake that records each call, and
// quillan-tool has none (EditorState then does nothing).
class WindowHooks
{
public:
    virtual ~WindowHooks() = default;

    virtual void busyCursor(bool on) = 0;
    // A timeline that does not repaint for the span of a long command.
    virtual void suspendTimeline(bool on) = 0;
    virtual void processEvents() = 0;
    virtual void stopPlayback() = 0;
    virtual void clearPreview() = 0;
    virtual void selectObject(int index, int mode) = 0;
    virtual void exportToDevice() = 0;
    // Status panel 4: the reading progress ("42%"), or empty.
    virtual void statusProgress(const QString &text) = 0;
    // Long work: what it is ("Adding %v of %m"), done of total so far and
    // the time it has taken; true when the user asked to cancel.
    virtual bool workProgress(
        const QString &format, qsizetype done, qsizetype total, qint64 elapsedMs)
        = 0;
    // Takes the long work's bar away.
    virtual void workFinished() = 0;
};
