#pragma once

#include <QRect>
#include <QSize>

namespace PictureFit {

// A picture never grows; one larger than the box shrinks to fit it keeping
// its aspect ratio, with the products rounded as MulDiv rounds them, and
// sits centred (halves toward zero).
QRect fit(QSize picture, QSize box);

} // namespace PictureFit
