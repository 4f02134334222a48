/*
 * Paints the album's objects as a vertically scrolling grid of panels on a single viewport and
 * turns mouse input on them into signals. ThumbnailGrid supplies the column count, cell rectangles
 * and drop targets. relayout recomputes the columns and the scroll range after structural album
 * changes, resizes and zoom changes, while content changes only repaint. Painting and hit testing
 * both go through panelRect, which applies the current scroll value. A press on the already
 * selected panel can start a drag: a floating snapshot label that mouseMoveEvent moves and
 * mouseReleaseEvent turns into objectDropped.
 */
#include "ui/ThumbnailStrip.h"

#include "album/AlbumDocument.h"
#include "ui/WinColor.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
// Height of the title bar and of each caption bar at a panel's bottom. Painting, title hit testing
// and the hover cursor all use it.
constexpr int BarHeight = 18;
} // namespace

ThumbnailStrip::ThumbnailStrip(const AlbumDocument &album, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_album(album)
{
    // Strong focus lets clicks and Tab give the strip focus. Mouse tracking lets mouseMoveEvent
    // set the hover cursor with no button held. The album is held by reference and must outlive
    // the strip.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // Insertions, removals, moves and clearing can change the row count, so they relayout. The
    // signals below only change what a panel shows.
    const auto changed = [this] { relayout(); };
    connect(&album, &AlbumDocument::objectInserted, this, changed);
    connect(&album, &AlbumDocument::objectRemoved, this, changed);
    connect(&album, &AlbumDocument::objectMoved, this, changed);
    connect(&album, &AlbumDocument::albumCleared, this, changed);
    const auto repaint = [this] { viewport()->update(); };
    connect(&album, &AlbumDocument::objectChanged, this, repaint);
    connect(&album, &AlbumDocument::thumbnailChanged, this, repaint);
    connect(&album, &AlbumDocument::currentObjectChanged, this, repaint);
    connect(&album, &AlbumDocument::propertiesChanged, this, repaint);
}

void ThumbnailStrip::setPercent(int percent)
{
    // A grid for a new zoom percent changes cell sizes and columns, hence the relayout.
    m_grid = ThumbnailGrid(percent);
    relayout();
}

void ThumbnailStrip::relayout()
{
    m_columns = m_grid.columns(viewport()->width());
    // Rows round up: 10 objects in 4 columns give 3 rows. With a cell height of 100 the content is
    // 308 pixels, and a 200-pixel viewport scrolls from 0 to 108.
    const int rows = (m_album.objectCount() + m_columns - 1) / m_columns;
    const int height = rows * m_grid.cellHeight() + 8;
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(m_grid.cellHeight() / 4);
    viewport()->update();
}

QRect ThumbnailStrip::panelRect(int index) const
{
    // Passing the scroll value gives viewport coordinates, which painting and hit testing use
    // directly.
    return m_grid.cell(index, m_columns, verticalScrollBar()->value());
}

int ThumbnailStrip::indexAt(QPoint point) const
{
    // Only the panels of the row under the point are tested, and contains() makes gaps between
    // panels yield -1. With a cell height of 100 and scroll 250, a point at y 30 falls in row 2.
    // The max(1, …) guards against a zero cell height.
    const int row = (point.y() + verticalScrollBar()->value()) / std::max(1, m_grid.cellHeight());
    const int first = row * m_columns;
    for (int i = first; i < std::min(first + m_columns, m_album.objectCount()); ++i) {
        if (panelRect(i).contains(point))
            return i;
    }
    return -1;
}

void ThumbnailStrip::paintPanel(QPainter &p, int index) const
{
    const AlbumObject &o = m_album.object(index);
    const QRect cell = panelRect(index);
    const bool selected = index == m_album.currentObject();
    const bool ppl = m_album.pplMode();
    const QColor navy = winColor(WinColors::Navy);
    const QColor grey = winColor(WinColors::Grey);

    QRect title(cell.left(), cell.top(), cell.width(), BarHeight);
    p.fillRect(title, winColor(WinColors::TitleBar));
    p.setPen(Qt::black);
    // The caption starts 34 pixels in, to clear the 30-pixel number box at the left of the title
    // bar.
    p.drawText(title.adjusted(34, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, o.durationCaption);
    const QRect number = numberBoxRect(cell);
    p.fillRect(number, winColor(WinColors::NumberBox));
    p.setPen(Qt::white);
    p.drawText(number, Qt::AlignCenter, QString::number(index + 1));
    if (ppl)
        paintTransitionIcon(p, transitionIconRect(cell), o.transition);

    // Playlist albums have only the image bar; others have an image bar and an audio bar. The
    // picture takes what remains: a 120-pixel cell outside playlist mode leaves 120 − 3 × 18 = 66
    // pixels.
    const int bars = ppl ? 1 : 2;
    const QRect picture(
        cell.left(), title.bottom() + 1, cell.width(), cell.height() - BarHeight * (1 + bars));
    if (!o.thumbnail.isNull())
        p.drawImage(picture, o.thumbnail.image());

    const auto bar = [&](int slot, const QString &text, unsigned setColour) {
        // Slots count up from the bottom: slot 1 is the lowest bar and slot 2 sits above it, so
        // the image bar always lies directly under the picture. A selected panel's bars are navy,
        // and empty captions are grey.
        const QRect r(cell.left(), cell.bottom() - BarHeight * slot + 1, cell.width(), BarHeight);
        p.fillRect(r, selected ? navy : text.isEmpty() ? grey : winColor(setColour));
        p.setPen(selected ? Qt::white : Qt::black);
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
            p.fontMetrics().elidedText(text, Qt::ElideRight, r.width() - 6));
    };
    bar(bars, o.imageCaption, WinColors::LightGreen);
    if (!ppl)
        bar(1, o.audioCaption, WinColors::LightBlue);
    p.setPen(selected ? QPen(navy, 2) : QPen(palette().mid().color()));
    p.drawRect(cell.adjusted(0, 0, -1, -1));
}

QRect ThumbnailStrip::numberBoxRect(const QRect &cell)
{
    return {cell.left() + 1, cell.top() + 1, 30, 16};
}

QRect ThumbnailStrip::transitionIconRect(const QRect &cell)
{
    return QRect(cell.right() - 16, cell.top() + 1, 16, 16);
}

void ThumbnailStrip::paintTransitionIcon(QPainter &p, const QRect &r, const QString &transition)
{
    // Each transition drawn as what it does: a fade, a wipe across, a wipe down.
    p.fillRect(r, Qt::white);
    const QRect inner = r.adjusted(2, 2, -2, -2);
    const QColor ink = winColor(WinColors::Navy);
    // Any name other than the two wipes draws the fade.
    if (transition == u"HORIZONTALWIPE") {
        p.fillRect(QRect(inner.left(), inner.top(), inner.width() / 2, inner.height()), ink);
    } else if (transition == u"VERTICALWIPE") {
        p.fillRect(QRect(inner.left(), inner.top(), inner.width(), inner.height() / 2), ink);
    } else {
        QLinearGradient fade(inner.topLeft(), inner.topRight());
        fade.setColorAt(0, ink);
        fade.setColorAt(1, Qt::white);
        p.fillRect(inner, fade);
    }
    p.setPen(ink);
    p.drawRect(inner.adjusted(0, 0, -1, -1));
}

void ThumbnailStrip::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.fillRect(event->rect(), palette().base());
    const int cellHeight = std::max(1, m_grid.cellHeight());
    // One extra row on each side of the exposed rows is painted, so panels straddling its edges
    // are drawn whole. With a cell height of 100, scroll 250 and an exposed rect from y 0 to 299,
    // rows 1 to 6 are painted, stopping at the last object.
    const int firstRow
        = std::max(0, (event->rect().top() + verticalScrollBar()->value()) / cellHeight - 1);
    const int lastRow = (event->rect().bottom() + verticalScrollBar()->value()) / cellHeight + 1;
    for (int i = firstRow * m_columns;
         i < std::min((lastRow + 1) * m_columns, m_album.objectCount()); ++i)
        paintPanel(p, i);
}

