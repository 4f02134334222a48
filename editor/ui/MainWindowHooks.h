/*
 * The main window's implementation of the WindowHooks interface, holding references to the panels
 * and commands it forwards to.
 */
#pragma once

#include "commands/WindowHooks.h"

#include <functional>

class ExportCommands;
class PreviewPanel;
class StatusPanels;
class TimelineView;

// The main window's answers to the commands: the wait cursor, the panels,
// the preview's engine, the selection.
class MainWindowHooks final : public WindowHooks
{
public:
    using Select = std::function<void(int index, int mode)>;
    // The hooks keep references, not copies, so the preview, timeline, status panels and export
    // commands must outlive this object.
    MainWindowHooks(PreviewPanel &preview, TimelineView &timeline, StatusPanels &status,
        ExportCommands &exporting, Select select);

    void busyCursor(bool on) override;
    void suspendTimeline(bool on) override;
    void processEvents() override;
    void stopPlayback() override;
    void clearPreview() override;
    void selectObject(int index, int mode) override;
    void exportToDevice() override;
    void statusProgress(const QString &text) override;
    bool workProgress(
        const QString &format, qsizetype done, qsizetype total, qint64 elapsedMs) override;
    void workFinished() override;

private:
    PreviewPanel &m_preview;
    TimelineView &m_timeline;
    StatusPanels &m_status;
    ExportCommands &m_export;
    // Called with the index and mode passed to selectObject.
    Select m_select;
};
