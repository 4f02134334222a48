/*
 * Places a column of labels and a time-unit chooser beside a TimelineView and forwards the view's
 * click, drag and resize signals to the session's timeline commands. The view is created in the
 * initializer list because buildLabels connects the chooser to it.
 */
#include "ui/TimelinePanel.h"

#include "commands/EditorSession.h"
#include "playback/TimeScale.h"
#include "ui/TimelineView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TimelinePanel::TimelinePanel(EditorSession &session, QWidget *parent)
    : QWidget(parent)
    , m_view(new TimelineView(session.album(), this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildLabels(), 0, Qt::AlignTop);
    row->addWidget(m_view, 1);
    bindCommands(session);
}

QWidget *TimelinePanel::buildLabels()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(u"Time Unit"_s, box));
    auto *scale = new QComboBox(box);
    scale->setToolTip(u"Time Unit"_s);
    // The chooser's row index goes straight to setScale, so the items must keep TimeScale's order.
    // activated fires only when the user picks an item.
    scale->addItems(TimeScale::itemTexts());
    connect(scale, &QComboBox::activated, m_view, &TimelineView::setScale);
    column->addWidget(scale);
    column->addWidget(new QLabel(u"Image"_s, box));
    m_audioLane = new QLabel(u"Audio"_s, box);
    column->addWidget(m_audioLane);
    return box;
}

void TimelinePanel::showAudioLane(bool shown)
{
    m_audioLane->setVisible(shown);
}

void TimelinePanel::bindCommands(EditorSession &session)
{
    // The lambdas below capture the session and its timeline commands by reference, so the session
    // must outlive the panel.
    TimelineCommands &t = session.timeline();
    TimelineView *view = m_view;
    view->setDragAllowed([&t] { return t.dragAllowed(); });
    // Member resizes are refused while the session is playing.
    view->setMemberResizeAllowed([&session] { return !session.state().playing; });
    connect(view, &TimelineView::memberClicked, this,
        [&t](int index, int member) { t.SubTimePanelClick(index, member); });
    connect(view, &TimelineView::rowDropped, this,
        [&t](int source, int target) { t.SizeControl1Moved(source, target); });
    connect(view, &TimelineView::rowResized, this,
        [&t, view](int index, int width) { t.resizeObject(index, width, view->scale()); });
    connect(view, &TimelineView::rowWidthChanged, this,
        [&t, view](int index, int width) { t.PsResize(index, width, view->scale()); });
    connect(view, &TimelineView::memberResized, this, [&t, view](int index, int member, int width) {
        t.resizeMember(index, member, width, view->scale());
    });
}
