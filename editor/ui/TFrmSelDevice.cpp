/*
 * Lists the players of a DeviceRequest in a one-column tree under a bold banner, with an optional
 * album name field, and returns the chosen row and name through answer(). OK and a double-click
 * both go through acceptChoice(). That method rejects when nothing is listed. Otherwise it lets
 * the request's optional check keep the dialog open.
 */
#include "ui/TFrmSelDevice.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmSelDevice::TFrmSelDevice(const DeviceRequest &request, QWidget *parent)
    : QDialog(parent)
    , MainPanel(new QLabel(request.banner, this))
    , FlatPanel1(new QFrame(this))
    , LVDrive(new QTreeWidget(FlatPanel1))
    , edtAlbumName(new QLineEdit(request.albumName, FlatPanel1))
    , m_accepts(request.accepts)
{
    setWindowTitle(u"Select device"_s);
    MainPanel->setMargin(8);
    QFont bold = MainPanel->font();
    bold.setBold(true);
    MainPanel->setFont(bold);

    LVDrive->setHeaderLabels({u"Removal Drive"_s});
    LVDrive->setRootIsDecorated(false);
    LVDrive->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVDrive->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const DeviceChoice::Entry &entry : request.entries) {
        auto *item = new QTreeWidgetItem(LVDrive, {entry.caption()});
        // An entry without a drive root gets no item flags, so it can be neither selected nor made
        // current.
        if (entry.root().isEmpty()) {
            item->setFlags(Qt::NoItemFlags);
            item->setToolTip(0, u"No drive was found for this player."_s);
        }
    }
    // A selected index past the end gives no item, and then nothing is preselected.
    if (QTreeWidgetItem *first = LVDrive->topLevelItem(request.selected)) {
        LVDrive->setCurrentItem(first);
        first->setSelected(true);
    }

    auto *nameRow = new QWidget(FlatPanel1);
    auto *nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->addWidget(new QLabel(u"Album name:"_s, nameRow));
    // The field is first created on the panel, then moved into the name row so that the row's
    // layout places it.
    edtAlbumName->setParent(nameRow);
    nameLayout->addWidget(edtAlbumName);
    auto *panel = new QVBoxLayout(FlatPanel1);
    panel->addWidget(LVDrive);
    panel->addWidget(nameRow);
    // Without the album name row the panel is cut to the list.
    if (!request.albumNameRow) {
        nameRow->hide();
        FlatPanel1->setFixedHeight(130);
    }

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *btnSave = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole);
    btnSave->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFrmSelDevice::acceptChoice);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(LVDrive, &QTreeWidget::itemDoubleClicked, this, &TFrmSelDevice::acceptChoice);

    auto *column = new QVBoxLayout(this);
    column->addWidget(MainPanel);
    column->addWidget(FlatPanel1);
    column->addWidget(buttons);
    resize(420, sizeHint().height());
}

void TFrmSelDevice::acceptChoice()
{
    if (LVDrive->topLevelItemCount() == 0) {
        reject();
        return;
    }
    // When a check is given and refuses the answer, the dialog stays open so the user can choose
    // again.
    if (m_accepts && !m_accepts(answer()))
        return;
    accept();
}

DeviceAnswer TFrmSelDevice::answer() const
{
    // With no current item, the answer names row 0.
    const QModelIndex current = LVDrive->currentIndex();
    return {current.isValid() ? current.row() : 0, edtAlbumName->text()};
}
