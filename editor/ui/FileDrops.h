#pragma once

#include <functional>

#include <QObject>

// Takes files dragged from the desktop onto the widget it watches.
class FileDrops final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileDrops)

public:
    using Handler = std::function<void(const QStringList &files)>;
    FileDrops(Handler dropped, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_dropped;
};
