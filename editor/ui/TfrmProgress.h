#pragma once

#include "export/CopyEngine.h"
#include "ui/WorkDialog.h"

#include <functional>

class QLabel;
class QProgressBar;

// The copy window of an export: the target's folder, its name and "3 / 7
// copying file." over a gauge, with Cancel. The overwrite question is asked
// here, on the window's thread, while the worker waits for it.
class TfrmProgress final : public WorkDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmProgress)

public:
    using Ask = std::function<Overwrite(const QString &target)>;
    TfrmProgress(std::vector<CopyJob> jobs, Ask ask, QWidget *parent = nullptr);

    const CopyOutcome &outcome() const { return m_outcome; }

private:
    void fileStarted(int number, int total, const QString &target);
    void finished() override;

    std::vector<CopyJob> m_jobs;
    Ask m_ask;
    CopyOutcome m_outcome;
    QLabel *m_lines[3] = {};
    QProgressBar *m_gauge = nullptr;
};
