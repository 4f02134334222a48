/*
 * Lists the files of one player folder that match the request's patterns and lets the user open or
 * delete some of them. The request's mode decides the layout. Open mode allows one selected row,
 * with Open and double click; the other modes allow several rows. Delete mode adds two include
 * check boxes and a Delete button. Each row keeps the file's absolute path in its first column,
 * which selectedPaths collects in list order for take and deleteChosen.
 */
#include "ui/TFrmDelDevImg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The desktop's name for the file's type; "PPL File" for a type it does not
// know.
QString typeOf(const QMimeDatabase &types, const QFileInfo &file)
{
    const QMimeType type = types.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    // isDefault marks the generic type given for an unknown extension; the upper-cased suffix is
    // used instead.
    return type.isDefault() ? file.suffix().toUpper() + u" File"_s : type.comment();
}

} // namespace

TFrmDelDevImg::TFrmDelDevImg(const PlayerFilesRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_request(request)
    , DelFileList(new QTreeWidget(this))
{
    using Mode = PlayerFilesRequest::Mode;
    setWindowTitle(request.caption);
    DelFileList->setHeaderLabels({u"Name"_s, u"Size"_s, u"Type"_s, u"Date"_s, u"Note"_s});
    DelFileList->setRootIsDecorated(false);
    DelFileList->setSelectionBehavior(QAbstractItemView::SelectRows);
    DelFileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only open mode limits the choice to one row.
    DelFileList->setSelectionMode(request.mode == Mode::Open
            ? QAbstractItemView::SingleSelection
            : QAbstractItemView::ExtendedSelection);
    DelFileList->setColumnWidth(0, 220);

    auto *column = new QVBoxLayout(this);
    column->addWidget(DelFileList);
    auto *buttons = new QDialogButtonBox(this);
    if (request.mode == Mode::Delete) {
        m_images = new QCheckBox(u"Delete include image files"_s, this);
        m_audio = new QCheckBox(u"Delete include audio files"_s, this);
        // Both kinds of included files are deleted unless the user clears a box.
        m_images->setChecked(true);
        m_audio->setChecked(true);
        auto *boxes = new QHBoxLayout;
        boxes->addWidget(m_images);
        boxes->addWidget(m_audio);
        boxes->addStretch();
        column->addLayout(boxes);
        connect(buttons->addButton(u"&Delete"_s, QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this, &TFrmDelDevImg::deleteChosen);
    } else {
        // Open and double click share take, which closes the dialog only when something is
        // selected.
        connect(buttons->addButton(u"&Open"_s, QDialogButtonBox::AcceptRole), &QPushButton::clicked,
            this, &TFrmDelDevImg::take);
    }
    connect(buttons->addButton(u"Close"_s, QDialogButtonBox::RejectRole), &QPushButton::clicked,
        this, &QDialog::reject);
    column->addWidget(buttons);
    if (request.mode == Mode::Open)
        connect(DelFileList, &QTreeWidget::itemDoubleClicked, this, &TFrmDelDevImg::take);
    listFolder();
    resize(640, 380);
}

void TFrmDelDevImg::listFolder()
{
    DelFileList->clear();
    QDir folder(m_request.folder);
    folder.setNameFilters(m_request.masks);
    // Only files are listed, hidden and system ones included, sorted by name without regard to
    // case.
    folder.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    folder.setSorting(QDir::Name | QDir::IgnoreCase);
    const QMimeDatabase types;
    const QLocale locale;
    // FAT keeps names in any case: the patterns ignore it.
    for (const QFileInfo &file : folder.entryInfoList()) {
        auto *item = new QTreeWidgetItem(DelFileList,
            {file.fileName(), locale.formattedDataSize(file.size()), typeOf(types, file),
                locale.toString(file.lastModified(), QLocale::ShortFormat), QString()});
        // The full path is stored in the row, so selectedPaths needs no folder joining.
        item->setData(0, Qt::UserRole, file.absoluteFilePath());
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // A single file is chosen for the user.
    if (DelFileList->topLevelItemCount() == 1) {
        DelFileList->setCurrentItem(DelFileList->topLevelItem(0));
        DelFileList->topLevelItem(0)->setSelected(true);
    }
}

QStringList TFrmDelDevImg::chosen() const
{
    return m_chosen;
}

QStringList TFrmDelDevImg::selectedPaths() const
{
    QStringList paths;
    // Rows are walked in list order rather than selection order, so paths come out top to bottom.
    for (int i = 0; i < DelFileList->topLevelItemCount(); ++i) {
        if (DelFileList->topLevelItem(i)->isSelected())
            paths.append(DelFileList->topLevelItem(i)->data(0, Qt::UserRole).toString());
    }
    return paths;
}

void TFrmDelDevImg::take()
{
    m_chosen = selectedPaths();
    // With nothing selected, the dialog stays open and chosen() stays empty.
    if (!m_chosen.isEmpty())
        accept();
}

void TFrmDelDevImg::deleteChosen()
{
    const QStringList paths = selectedPaths();
    if (paths.isEmpty())
        return;
    // The check boxes exist only in delete mode, the one mode whose button and key reach here.
    m_request.deleteFiles(paths, m_images->isChecked(), m_audio->isChecked());
    // The folder is listed again to show what remains; if a single file is left, it is selected
    // for the user.
    listFolder();
}

void TFrmDelDevImg::keyPressEvent(QKeyEvent *event)
{
    // Delete acts only in delete mode. Other keys, and Delete in other modes, get the dialog's
    // usual handling, such as Escape closing it.
    if (event->key() == Qt::Key_Delete && m_request.mode == PlayerFilesRequest::Mode::Delete) {
        deleteChosen();
        return;
    }
    QDialog::keyPressEvent(event);
}