void ThumbnailStrip::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    const int index = indexAt(event->position().toPoint());
    // Checks run in this order: empty space (right button only, strip menu), a right click on a
    // panel, the transition icon in playlist mode, the title bar, then the panel body.
    if (index < 0) {
        if (event->button() == Qt::RightButton)
            Q_EMIT stripMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::RightButton) {
        Q_EMIT menuRequested(index, event->globalPosition().toPoint());
        return;
    }
    const QRect panel = panelRect(index);
    if (m_album.pplMode() && transitionIconRect(panel).contains(event->position().toPoint())) {
        Q_EMIT transitionClicked(index);
        return;
    }
    // The number box sits in the title bar but is a part of the panel: it
    // selects, only the rest of the bar opens the property dialog.
    const QPoint at = event->position().toPoint();
    if (at.y() < panel.top() + BarHeight && !numberBoxRect(panel).contains(at)) {
        Q_EMIT titleClicked(index);
        return;
    }
    const bool wasSelected = index == m_album.currentObject();
    Q_EMIT objectClicked(index);
    // A first click only selects. A drag needs the panel to have been current before the press,
    // and the drag predicate, when set, must allow it.
    if (!wasSelected || (m_dragAllowed && !m_dragAllowed()))
        return;
    m_dragSource = index;
    m_dragOrigin = panel.topLeft();
    // The grab offset keeps the snapshot at the same place under the pointer while it moves.
    m_grabOffset = event->position().toPoint() - panel.topLeft();
    m_floating = new QLabel(viewport());
    m_floating->setPixmap(viewport()->grab(panel));
    m_floating->setGeometry(panel);
    m_floating->show();
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void ThumbnailStrip::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_floating) {
        m_floating->move(at - m_grabOffset);
        return;
    }
    // The hand shows where a drag can start: the selected panel below its title.
    const int index = indexAt(at);
    if (index >= 0 && index == m_album.currentObject()
        && at.y() >= panelRect(index).top() + BarHeight)
        viewport()->setCursor(Qt::OpenHandCursor);
    else
        viewport()->unsetCursor();
}

