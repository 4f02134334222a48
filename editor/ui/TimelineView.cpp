/*
 * Draws the album as one horizontally scrolling row of blocks under a time ruler: an image lane
 * and, outside playlist mode, an audio lane. TimelineLayout holds each row's geometry in content
 * coordinates. Album signals either repaint, extend the layout or remeasure it, and relayout also
 * reports a changed row's width while the double-click mode is armed. Mouse presses select, and on
 * an already selected row they start one of three drags kept in m_drag and m_pressed. These drags
 * are drawn with a marker or a floating snapshot and resolved on release through TimelineEdits
 * into signals. A red progress line is placed separately by the playback calls.
 */
#include "ui/TimelineView.h"

#include "album/AlbumDocument.h"
#include "core/Rounding.h"
#include "playback/Ruler.h"
#include "playback/TimelineEdits.h"
#include "ui/WinColor.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace {
using Hit = TimelineLayout::Hit;
} // namespace

TimelineView::TimelineView(const AlbumDocument &album, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_album(album)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The fixed height covers the ruler, one row, the horizontal bar and a 4-pixel margin. There
    // is no vertical scrolling.
    setFixedHeight(TimelineLayout::RulerHeight + TimelineLayout::RowHeight
        + horizontalScrollBar()->sizeHint().height() + 4);
    viewport()->setMouseTracking(true);
    const auto changed = [this] { relayout(); };
    connect(&album, &AlbumDocument::objectRemoved, this, changed);
    connect(&album, &AlbumDocument::objectChanged, this, [this](int index) {
        // A change that keeps the row's width (a transition, a caption)
        // needs a repaint, not a new measure of every row.
        if (m_layout.rowWidthMatches(index, m_album.object(index)))
            viewport()->update();
        else
            relayout(index);
    });
    connect(&album, &AlbumDocument::objectInserted, this, [this](int index) {
        // Objects are appended one by one while files are added: extend the
        // rows instead of measuring them all again.
        if (index + 1 == m_album.objectCount() && m_layout.rowCount() == index) {
            m_layout.append(m_album.object(index));
            updateScrollRange();
        } else {
            relayout();
        }
    });
    connect(&album, &AlbumDocument::objectMoved, this, changed);
    connect(&album, &AlbumDocument::albumCleared, this, changed);
    connect(&album, &AlbumDocument::currentObjectChanged, this, [this] { viewport()->update(); });
    relayout();
}

void TimelineView::setScale(int index)
{
    // Leaving the width-to-duration mode first keeps the remeasure after a scale change from
    // emitting rowWidthChanged.
    m_widthToDuration = false;
    m_layout.setScale(index);
    relayout();
}

void TimelineView::relayout(int changedObject)
{
    // measure returns the indices of the rows whose measured width differs.
    const std::vector<int> changed = m_layout.measure(m_album);
    updateScrollRange();
    // Only the changed object's own row can have been resized; other rows
    // that measure differently have merely moved.
    if (m_widthToDuration
        && std::find(changed.begin(), changed.end(), changedObject) != changed.end())
        Q_EMIT rowWidthChanged(changedObject, m_layout.rowWidth(changedObject));
}

