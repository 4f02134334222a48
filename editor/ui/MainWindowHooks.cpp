/*
 * Implements the commands' window hooks by forwarding each call to the preview panel, the
 * timeline, the status panels, the export commands or the selection callback it was built with.
 */
#include "ui/MainWindowHooks.h"

#include "commands/ExportCommands.h"
#include "playback/PlaybackEngine.h"
#include "ui/PreviewPanel.h"
#include "ui/StatusPanels.h"
#include "ui/TimelineView.h"
#include "ui/WorkProgressBar.h"

#include <QApplication>

MainWindowHooks::MainWindowHooks(PreviewPanel &preview, TimelineView &timeline,
    StatusPanels &status, ExportCommands &exporting, Select select)
    : m_preview(preview)
    , m_timeline(timeline)
    , m_status(status)
    , m_export(exporting)
    , m_select(std::move(select))
{ }

void MainWindowHooks::busyCursor(bool on)
{
    // Qt stacks override cursors, so every call with true needs one with false to bring the normal
    // cursor back.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindowHooks::suspendTimeline(bool on)
{
    // Turning updates off stops the timeline repainting until the matching call with false.
    m_timeline.setUpdatesEnabled(!on);
}

void MainWindowHooks::processEvents()
{
    QCoreApplication::processEvents();
}

void MainWindowHooks::stopPlayback()
{
    m_preview.engine().stop();
}

void MainWindowHooks::clearPreview()
{
    // An empty image is passed to blank the preview.
    m_preview.showPicture({});
}

void MainWindowHooks::selectObject(int index, int mode)
{
    m_select(index, mode);
}

void MainWindowHooks::exportToDevice()
{
    m_export.mnuExport_EquipClick();
}

void MainWindowHooks::statusProgress(const QString &text)
{
    m_status.showProgressText(text);
}

bool MainWindowHooks::workProgress(
    const QString &format, qsizetype done, qsizetype total, qint64 elapsedMs)
{
    return m_status.work().progress(format, done, total, elapsedMs);
}

void MainWindowHooks::workFinished()
{
    m_status.work().finish();
}