void ThumbnailStrip::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_floating)
        return;
    // The snapshot's top-left in viewport coordinates is the drop position. The grid compares it
    // with the panel's origin to pick a target, and no target means no signal. m_dragSource is
    // reset before emitting.
    const QPoint drop = m_floating->pos();
    delete std::exchange(m_floating, nullptr);
    viewport()->unsetCursor();
    const int source = std::exchange(m_dragSource, -1);
    if (const auto target
        = m_grid.dropTarget(m_dragOrigin, drop, viewport()->width(), verticalScrollBar()->value()))
        Q_EMIT objectDropped(source, *target);
}

void ThumbnailStrip::wheelEvent(QWheelEvent *event)
{
    // One line per wheel step, down for a step toward the user.
    const int step = event->angleDelta().y() <= 0 ? 1 : -1;
    verticalScrollBar()->setValue(
        verticalScrollBar()->value() + step * verticalScrollBar()->singleStep());
    event->accept();
}

void ThumbnailStrip::resizeEvent(QResizeEvent *event)
{
    // The base class updates the viewport's size first, and relayout reads that size.
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void ThumbnailStrip::scrollContentsBy(int, int)
{
    // Painting reads the scroll value itself, so a repaint is all a scroll needs.
    viewport()->update();
}

void ThumbnailStrip::ensureVisible(int index)
{
    // With scroll 0 the cell is in content coordinates. For example, a cell from 500 to 599 with
    // the view at 0 and 400 pixels high scrolls to 500, which puts it at the top.
    const QRect cell = m_grid.cell(index, m_columns, 0);
    QScrollBar *bar = verticalScrollBar();
    if (cell.top() < bar->value() || cell.bottom() > bar->value() + viewport()->height())
        bar->setValue(cell.top());
}
