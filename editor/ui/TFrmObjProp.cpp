/*
 * Shows and edits one album object's image list, preview, per-image duration and audio in a modal
 * dialog whose widgets only mirror an ObjectDialogState. Each user action goes to a matching
 * method of that state, with the prompts passed where a file may be asked for. After that,
 * refresh() rewrites every widget from the state's fields. refresh() itself changes the list and
 * the spin box, so m_refreshing is raised while it runs to keep the signals it causes from going
 * back to the state.
 */
#include "ui/TFrmObjProp.h"

#include "commands/CommandPrompts.h"
#include "commands/ObjectDialogState.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::Literals::StringLiterals;

// The title bar carries only the caption, with no close or other title buttons, so the dialog ends
// through OK or Cancel.
TFrmObjProp::TFrmObjProp(ObjectDialogState &state, CommandPrompts &prompts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
    , m_prompts(prompts)
    , m_entries(new QListWidget(this))
    , m_preview(new QLabel(u"Image Viewer"_s, this))
    , m_path(new QLineEdit(this))
    , m_duration(new QSpinBox(this))
    , m_audioName(new QLineEdit(this))
    , m_audioPath(new QLineEdit(this))
{
    setModal(true);
    // Several images can be selected at once, and entriesClicked() passes the rows of all of them.
    m_entries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The preview is a fixed 160x120 box, and any picture is stretched to fill it.
    m_preview->setFixedSize(160, 120);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setScaledContents(true);
    m_path->setReadOnly(true);
    m_audioName->setReadOnly(true);
    m_audioPath->setReadOnly(true);
    // Durations run from 1 to 1000 seconds. The filter lets the state see focus entering and
    // leaving the box.
    m_duration->setRange(1, 1000);
    m_duration->installEventFilter(this);

    auto *image = new QGroupBox(u"Image"_s, this);
    auto *imageLayout = new QGridLayout(image);
    // The list spans column 0 of all four rows, and the preview, path, time and buttons fill
    // columns 1 to 3 beside it.
    imageLayout->addWidget(m_entries, 0, 0, 4, 1);
    imageLayout->addWidget(m_preview, 0, 1, 1, 3);
    imageLayout->addWidget(new QLabel(u"Path:"_s, image), 1, 1);
    imageLayout->addWidget(m_path, 1, 2, 1, 2);
    imageLayout->addWidget(new QLabel(u"Time :"_s, image), 2, 1);
    imageLayout->addWidget(m_duration, 2, 2);
    imageLayout->addWidget(new QLabel(u"Sec"_s, image), 2, 3);
    auto *imageButtons = new QHBoxLayout;
    m_add = button(u"Add"_s, &TFrmObjProp::add);
    m_delete = button(u"Delete"_s, &TFrmObjProp::remove);
    m_up = button(u"Up"_s, &TFrmObjProp::up);
    m_down = button(u"Down"_s, &TFrmObjProp::down);
    for (QPushButton *b : {m_add, m_delete, m_up, m_down})
        imageButtons->addWidget(b);
    imageLayout->addLayout(imageButtons, 3, 1, 1, 3);

    auto *audio = new QGroupBox(u"Audio"_s, this);
    auto *audioLayout = new QGridLayout(audio);
    audioLayout->addWidget(m_audioName, 0, 0, 1, 2);
    audioLayout->addWidget(new QLabel(u"Path:"_s, audio), 1, 0);
    audioLayout->addWidget(m_audioPath, 1, 1);
    m_change = button(u"Change"_s, &TFrmObjProp::changeAudio);
    m_deleteAudio = button(u"Delete"_s, &TFrmObjProp::deleteAudio);
    audioLayout->addWidget(m_change, 0, 2);
    audioLayout->addWidget(m_deleteAudio, 1, 2);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(image);
    layout->addWidget(audio);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_entries, &QListWidget::itemSelectionChanged, this, &TFrmObjProp::entriesClicked);
    // A typed or stepped value reaches the state at once, except when refresh() is the one setting
    // it.
    connect(m_duration, &QSpinBox::valueChanged, this, [this](int seconds) {
        if (!m_refreshing)
            m_state.spinDurTimeChange(seconds);
    });
    // The widgets start out showing the state's values.
    refresh();
}

