/*
 * Checks that data starts with a JPEG's leading bytes before libjpeg sees it, then decodes with
 * the editor's pixel cap.
 */
#include "media/JpegCodec.h"

namespace JpegCodec {

bool looksLikeJpeg(const uchar *data, qsizetype size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::optional<Header> readHeader(const uchar *data, qsizetype size)
{
    if (!looksLikeJpeg(data, size))
        return std::nullopt;
    return JpegDecode::readHeader(data, size);
}

QImage decode(const uchar *data, qsizetype size, QSize cover)
{
    if (!looksLikeJpeg(data, size))
        return {};
    JpegDecode::Options options;
    options.cover = cover;
    // The fast path is taken only when a cover box asks for a reduced picture.
    options.fast = !cover.isEmpty();
    options.maxPixels = MaxPixels;
    return JpegDecode::decode(data, size, options);
}

} // namespace JpegCodec