void TimelineView::updateScrollRange()
{
    // For example, a 1000-pixel layout in a 400-pixel viewport scrolls from 0 to 601. One arrow
    // step is one time unit.
    horizontalScrollBar()->setRange(0, std::max(0, m_layout.width() + 1 - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(TimeScale::UnitPixels);
    viewport()->update();
}

QPoint TimelineView::toContent(QPoint viewportPoint) const
{
    // Only x scrolls, so y is left as is.
    return viewportPoint + QPoint(horizontalScrollBar()->value(), 0);
}

QRect TimelineView::rowRect(int index) const
{
    return m_layout.rowRect(index).translated(-horizontalScrollBar()->value(), 0);
}

int TimelineView::indexAt(QPoint point) const
{
    const int index = m_layout.indexAt(toContent(point));
    // Indices at or past the object count map to -1.
    return index < m_album.objectCount() ? index : -1;
}

void TimelineView::paintRuler(QPainter &p) const
{
    const Ruler::Placement place = Ruler::place(horizontalScrollBar()->value());
    p.fillRect(QRect(0, 0, viewport()->width(), TimelineLayout::RulerHeight), Qt::white);
    p.setPen(Qt::black);
    // Marks cover 50 pixels past the right edge, so a centred label whose mark lies just beyond
    // still shows its left part.
    for (const Ruler::Mark &m : Ruler::marks(
             viewport()->width() + 50, TimelineLayout::RulerHeight, place.origin, scale())) {
        const int x = m.x + place.left;
        // A mark of length n covers rows 0 to n - 1 (Qt's lines include
        // their end point).
        p.fillRect(x, 0, 1, m.length, Qt::black);
        if (!m.label.isEmpty()) {
            // Half the label width is rounded half to even to centre the label on its mark; a
            // 25-pixel label gives 12.
            const qint64 half
                = Rounding::halfEven(p.fontMetrics().horizontalAdvance(m.label) / 2.0);
            // The label's top at 40 % of the ruler's height.
            p.drawText(QPoint(x - int(half), m.labelTop + p.fontMetrics().ascent()), m.label);
        }
    }
}

void TimelineView::paintRow(QPainter &p, int index) const
{
    const AlbumObject &o = m_album.object(index);
    const int scroll = horizontalScrollBar()->value();
    const bool selected = index == m_album.currentObject();
    const bool ppl = m_album.pplMode();
    const QColor grey = winColor(WinColors::Grey);
    const QColor navy = winColor(WinColors::Navy);
    const QString number = QString::number(index + 1);

    const QRect image = m_layout.imageBlock(index, ppl).translated(-scroll, 0);
    const std::vector<QRect> members = m_layout.memberBlocks(index, o, ppl);
    // A row that has member blocks keeps its image block grey, and the members carry the light
    // green.
    p.fillRect(image,
        selected
            ? navy
            : (o.imageCaption.isEmpty() || !members.empty() ? grey
                                                            : winColor(WinColors::LightGreen)));
    p.setPen(selected ? Qt::white : Qt::black);
    // An audio-with-still object that repeats its members shows the repeat text at the right
    // instead of its number.
    const bool repeat = o.repeatMembers && o.kind == ObjectKind::AudioWithStill;
    p.drawText(image, repeat ? Qt::AlignVCenter | Qt::AlignRight : Qt::AlignCenter,
        repeat ? u"반복"_s : number);
    for (size_t k = 0; k < members.size(); ++k) {
        const QRect block = members[k].translated(-scroll, 0);
        const bool current = selected && int(k) == m_album.currentMemberIndex();
        p.fillRect(block, current ? navy : winColor(WinColors::LightGreen));
        p.setPen(current ? Qt::white : Qt::black);
        p.drawRect(block.adjusted(0, 0, -1, -1));
        // Member labels join the row and member numbers, so the second member of row 3 reads
        // "3-2". Only the current member of the selected row is navy.
        p.drawText(block, Qt::AlignCenter, number + u'-' + QString::number(k + 1));
    }
    if (!ppl) {
        const QRect audio = m_layout.audioBlock(index).translated(-scroll, 0);
        p.fillRect(audio,
            selected ? navy : (o.audioCaption.isEmpty() ? grey : winColor(WinColors::LightBlue)));
        p.setPen(selected ? Qt::white : Qt::black);
        p.drawText(audio, Qt::AlignCenter, number);
    }
    p.setPen(palette().dark().color());
    p.drawRect(rowRect(index).adjusted(0, 0, -1, -1));
}

void TimelineView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().base());
    paintRuler(p);
    const int scroll = horizontalScrollBar()->value();
    // The loop starts at the first row at the scroll value and stops at the first row starting
    // past the right edge, which relies on rows being laid out left to right.
    for (int i = m_layout.firstRowAt(scroll); i < m_album.objectCount(); ++i) {
        if (m_layout.rowRect(i).left() - scroll > viewport()->width())
            break;
        paintRow(p, i);
    }
}

void TimelineView::updateCursor(const Hit &hit)
{
    // Only the current object shows cursors: a split cursor on a resize edge, none on a member
    // body, and an open hand elsewhere for moving.
    if (hit.index < 0 || hit.index != m_album.currentObject())
        viewport()->unsetCursor();
    else if (hit.resize)
        viewport()->setCursor(Qt::SplitHCursor);
    else if (hit.part == Hit::Member)
        viewport()->unsetCursor();
    else
        viewport()->setCursor(Qt::OpenHandCursor);
}

void TimelineView::showMarker(int contentX)
{
    // The marker is created on first use. Its row comes from m_pressed, so it is only placed after
    // a press.
    if (!m_marker) {
        m_marker = new QWidget(viewport());
        m_marker->setAutoFillBackground(true);
        // A child of the viewport fills with the viewport's role (white
        // Base) unless told otherwise.
        m_marker->setBackgroundRole(QPalette::Window);
        QPalette black = m_marker->palette();
        black.setColor(QPalette::Window, Qt::black);
        m_marker->setPalette(black);
    }
    const QRect row = rowRect(m_pressed.index);
    m_marker->setGeometry(contentX - horizontalScrollBar()->value(), row.top(),
        TimelineEdits::MarkerWidth, row.height());
    m_marker->show();
}

