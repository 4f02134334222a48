#pragma once

#include <QWidget>

class AlbumDocument;
class EditorSession;
class QLabel;
class QSlider;
class ThumbnailStrip;

// The thumbnail strip with its size slider and its row label; objects
// dragged in it move through the timeline commands.
class StripPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StripPanel)

public:
    StripPanel(EditorSession &session, QWidget *parent);

    ThumbnailStrip &strip() const { return *m_strip; }
    void setRowLabel(const QString &text);

private:
    QLayout *buildSizeRow(const AlbumDocument &album);

    ThumbnailStrip *m_strip = nullptr;
    QLabel *m_rowLabel = nullptr;
};
