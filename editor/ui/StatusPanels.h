#pragma once

#include <QStatusBar>

class AlbumDocument;
class QLabel;
class WorkProgressBar;

// The status bar: five panels counted from 0 (1 the total time, 2 the
// background music, 4 the current object or the reading progress) and the
// bar for long work. The totals follow the album.
class StatusPanels final : public QStatusBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusPanels)

public:
    StatusPanels(const AlbumDocument &album, QWidget *parent);

    void showProgressText(const QString &text);
    WorkProgressBar &work() const { return *m_work; }

private:
    void showTotals();

    const AlbumDocument &m_album;
    QLabel *m_panels[5] = {};
    WorkProgressBar *m_work = nullptr;
};