// Makes a button on this dialog whose click calls the given member function.
QPushButton *TFrmObjProp::button(const QString &caption, void (TFrmObjProp::*slot)())
{
    auto *b = new QPushButton(caption, this);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
}

// Focus entering and leaving the duration box is reported to the state. After focus leaves,
// refresh() shows whatever value the state kept. The event is never consumed.
bool TFrmObjProp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_duration && event->type() == QEvent::FocusIn)
        m_state.spinDurTimeEnter();
    if (watched == m_duration && event->type() == QEvent::FocusOut) {
        m_state.spinDurTimeExit();
        refresh();
    }
    return QDialog::eventFilter(watched, event);
}

// Clearing and refilling the list emits selection changes, and setValue emits valueChanged. The
// flag keeps both from reaching the state.
void TFrmObjProp::refresh()
{
    m_refreshing = true;
    setWindowTitle(m_state.caption);
    m_entries->clear();
    m_entries->addItems(m_state.names);
    for (const int i : std::as_const(m_state.selected)) {
        // A selected index with no row, such as 5 in a list of three names, is skipped because
        // item() returns null.
        if (QListWidgetItem *item = m_entries->item(i))
            item->setSelected(true);
    }
    m_path->setText(m_state.pathField);
    m_path->setToolTip(m_state.pathField);
    // An empty path or an unreadable file gives a null pixmap, and the placeholder text comes
    // back.
    const QPixmap picture(m_state.previewFile);
    if (picture.isNull())
        m_preview->setText(u"Image Viewer"_s);
    else
        m_preview->setPixmap(picture);
    // A duration of 0 or below leaves the box at its last value, which stays within 1..1000.
    if (m_state.durationBox > 0)
        m_duration->setValue(m_state.durationBox);
    m_duration->setEnabled(m_state.durationEnabled);
    m_add->setEnabled(m_state.imageButtonsEnabled);
    m_delete->setEnabled(m_state.imageButtonsEnabled);
    m_up->setEnabled(m_state.upDownEnabled);
    m_down->setEnabled(m_state.upDownEnabled);
    m_change->setEnabled(m_state.audioButtonsEnabled);
    m_deleteAudio->setEnabled(m_state.audioButtonsEnabled);
    m_audioName->setText(m_state.audioName);
    m_audioPath->setText(m_state.audioPath);
    m_audioName->setEnabled(m_state.audioFieldsEnabled);
    m_audioPath->setEnabled(m_state.audioFieldsEnabled);
    m_refreshing = false;
}

// Sends the rows of all selected items to the state, then shows what the state made of them.
void TFrmObjProp::entriesClicked()
{
    if (m_refreshing)
        return;
    QList<int> rows;
    for (const QListWidgetItem *item : m_entries->selectedItems())
        rows.append(m_entries->row(item));
    m_state.LBImageClick(rows);
    refresh();
}

void TFrmObjProp::add()
{
    // The state may ask for files through the prompts.
    m_state.BtnAddImageClick(m_prompts);
    refresh();
}

void TFrmObjProp::remove()
{
    m_state.BtnDeleteImageClick(m_prompts);
    refresh();
}

void TFrmObjProp::up()
{
    m_state.BtnMoveUPClick();
    refresh();
}

void TFrmObjProp::down()
{
    m_state.BtnMoveDownClick();
    refresh();
}

void TFrmObjProp::changeAudio()
{
    m_state.BtnAddAudioClick(m_prompts);
    refresh();
}

void TFrmObjProp::deleteAudio()
{
    m_state.BtnDeleteAudioClick();
    refresh();
}
