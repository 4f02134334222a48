#pragma once

#include "commands/WorkRunner.h"

class DeviceDialogs;

// Long work without a window, for the tool and the tests: each job runs in
// place on the calling thread, questions go to the given dialogs.
namespace InlineWork {

CopyOutcome copies(const std::vector<CopyJob> &jobs, DeviceDialogs &dialogs);
VideoRenderer::Outcome render(const RenderJob &job, const std::atomic_bool &cancel);
void deletes(const QStringList &files, const std::function<void(const QString &)> &remove);

} // namespace InlineWork
