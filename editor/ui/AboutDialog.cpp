/*
 * Builds the about box: the application icon at 96 pixels on the left, and beside it a bold title
 * with the version above selectable details text, with a Close button below. details() puts
 * together the description, the licence and one indented line per library.
 */
#include "ui/AboutDialog.h"

#include "media/LibraryVersions.h"
#include "ui/ApplicationIdentity.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(u"About Quillan"_s);
    auto *picture = new QLabel(this);
    picture->setPixmap(ApplicationIdentity::icon().pixmap(96, 96));
    picture->setAlignment(Qt::AlignTop);

    auto *title = new QLabel(u"Quillan "_s + quillanVersion(), this);
    QFont big = title->font();
    // One and a half times the label's default font size, made bold.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto *text = new QLabel(details(), this);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(text);
    auto *row = new QHBoxLayout;
    row->addWidget(picture);
    row->addLayout(column, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected, which closes the dialog through reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

QString AboutDialog::details()
{
    QString text = u"Album editor for portable media players.\n"
                   "Licensed under the GNU General Public License, version 3 or later.\n\n"
                   "Libraries:\n"_s;
    for (const LibraryVersion &library : libraryVersions()) {
        text += u"  "_s + library.name + u' ' + library.version
            + (library.atRunTime ? QString() : u" (built with)"_s) + u'\n';
    }
    // Drops the newline after the last library line.
    return text.trimmed();
}