void TimelineView::showProgress(int index, int member, int ticks)
{
    if (index < 0 || index >= m_album.objectCount())
        return;
    const QRect row = m_layout.rowRect(index);
    const std::vector<QRect> blocks
        = m_layout.memberBlocks(index, m_album.object(index), m_album.pplMode());
    // Progress runs from the row's start, or from the given member block's start, and is clamped
    // to that span's end. Each tick advances progressPixels(0.5); with start 100, a step of 6 and
    // 10 ticks, x is 160.
    int start = row.left();
    int end = row.right() + 1;
    if (!blocks.empty() && member >= 0) {
        if (size_t(member) >= blocks.size()) {
            start = blocks.back().left(); // repeating: the last block to the row's end
        } else {
            start = blocks[size_t(member)].left();
            end = blocks[size_t(member)].right() + 1;
        }
    }
    const double step = scale().progressPixels(0.5);
    int x = int(std::min<qint64>(end, start + Rounding::halfEven(step * ticks)));
    // Beyond the visible width the timeline moves on by one width.
    const int visible = viewport()->width();
    QScrollBar *bar = horizontalScrollBar();
    // At most one page is skipped per call, and placeProgress then subtracts the new scroll value.
    if (x - bar->value() > visible)
        bar->setValue(bar->value() + visible);
    placeProgress(int(scale().snapProgress(x)));
}

void TimelineView::startProgress()
{
    // Just left of the ruler until the first half second has played.
    placeProgress(
        horizontalScrollBar()->value() + Ruler::place(horizontalScrollBar()->value()).left - 10);
}

void TimelineView::placeProgress(int x)
{
    // Created on first use, the 2-pixel red line spans the viewport's height and is raised above
    // the marker and the snapshot. m_progressX keeps its content x, and is -1 while hidden.
    if (!m_progress) {
        m_progress = new QWidget(viewport());
        m_progress->setAttribute(Qt::WA_StyledBackground);
        m_progress->setStyleSheet(u"background-color: red;"_s);
    }
    m_progressX = x;
    m_progress->setGeometry(x - horizontalScrollBar()->value(), 0, 2, viewport()->height());
    m_progress->show();
    m_progress->raise();
}

void TimelineView::hideProgress()
{
    m_progressX = -1;
    if (m_progress)
        m_progress->hide();
}

void TimelineView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = toContent(event->position().toPoint());
    const Hit hit = m_layout.hit(at, m_album);
    // Only left presses on a row act. The press first selects a member or the object, and only a
    // press on a row that was already current goes on into a drag.
    if (hit.index < 0)
        return;
    const bool wasSelected = hit.index == m_album.currentObject();
    if (hit.part == Hit::Member)
        Q_EMIT memberClicked(hit.index, hit.member);
    else
        Q_EMIT objectClicked(hit.index);
    if (!wasSelected)
        return;
    m_pressed = hit;
    // x is the pointer's offset inside the hit block.
    const int x = at.x() - hit.block.left();
    if (hit.part == Hit::Member) {
        // Member blocks only resize, gated by their own predicate rather than by m_dragAllowed.
        if (hit.resize && (!m_memberResizeAllowed || m_memberResizeAllowed())) {
            m_drag = Drag::ResizeMember;
            showMarker(at.x());
        }
        return;
    }
    if (m_dragAllowed && !m_dragAllowed())
        return;
    if (hit.resize) {
        m_drag = Drag::ResizeRow;
        // The marker starts one pixel right of the pointer.
        showMarker(hit.block.left() + x + 1);
        return;
    }
    m_drag = Drag::MoveRow;
    m_grabX = x;
    m_floating = new QLabel(viewport());
    m_floating->setPixmap(viewport()->grab(rowRect(hit.index)));
    m_floating->setGeometry(rowRect(hit.index));
    m_floating->show();
    viewport()->setCursor(Qt::SizeHorCursor);
}

