/*
 * Places a picture in a box, shrunk if needed and centred.
 */
#include "media/PictureFit.h"

#include "core/Rounding.h"

namespace PictureFit {

QRect fit(QSize picture, QSize box)
{
    const int w = picture.width();
    const int h = picture.height();
    const int boxW = box.width();
    const int boxH = box.height();
    QSize size = picture;
    // A 400x200 picture in a 100x100 box: 100*400 >= 100*200, so the size is 100x50, placed at (0,
    // 25).
    if ((w > boxW || h > boxH) && w > 0 && h > 0) {
        // H / h >= W / w, compared without division.
        if (qint64(boxH) * w >= qint64(boxW) * h)
            size = QSize(boxW, Rounding::mulDiv(h, boxW, w));
        else
            size = QSize(Rounding::mulDiv(w, boxH, h), boxH);
    }
    return QRect(QPoint((boxW - size.width()) / 2, (boxH - size.height()) / 2), size);
}

} // namespace PictureFit
