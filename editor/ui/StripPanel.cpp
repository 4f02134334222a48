/*
 * Lays out the thumbnail-size slider row above the row label and the strip. It hands the strip's
 * drag permission and its drops to the timeline commands.
 */
#include "ui/StripPanel.h"

#include "commands/EditorSession.h"
#include "playback/ThumbnailGrid.h"
#include "ui/ThumbnailStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

StripPanel::StripPanel(EditorSession &session, QWidget *parent)
    : QWidget(parent)
    , m_strip(new ThumbnailStrip(session.album(), this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(buildSizeRow(session.album()));
    // At least one row of full-size panels and its margins.
    m_strip->setMinimumHeight(ThumbnailGrid(100).cellHeight() + 12);
    auto *stripRow = new QHBoxLayout;
    m_rowLabel = new QLabel(this);
    m_rowLabel->setAlignment(Qt::AlignCenter);
    stripRow->addWidget(m_rowLabel);
    stripRow->addWidget(m_strip, 1);
    column->addLayout(stripRow, 1);

    TimelineCommands &t = session.timeline();
    // The strip asks the timeline each time whether a drag may start.
    m_strip->setDragAllowed([&t] { return t.dragAllowed(); });
    connect(m_strip, &ThumbnailStrip::objectDropped, this,
        [&t](int source, int target) { t.PanelMoveControl1Moved(source, target); });
}

QLayout *StripPanel::buildSizeRow(const AlbumDocument &album)
{
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(u"Thumbnail Size"_s, this));
    auto *size = new QSlider(Qt::Horizontal, this);
    // Sizes run from 70 to 100 percent, starting at 100.
    size->setRange(70, 100);
    size->setValue(100);
    size->setFixedWidth(120);
    sizeRow->addWidget(size);
    auto *percent = new QLabel(u"100%"_s, this);
    sizeRow->addWidget(percent);
    sizeRow->addStretch(1);
    // The grid changes only while there are objects to place.
    connect(size, &QSlider::valueChanged, this, [this, percent, &album](int value) {
        // With no objects the slider still moves, but the percent label and the strip keep their
        // previous size.
        if (album.objectCount() == 0)
            return;
        percent->setText(QString::number(value) + u'%');
        m_strip->setPercent(value);
    });
    return sizeRow;
}

void StripPanel::setRowLabel(const QString &text)
{
    m_rowLabel->setText(text);
}
