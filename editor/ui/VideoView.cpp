/*
 * Paints the latest frame passed to showFrame over a solid background fill, fitted into the widget
 * by PictureFit. pictureRect gives where the frame lands, and an empty rectangle when no frame has
 * been shown.
 */
#include "ui/VideoView.h"

#include "media/PictureFit.h"

#include <QPainter>

VideoView::VideoView(const QColor &background, QWidget *parent)
    : QWidget(parent)
    , m_background(background)
{
    // Every pixel is painted here.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoView::showFrame(const QImage &frame)
{
    m_frame = frame;
    update();
}

QRect VideoView::pictureRect() const
{
    return m_frame.isNull() ? QRect() : PictureFit::fit(m_frame.size(), size());
}

void VideoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (m_frame.isNull())
        return;
    const QRect target = pictureRect();
    // Smooth filtering is used only when the frame is actually scaled; at its own size it is drawn
    // pixel for pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != m_frame.size());
    painter.drawImage(target, m_frame);
}
