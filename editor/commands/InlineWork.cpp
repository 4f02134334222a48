/*
 * Runs copies, a video render and deletes directly on the caller's thread, without progress or a
 * window.
 */
#include "commands/InlineWork.h"

#include "commands/DeviceDialogs.h"

namespace InlineWork {

CopyOutcome copies(const std::vector<CopyJob> &jobs, DeviceDialogs &dialogs)
{
    // Only the overwrite question is supplied; it goes to the dialogs. The engine's other two
    // callbacks stay empty.
    return CopyEngine::run(
        jobs, {[&dialogs](const QString &target) { return dialogs.askOverwrite(target); }, {}, {}});
}

VideoRenderer::Outcome render(const RenderJob &job, const std::atomic_bool &cancel)
{
    return VideoRenderer::render(job.schedule, job.format, job.path, {}, cancel);
}

void deletes(const QStringList &files, const std::function<void(const QString &)> &remove)
{
    for (const QString &file : files)
        remove(file);
}

} // namespace InlineWork
