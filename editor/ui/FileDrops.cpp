/*
 * Filters drag and drop events on a watched widget: any drag carrying URLs is accepted, and a drop
 * hands the local file paths among them to the handler given at construction.
 */
#include "ui/FileDrops.h"

#include <QDropEvent>
#include <QMimeData>

FileDrops::FileDrops(Handler dropped, QObject *parent)
    : QObject(parent)
    , m_dropped(std::move(dropped))
{ }

bool FileDrops::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (enter->mimeData()->hasUrls())
            enter->acceptProposedAction();
        // Returning true keeps the enter event from the watched widget, even when it was not
        // accepted.
        return true;
    }
    if (event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    QStringList files;
    for (const QUrl &url : drop->mimeData()->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    drop->acceptProposedAction();
    // Called even when no URL was a local file, with an empty list.
    m_dropped(files);
    return true;
}