void TimelineView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = toContent(event->position().toPoint());
    const int x = at.x() - m_pressed.block.left();
    switch (m_drag) {
    case Drag::None:
        updateCursor(m_layout.hit(at, m_album));
        break;
    case Drag::ResizeRow:
        // A row cannot shrink below 5 pixels: with the block at 200 and the pointer at 202, max(3,
        // 5) puts the marker at 205.
        showMarker(m_pressed.block.left() + std::max(x + 1, 5));
        break;
    case Drag::ResizeMember: {
        const QRect track = m_layout.imageBlock(m_pressed.index, m_album.pplMode());
        const int left = m_pressed.block.left() - track.left();
        // The member's edge stays between 5 pixels past its own left and the image track's end.
        // With the track at 100 and 300 wide and the member at 160, a pointer at 150 gives 65, so
        // the marker sits at 165.
        showMarker(track.left() + std::min(track.width(), std::max(x + left + 1, left + 5)));
        break;
    }
    case Drag::MoveRow:
        // Only x follows the pointer; the snapshot keeps its row's y.
        m_floating->move(at.x() - m_grabX - horizontalScrollBar()->value(), m_floating->y());
        break;
    }
}

void TimelineView::endDrag()
{
    m_drag = Drag::None;
    delete std::exchange(m_floating, nullptr);
    if (m_marker)
        m_marker->hide();
    viewport()->unsetCursor();
}

void TimelineView::mouseReleaseEvent(QMouseEvent *event)
{
    // The drag state and the snapshot's content x are read before endDrag deletes and resets them.
    // A release of any button ends the drag.
    const Drag drag = m_drag;
    const Hit pressed = m_pressed;
    const int dropLeft = m_floating ? m_floating->x() + horizontalScrollBar()->value() : 0;
    endDrag();
    const int x = toContent(event->position().toPoint()).x() - pressed.block.left();
    switch (drag) {
    case Drag::None:
        break;
    case Drag::ResizeRow:
        Q_EMIT rowResized(pressed.index, TimelineEdits::rowWidthAfterResize(x));
        break;
    case Drag::ResizeMember: {
        const AlbumObject &o = m_album.object(pressed.index);
        const QRect track = m_layout.imageBlock(pressed.index, m_album.pplMode());
        int others = 0;
        for (const QRect &block : m_layout.memberBlocks(pressed.index, o, m_album.pplMode()))
            others += block.width();
        // others is the total width of all member blocks except the one being resized. It is
        // passed along with that block's offset in the track and the track's width.
        others -= pressed.block.width();
        Q_EMIT memberResized(pressed.index, pressed.member,
            TimelineEdits::memberWidthAfterResize(
                x, pressed.block.left() - track.left(), track.width(), others));
        break;
    }
    case Drag::MoveRow: {
        const int index = pressed.index;
        const QRect row = m_layout.rowRect(index);
        const int previousLeft = index > 0 ? m_layout.rowRect(index - 1).left() : 0;
        // rowDropMoves can reject the drop from the row's place and its predecessor's left.
        // Otherwise each row's left, with the dragged row's replaced by the drop x, goes to
        // rowDropTarget, and only a different index emits rowDropped.
        if (!TimelineEdits::rowDropMoves(
                dropLeft, row.left(), row.width(), previousLeft, index == 0))
            break;
        std::vector<int> lefts;
        for (int i = 0; i < m_layout.rowCount(); ++i)
            lefts.push_back(i == index ? dropLeft : m_layout.rowRect(i).left());
        const int target = TimelineEdits::rowDropTarget(lefts, index);
        if (target != index)
            Q_EMIT rowDropped(index, target);
        break;
    }
    }
}

void TimelineView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click on a block arms the width-to-duration mode until the
    // scale changes.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()) >= 0)
        m_widthToDuration = true;
}

bool TimelineView::viewportEvent(QEvent *event)
{
    // Every row carries the same hint.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (indexAt(help->pos()) >= 0)
            QToolTip::showText(help->globalPos(), u"Spy"_s, viewport());
        else
            QToolTip::hideText();
        // Returning true marks the tooltip event handled, even where the tip is hidden.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TimelineView::resizeEvent(QResizeEvent *event)
{
    // The base class resizes the viewport first, and the scroll range depends on its width.
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void TimelineView::scrollContentsBy(int, int)
{
    // Painting reads the scroll value itself, so a repaint is all a scroll needs.
    viewport()->update();
}

void TimelineView::ensureVisible(int index)
{
    if (index < 0 || index >= m_album.objectCount())
        return;
    const QRect row = m_layout.rowRect(index);
    QScrollBar *bar = horizontalScrollBar();
    // Only the row's left edge is checked, and a row scrolled into view is placed at the view's
    // left.
    if (row.left() < bar->value() || row.left() > bar->value() + viewport()->width())
        bar->setValue(row.left());
}
