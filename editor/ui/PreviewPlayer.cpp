/*
 * Shows playback in a stack of three pages: a label for stills while stopped, a page holding the
 * transition slide for pictures, and the video view. The engine drives it by signals. A picture
 * request decodes and fits the file, then runs the slide's transition. A video start switches to
 * the video page, and a stop returns to the still page. The file of the picture on show is kept so
 * a resize can make it again at the new size; video or a stop clears it.
 */
#include "ui/PreviewPlayer.h"

#include "media/PictureFit.h"
#include "media/Thumbnails.h"
#include "playback/MediaFramework.h"
#include "ui/TImageSlide.h"
#include "ui/VideoView.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

PreviewPlayer::PreviewPlayer(const AlbumDocument &album, UserPrompts &prompts, PlaybackRules rules,
    const QColor &background, QWidget *parent)
    : QStackedWidget(parent)
    , m_clock([this](PlaybackClock::Timer timer) { m_engine.timerFired(timer); })
    , m_engine(album, {m_video, m_sound, m_back}, m_clock, prompts, rules)
    , m_still(new QLabel(this))
    , m_slidePage(new QWidget(this))
    , m_slide(new TImageSlide(m_slidePage))
    , m_videoView(new VideoView(background, this))
{
    m_still->setAlignment(Qt::AlignCenter);
    // A palette rather than a style sheet: the sheet's style costs the
    // window's first showing milliseconds.
    for (QWidget *page : {static_cast<QWidget *>(m_still), m_slidePage}) {
        QPalette colours = page->palette();
        colours.setColor(QPalette::Window, background);
        page->setPalette(colours);
        page->setAutoFillBackground(true);
    }
    m_slide->setColor(background);
    // The sink comes with the first video: making it starts the media
    // framework.
    m_video.setVideoOutput([this]() -> QObject * {
        MediaFramework *framework = MediaFramework::instance();
        if (!framework)
            return nullptr;
        return framework->makeVideoSink(
            m_videoView, [view = m_videoView](const QImage &frame) { view->showFrame(frame); });
    });
    addWidget(m_still);
    addWidget(m_slidePage);
    addWidget(m_videoView);
    connect(&m_engine, &PlaybackEngine::pictureRequested, this, &PreviewPlayer::showPicture);
    connect(&m_engine, &PlaybackEngine::videoShown, this, [this] {
        m_slide->Stop();
        // Cleared so a resize no longer redraws a picture that the video has replaced.
        m_pictureFile.clear();
        // The last clip's last picture is not the next one's first.
        m_videoView->clear();
        setCurrentWidget(m_videoView);
    });
    connect(&m_engine, &PlaybackEngine::stateChanged, this, [this](PlaybackEngine::State state) {
        if (state == PlaybackEngine::State::Stopped) {
            m_slide->Stop();
            m_pictureFile.clear();
            m_videoView->clear();
            setCurrentWidget(m_still);
        } else if (currentWidget() == m_still) {
            m_slide->Clear();
            setCurrentWidget(m_slidePage);
        }
    });
}

void PreviewPlayer::showStill(const QImage &picture)
{
    if (picture.isNull()) {
        m_still->clear();
        return;
    }
    // The picture is scaled to exactly the fitted rectangle's size; the rectangle sets the
    // proportions.
    const QRect fitted = PictureFit::fit(picture.size(), pictureArea());
    m_still->setPixmap(QPixmap::fromImage(
        picture.scaled(fitted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

QImage PreviewPlayer::fittedPicture(const QString &file) const
{
    // A file that fails to decode gives a null image, which callers take as nothing to show.
    const QImage picture = decodePhotoCovering(file, pictureArea());
    if (picture.isNull())
        return {};
    const QRect fitted = PictureFit::fit(picture.size(), pictureArea());
    return picture.scaled(fitted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PreviewPlayer::showPicture(const QString &file, int style)
{
    const QImage picture = fittedPicture(file);
    // On a failed decode the current page, picture and remembered file stay as they were.
    if (picture.isNull())
        return;
    m_pictureFile = file;
    m_slide->Stop();
    m_slide->setStyle(style);
    m_slide->setPicture(picture);
    // The slide sits in its page without a layout, so it is placed by hand at the fitted
    // rectangle.
    m_slide->setGeometry(PictureFit::fit(picture.size(), pictureArea()));
    setCurrentWidget(m_slidePage);
    // The transition starts only once style, picture, place and page are all set.
    m_slide->Execute();
}

void PreviewPlayer::resizeEvent(QResizeEvent *event)
{
    QStackedWidget::resizeEvent(event);
    refitPicture();
}

void PreviewPlayer::refitPicture()
{
    if (m_pictureFile.isEmpty())
        return;
    const QImage picture = fittedPicture(m_pictureFile);
    // A new size that fits the picture to the size already shown, such as a wider window whose
    // height limits it, leaves the display alone.
    if (picture.isNull() || picture.size() == m_slide->shown().size())
        return;
    // Whatever transition ran is over: the picture it went to shows whole.
    m_slide->Stop();
    m_slide->setPicture(picture);
    m_slide->Stop();
    m_slide->setGeometry(PictureFit::fit(picture.size(), pictureArea()));
}
