/*
 * Runs a unit of work on its own thread while the dialog's modal loop keeps the window responsive.
 * exec() creates and starts the thread. The thread's finished signal is delivered to the dialog's
 * thread, where it calls finished() and closes the dialog as Accepted. reject() closes the window
 * directly only when no work is running; otherwise it sets the shared atomic flag that the work
 * polls.
 */
#include "ui/WorkDialog.h"

#include <QThread>

WorkDialog::WorkDialog(QWidget *parent)
    : QDialog(parent)
{ }

WorkDialog::~WorkDialog()
{
    if (m_thread) {
        m_cancel = true;
        // Waiting before deletion keeps the work from touching a destroyed dialog.
        m_thread->wait();
        delete m_thread;
    }
}

int WorkDialog::exec()
{
    m_thread = QThread::create([this] { m_work(m_cancel); });
    connect(m_thread, &QThread::finished, this, [this] {
        finished();
        // The dialog closes as Accepted even after a cancel, once the work has returned.
        done(Accepted);
    });
    m_thread->start();
    const int result = QDialog::exec();
    m_thread->wait();
    // m_thread is reset to null so a later reject() or the destructor sees no running work.
    delete std::exchange(m_thread, nullptr);
    return result;
}

void WorkDialog::reject()
{
    if (!m_thread || m_thread->isFinished()) {
        QDialog::reject();
        return;
    }
    if (m_question && !m_question())
        return;
    m_cancel = true;
    cancelling();
}

void WorkDialog::post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void WorkDialog::ask(const std::function<void()> &call)
{
    // The worker blocks until the call has run on the dialog's thread. Calling this from the
    // dialog's own thread would deadlock.
    QMetaObject::invokeMethod(this, call, Qt::BlockingQueuedConnection);
}
