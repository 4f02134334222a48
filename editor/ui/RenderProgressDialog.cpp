/*
 * Shows an export's progress while the render runs as the dialog's work. The worker only stores
 * each frame count in an atomic. A 200 ms timer on the window reads that count and redraws the
 * labels and the bar.
 */
#include "ui/RenderProgressDialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

RenderProgressDialog::RenderProgressDialog(const RenderJob &job, QWidget *parent)
    : WorkDialog(parent)
    , m_frames(new QLabel(this))
    , m_left(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    setWindowTitle(u"Export to Video"_s);
    auto *column = new QVBoxLayout(this);
    auto *name = new QLabel(QFileInfo(job.path).fileName(), this);
    name->setMinimumWidth(360);
    column->addWidget(name);
    column->addWidget(m_frames);
    column->addWidget(m_left);
    // The bar counts tenths of a percent: 120 of 600 frames gives 200.
    m_bar->setRange(0, 1000);
    column->addWidget(m_bar);
    auto *cancel = new QPushButton(u"Cancel"_s, this);
    connect(cancel, &QPushButton::clicked, this, &RenderProgressDialog::reject);
    column->addWidget(cancel, 0, Qt::AlignCenter);
    const qint64 total = VideoRenderer::frameCount(job.schedule.lengthMs, job.format.fps);
    progressed(0, total);

    // The worker only counts; the window reads the count a few times a
    // second, so a fast render does not flood the event loop.
    auto *refresh = new QTimer(this);
    // The total is fixed at construction from the schedule's length and the frame rate.
    connect(refresh, &QTimer::timeout, this, [this, total] { progressed(m_done, total); });
    refresh->start(200);
    // Started just before the work is set, so the estimate measures render time.
    m_clock.start();
    setWork([this, &job](const std::atomic_bool &cancel) {
        m_outcome = VideoRenderer::render(
            job.schedule, job.format, job.path, [this](qint64 done, qint64) { m_done = done; },
            cancel);
    });
}

void RenderProgressDialog::progressed(qint64 done, qint64 total)
{
    m_frames->setText(u"Frame %1 of %2"_s.arg(done).arg(total));
    m_bar->setValue(total > 0 ? int(done * 1000 / total) : 0);
    // With no frame done yet there is no rate to project from.
    if (done == 0 || !m_clock.isValid()) {
        m_left->setText(u"Time left: working it out"_s);
        return;
    }
    // Time so far, multiplied by frames left and divided by frames done: 10000 ms after 120 of 600
    // frames gives 10000 * 480 / 120 / 1000 = 40 seconds, shown as 0:40.
    const qint64 seconds = m_clock.elapsed() * (total - done) / done / 1000;
    m_left->setText(u"Time left: %1:%2"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0')));
}

void RenderProgressDialog::cancelling()
{
    m_left->setText(u"Cancelling..."_s);
}
