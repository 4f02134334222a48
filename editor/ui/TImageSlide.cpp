/*
 * Drives a SlideTransition with a timer, 40 ms by default, and paints its current frame over the
 * fill colour. Execute() starts the timer only when the transition starts, and nextFrame() stops
 * it once tick() reports the end.
 */
#include "ui/TImageSlide.h"

#include <QPainter>

TImageSlide::TImageSlide(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, &TImageSlide::nextFrame);
}

void TImageSlide::setColor(const QColor &color)
{
    m_color = color;
    m_transition.setColor(color);
}

void TImageSlide::Execute()
{
    if (!m_transition.start())
        return;
    m_timer.start();
    update();
}

void TImageSlide::nextFrame()
{
    if (!m_transition.tick())
        m_timer.stop();
    update();
}

void TImageSlide::Stop()
{
    m_timer.stop();
    m_transition.stop();
    update();
}

void TImageSlide::Clear()
{
    m_timer.stop();
    m_transition.clear();
    update();
}

void TImageSlide::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    const QImage &frame = m_transition.frame();
    if (frame.isNull())
        return;
    // The frame is centred: a 640x480 frame in an 800x600 widget is drawn at (80, 60).
    painter.drawImage(
        QPoint((width() - frame.width()) / 2, (height() - frame.height()) / 2), frame);
}
