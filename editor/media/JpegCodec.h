#pragma once

#include "media/JpegDecode.h"

#include <optional>

#include <QImage>
#include <QSize>

// The editor's JPEG reading: files that start as a JPEG does, decoded fast
// when only a small picture is needed.
namespace JpegCodec {

using Header = JpegDecode::Header;

inline constexpr qint64 MaxPixels = JpegDecode::Options().maxPixels;
inline bool tooLarge(QSize size)
{
    return qint64(size.width()) * qint64(size.height()) > MaxPixels;
}

bool looksLikeJpeg(const uchar *data, qsizetype size);

// Reads only the frame header: no pixel is decoded.
std::optional<Header> readHeader(const uchar *data, qsizetype size);

// Decodes at the smallest DCT scale whose picture still covers `cover`
// (the whole picture when `cover` is empty). A null image on failure; a
// truncated file decodes as far as its data goes.
QImage decode(const uchar *data, qsizetype size, QSize cover = {});

} // namespace JpegCodec
