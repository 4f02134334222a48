/*
 * Shows a waiting dialog with a looping bar while a given job runs. exec() queues the job 10 ms
 * into the dialog's event loop so that the window can appear first, and it accepts when the job
 * returns.
 */
#include "ui/TFrmViewProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmViewProgress::TFrmViewProgress(std::function<void()> work, QWidget *parent)
    : QDialog(parent)
    , m_work(std::move(work))
    , m_bar(new QProgressBar(this))
{
    setWindowTitle(u"Update"_s);
    auto *column = new QVBoxLayout(this);
    for (const QString &line : {u"Updating database"_s, u"Wait for updating"_s}) {
        auto *label = new QLabel(line, this);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    m_bar->setRange(0, 100);
    m_bar->setValue(20);
    m_bar->setTextVisible(false);
    column->addWidget(m_bar);
    resize(320, sizeHint().height());
    auto *pulse = new QTimer(this);
    // Every 200 ms the bar gains 2, wrapping to 0 first at 100. Starting from 20, it reaches 100
    // after 40 ticks, which is 8 seconds.
    connect(pulse, &QTimer::timeout, this, [this] {
        if (m_bar->value() >= 100)
            m_bar->setValue(0);
        m_bar->setValue(m_bar->value() + 2);
    });
    pulse->start(200);
}

int TFrmViewProgress::exec()
{
    // The job runs on this thread, so the bar only advances while the job lets events through.
    QTimer::singleShot(10, this, [this] {
        m_work();
        accept();
    });
    return QDialog::exec();
}
