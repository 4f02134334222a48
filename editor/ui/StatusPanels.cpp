/*
 * Fills a status bar with five equally stretched labels and a permanent work bar. The totals are
 * rewritten whenever the album's totals or current object change.
 */
#include "ui/StatusPanels.h"

#include "album/AlbumDocument.h"
#include "core/Texts.h"
#include "ui/WorkProgressBar.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

StatusPanels::StatusPanels(const AlbumDocument &album, QWidget *parent)
    : QStatusBar(parent)
    , m_album(album)
{
    for (QLabel *&panel : m_panels) {
        panel = new QLabel(this);
        addWidget(panel, 1);
    }
    m_work = new WorkProgressBar(this);
    addPermanentWidget(m_work);
    connect(&album, &AlbumDocument::totalsChanged, this, &StatusPanels::showTotals);
    connect(&album, &AlbumDocument::currentObjectChanged, this, &StatusPanels::showTotals);
}

void StatusPanels::showProgressText(const QString &text)
{
    // Shares panel 4 with the object count, so the next totals update replaces this text.
    m_panels[4]->setText(text);
}

void StatusPanels::showTotals()
{
    m_panels[1]->setText(m_album.totalTimeText());
    m_panels[2]->setText(m_album.totalBackgroundMusicText());
    // A current object of -1 shows as 0.
    m_panels[4]->setText(QString::number(m_album.currentObject() + 1) + u" / "_s
        + QString::number(m_album.objectCount()) + QString::fromUtf16(Texts::ObjectsSuffix));
}
