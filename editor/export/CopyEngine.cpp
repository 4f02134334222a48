/*
 * Copies the jobs in order through FileCopier, asking before replacing an existing target until
 * the answer is Yes to all. The cancel flag is checked before each file and after a failed copy.
 * Finally every job whose target is absent is listed.
 */
#include "export/CopyEngine.h"

#include "export/FileCopier.h"

#include <QFileInfo>

namespace CopyEngine {

CopyOutcome run(
    const std::vector<CopyJob> &jobs, const Callbacks &callbacks, const std::atomic_bool *cancel)
{
    CopyOutcome outcome;
    bool replaceAll = false;
    const int total = int(jobs.size());
    for (int i = 0; i < total; ++i) {
        if (cancel && cancel->load()) {
            outcome.cancelled = true;
            break;
        }
        const CopyJob &job = jobs[size_t(i)];
        if (callbacks.fileStarted)
            callbacks.fileStarted(i + 1, total, job.target);
        if (QFileInfo::exists(job.target) && !replaceAll) {
            // Without an ask callback, existing targets are skipped.
            const Overwrite answer = callbacks.ask ? callbacks.ask(job.target) : Overwrite::No;
            if (answer == Overwrite::Cancel) {
                outcome.cancelled = true;
                break;
            }
            if (answer == Overwrite::No)
                continue;
            replaceAll = answer == Overwrite::YesToAll;
        }
        if (const auto failure
            = FileCopier::copy(job.source, job.target, callbacks.progress, cancel)) {
            // A failure while the flag is set counts as the cancel, not as a failure line.
            if (cancel && cancel->load()) {
                outcome.cancelled = true;
                break;
            }
            outcome.failures.append(*failure);
        }
    }
    // Targets skipped after No already exist, so they are not listed.
    for (const CopyJob &job : jobs) {
        if (!QFileInfo::exists(job.target))
            outcome.missingSources.append(job.source);
    }
    return outcome;
}

} // namespace CopyEngine
