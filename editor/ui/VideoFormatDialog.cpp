/*
 * Builds the video export dialog from a VideoFormatRequest. It offers one size entry per offered
 * size, the two standard frame rates, and a quality spin box. The request's current size and rate
 * are preselected; if either is not among the offered values, it is appended as an extra item.
 * Pressing Export without changes therefore returns the request's current choice. format() reads
 * the items' stored data, not their visible text.
 */
#include "ui/VideoFormatDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::Literals::StringLiterals;

VideoFormatDialog::VideoFormatDialog(const VideoFormatRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_size(new QComboBox(this))
    , m_rate(new QComboBox(this))
    , m_quality(new QSpinBox(this))
{
    setWindowTitle(u"Export to Video"_s);
    for (qsizetype i = 0; i < request.sizes.size(); ++i) {
        const QSize size = request.sizes[i];
        // The sizes after the three standard ones are the player's screen.
        const QString name = u"%1 x %2"_s.arg(size.width()).arg(size.height())
            + (i >= 3 ? u" (player screen)"_s : QString());
        m_size->addItem(name, size);
    }
    // findData compares the stored QSize values. When the current size is not offered, it is
    // appended last, without the player screen suffix, and selected.
    const int current = m_size->findData(request.current.size);
    if (current >= 0) {
        m_size->setCurrentIndex(current);
    } else {
        m_size->addItem(
            u"%1 x %2"_s.arg(request.current.size.width()).arg(request.current.size.height()),
            request.current.size);
        m_size->setCurrentIndex(m_size->count() - 1);
    }
    for (const int fps : {25, 30})
        m_rate->addItem(u"%1 frames a second"_s.arg(fps), fps);
    // For example, a current rate of 24 adds "24 frames a second" as a third item. The findData on
    // the next line then always finds the current rate.
    if (m_rate->findData(request.current.fps) < 0)
        m_rate->addItem(u"%1 frames a second"_s.arg(request.current.fps), request.current.fps);
    m_rate->setCurrentIndex(m_rate->findData(request.current.fps));
    // The spin box clamps the request's crf into 0..51 when it is set.
    m_quality->setRange(0, 51);
    m_quality->setValue(request.current.crf);
    m_quality->setToolTip(u"Lower numbers give a better picture and a larger file; 23 suits "
                          u"most screens."_s);

    auto *form = new QFormLayout(this);
    form->addRow(u"Picture size:"_s, m_size);
    form->addRow(u"Frame rate:"_s, m_rate);
    form->addRow(u"Quality (0 best, 51 smallest):"_s, m_quality);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(u"Export"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

VideoFormat VideoFormatDialog::format() const
{
    // The size and rate come from the selected item's data, so an appended current value comes
    // back exactly as the request gave it.
    return {m_size->currentData().toSize(), m_rate->currentData().toInt(), m_quality->value()};
}
