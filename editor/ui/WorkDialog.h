#pragma once

#include <atomic>
#include <functional>

#include <QDialog>

class QThread;

// A modal window over long work that runs on a worker thread, so that the
// window stays responsive: it shows until the work has ended, Cancel (or
// Escape, or closing) asks the work to stop, and the window's thread is
// where the worker's reports land. The copy window and the render window
// differ only in what they show.
class WorkDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkDialog)

public:
    ~WorkDialog() override;

    // Runs the work, showing the window until it has ended.
    int exec() override;
    // While the work runs: the question, if any, then the request to stop.
    void reject() override;

protected:
    using Work = std::function<void(const std::atomic_bool &cancel)>;
    explicit WorkDialog(QWidget *parent);

    // The work to run on the worker thread when the window is shown.
    void setWork(Work work) { m_work = std::move(work); }
    // Asked before Cancel takes effect; false keeps the work going.
    void setCancelQuestion(std::function<bool()> question) { m_question = std::move(question); }
    // From the worker: runs `call` on the window's thread, later.
    void post(std::function<void()> call);
    // From the worker: runs `call` on the window's thread and waits for it.
    void ask(const std::function<void()> &call);
    // On the window's thread, when Cancel has been accepted, and when the
    // work has ended.
    virtual void cancelling() { }
    virtual void finished() { }

private:
    Work m_work;
    std::function<bool()> m_question;
    std::atomic_bool m_cancel = false;
    QThread *m_thread = nullptr;
};
