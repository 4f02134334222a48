#pragma once

#include "export/CopyEngine.h"
#include "playback/SlideshowSchedule.h"
#include "render/VideoEncoder.h"
#include "render/VideoRenderer.h"

#include <functional>
#include <vector>

#include <QStringList>

// A video to render: the schedule, its format and the file.
struct RenderJob
{
    SlideshowSchedule schedule;
    VideoFormat format;
    QString path;
};

// Long work with its window: progress, Cancel, the work off the window's
// thread where it can be. Without a window the work runs in place
// (InlineWork).
class WorkRunner
{
public:
    virtual ~WorkRunner() = default;

    // Copies an export's files with the copy window, asking before a file
    // is replaced.
    virtual CopyOutcome runCopies(const std::vector<CopyJob> &jobs) = 0;
    // Renders with the progress window (frames, time left, Cancel).
    virtual VideoRenderer::Outcome runRender(const RenderJob &job) = 0;
    // The delete window: deletes the planned files one by one.
    virtual void runDeletes(
        const QStringList &files, const std::function<void(const QString &)> &remove)
        = 0;
    // The update window, shown while `work` runs.
    virtual void runUpdate(const std::function<void()> &work) = 0;
};
