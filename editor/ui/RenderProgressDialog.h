#pragma once

#include "commands/CommandPrompts.h"
#include "ui/WorkDialog.h"

#include <atomic>

#include <QElapsedTimer>

class QLabel;
class QProgressBar;

// The video export's progress window: "Frame 120 of 600", the time left and
// a bar, with Cancel, which stops the render between two frames; no file is
// left behind.
class RenderProgressDialog final : public WorkDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RenderProgressDialog)

public:
    explicit RenderProgressDialog(const RenderJob &job, QWidget *parent = nullptr);

    const VideoRenderer::Outcome &outcome() const { return m_outcome; }

private:
    void progressed(qint64 done, qint64 total);
    void cancelling() override;

    QLabel *m_frames;
    QLabel *m_left;
    QProgressBar *m_bar;
    // The latest frame count the worker reported, read by the window.
    std::atomic<qint64> m_done = 0;
    QElapsedTimer m_clock;
    VideoRenderer::Outcome m_outcome;
};
