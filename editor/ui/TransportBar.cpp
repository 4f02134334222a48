/*
 * Builds the playback control strip: seven icon buttons centred on Play, a hidden Repeat check box
 * at the left, and a speaker icon with a volume slider at the right. Each button click is reported
 * as pressed() with that button's value. Slider moves are reported as volumeChanged() with the
 * converted volume. Widgets are placed by hand in resizeEvent rather than by a layout, so the
 * width constants, the offsets there and sizeHint must agree. Icons are looked up lazily, and the
 * speaker pixmap is set on the first pass of the event loop.
 */
#include "ui/TransportBar.h"

#include "commands/EditorSettings.h"
#include "ui/DeferredIconEngine.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Pause and Stop sit 40 and 70 px right of Play's left edge, so Play is
// 40 px wide and the others 30.
constexpr int PlayWidth = 40;
constexpr int ButtonWidth = 30;
constexpr int ButtonHeight = 28;
constexpr int VolumeWidth = 75;

} // namespace

TransportBar::TransportBar(QWidget *parent)
    : QWidget(parent)
{
    // The 4 extra pixels leave 2 above and 2 below the 28 px buttons, because resizeEvent centres
    // every widget vertically: (32 - 28) / 2 = 2.
    setFixedHeight(ButtonHeight + 4);
    // The desktop theme's icons, else the ones Qt's style carries, looked up
    // when first drawn.
    struct Face
    {
        const char *themeIcon;
        QStyle::StandardPixmap fallback;
        QString hint;
    };
    const Face faces[] = {{"media-skip-backward", QStyle::SP_MediaSkipBackward, u"First"_s},
        {"media-seek-backward", QStyle::SP_MediaSeekBackward, u"Pre"_s},
        {"media-playback-start", QStyle::SP_MediaPlay, u"Play"_s},
        {"media-playback-pause", QStyle::SP_MediaPause, u"Pause"_s},
        {"media-playback-stop", QStyle::SP_MediaStop, u"Stop"_s},
        {"media-seek-forward", QStyle::SP_MediaSeekForward, u"Next"_s},
        {"media-skip-forward", QStyle::SP_MediaSkipForward, u"Last"_s}};
    // faces is indexed by the button value, so its order must follow the Button values from First
    // to Last.
    for (int i = First; i <= Last; ++i) {
        auto *b = new QToolButton(this);
        b->setIcon(themeIcon(faces[i].themeIcon, faces[i].fallback));
        b->setToolTip(faces[i].hint);
        b->setAccessibleName(faces[i].hint);
        b->setAutoRaise(true);
        // i is captured by value, so each lambda reports its own button and not the final loop
        // value.
        connect(b, &QToolButton::clicked, this, [this, i] { Q_EMIT pressed(Button(i)); });
        b->setFixedSize(i == Play ? PlayWidth : ButtonWidth, ButtonHeight);
        m_buttons[i] = b;
    }
    // Play and Pause stay down while they hold.
    m_buttons[Play]->setCheckable(true);
    m_buttons[Pause]->setCheckable(true);
    // Pause and Stop start disabled; they only become usable once something re-enables them.
    m_buttons[Pause]->setEnabled(false);
    m_buttons[Stop]->setEnabled(false);
    m_repeat = new QCheckBox(u"Repeat"_s, this);
    // The check box stays hidden, but resizeEvent still sizes it and places it 4 px from the left
    // edge.
    m_repeat->hide();
    m_speaker = new QLabel(this);
    m_speaker->setFixedSize(16, 16);
    // A zero timeout defers the theme lookup until the event loop runs. Using the label as the
    // context drops the call if the label is deleted first.
    QTimer::singleShot(0, m_speaker, [speaker = m_speaker] {
        speaker->setPixmap(themeIcon("audio-volume-high", QStyle::SP_MediaVolume).pixmap(16, 16));
    });
    m_speaker->setToolTip(u"Volume"_s);
    m_volume = new QSlider(Qt::Horizontal, this);
    // The slider works in slider units from 0 to SliderMaximum. volume() and setVolume() convert
    // through EditorSettings, so the signal carries the converted volume and not the raw position.
    m_volume->setRange(0, EditorSettings::SliderMaximum);
    m_volume->setToolTip(u"Volume"_s);
    m_volume->setFixedWidth(VolumeWidth);
    connect(m_volume, &QSlider::valueChanged, this, [this] { Q_EMIT volumeChanged(volume()); });
}

// The returned icon resolves the theme name only when first drawn. The fallback lambda captures
// just the enum value and asks the application style at that moment.
QIcon TransportBar::themeIcon(const char *name, QStyle::StandardPixmap fallback)
{
    return DeferredIconEngine::fromTheme(QString::fromLatin1(name),
        [fallback] { return QApplication::style()->standardIcon(fallback); });
}

QSize TransportBar::sizeHint() const
{
    // 9 * 30 + 40 + 2 * 75 gives 460 px wide and 32 px high, which is room for the centred button
    // group and the volume controls at the right.
    return {9 * ButtonWidth + PlayWidth + 2 * VolumeWidth, ButtonHeight + 4};
}

void TransportBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const auto place
        = [this](QWidget *widget, int x) { widget->move(x, (height() - widget->height()) / 2); };
    // Play is centred, and the others are laid out from its left edge. For example, w = 460 gives
    // play = 210: First at 150, Previous at 180, Pause at 250, Stop at 280, Next at 310 and Last
    // at 340.
    const int play = (w - PlayWidth) / 2;
    place(m_buttons[First], play - 2 * ButtonWidth);
    place(m_buttons[Previous], play - ButtonWidth);
    place(m_buttons[Play], play);
    place(m_buttons[Pause], play + 40);
    place(m_buttons[Stop], play + 70);
    place(m_buttons[Next], play + 70 + ButtonWidth);
    place(m_buttons[Last], play + 70 + 2 * ButtonWidth);
    m_repeat->resize(m_repeat->sizeHint());
    place(m_repeat, 4);
    // The slider fills the last 75 px up to the right edge; the 16 px speaker sits just to its
    // left.
    place(m_speaker, w - 90);
    m_volume->resize(VolumeWidth, m_volume->sizeHint().height());
    place(m_volume, w - 75);
}

int TransportBar::volume() const
{
    return EditorSettings::volumeFromSlider(m_volume->value());
}

void TransportBar::setVolume(int volume)
{
    m_volume->setValue(EditorSettings::sliderFromVolume(volume));
}
