#pragma once

#include <optional>

#include <QImage>
#include <QSize>
#include <QString>

// The one JPEG decoder of the editor and the photo hand-over plug-in:
// libjpeg-turbo with an error manager that returns instead of ending the
// process, and DCT-domain scaling to the smallest size that still covers a
// box. Built as its own small library so the plug-in links it without the
// rest of the media room.
namespace JpegDecode {

struct Header
{
    int width = 0;
    int height = 0;
    int components = 0;
};

struct Options
{
    // The picture is decoded at the smallest DCT scale whose size still
    // covers this box; the whole picture when it is empty.
    QSize cover;
    // Faster DCT and plain upsampling, for thumbnails and previews.
    bool fast = false;
    // Pictures declaring more pixels are refused before anything is
    // decoded: a progressive JPEG holds every coefficient of its full size
    // in memory whatever the scale, and a file of a few hundred bytes may
    // claim gigabytes.
    qint64 maxPixels = 100'000'000;
};

// Reads only the frame header: no pixel is decoded. On failure `why` (when
// given) holds libjpeg's reason.
std::optional<Header> readHeader(const uchar *data, qsizetype size, QString *why = nullptr);

// A null image on failure, with the reason in `why`; a truncated file
// decodes as far as its data goes.
QImage decode(const uchar *data, qsizetype size, const Options &options, QString *why = nullptr);

} // namespace JpegDecode
