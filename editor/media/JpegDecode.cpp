/*
 * Runs libjpeg on a memory buffer, turning its error exits into return values. decodeInto does all
 * the work, with setjmp guarding every libjpeg call; readHeader passes no image so only the header
 * is read, while decode reads the header, checks it against the pixel cap, picks a scale, and then
 * reads rows into a QImage. The failure kind chosen in decodeInto decides which reason the public
 * functions put into why.
 */
#include "media/JpegDecode.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg's default error_exit calls exit(); this one keeps the reason and
// jumps back instead.
struct ErrorManager
{
    // First member, so the jpeg_error_mgr pointer libjpeg holds can be cast back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Formats the message before jumping, because after the jump only the text kept in ErrorManager
// survives.
[[noreturn]] void jumpOnError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// libjpeg reports warnings, such as corrupt or truncated data, through output_message; these are
// dropped instead of printed.
void ignoreMessage(j_common_ptr) { }

// Tries the scales from smallest to largest, with sizes rounded up; for 4000x3000 and a 800x600
// box, 1/8 gives 500x375, too small, and 1/4 gives 1000x750, so the result is 4.
unsigned coveringDenominator(const jpeg_decompress_struct &info, QSize cover)
{
    if (cover.isEmpty())
        return 1;
    for (unsigned denom : {8u, 4u, 2u}) {
        const auto w = (info.image_width + denom - 1) / denom;
        const auto h = (info.image_height + denom - 1) / denom;
        if (w >= JDIMENSION(cover.width()) && h >= JDIMENSION(cover.height()))
            return denom;
    }
    return 1;
}

enum class Failure { None, Library, TooLarge, NoMemory };

// Only trivially destructible locals live in the frame that setjmp guards:
// the jump skips no destructor, and the image lives in the caller's frame.
// With no image, reads the header alone.
Failure decodeInto(QImage *image, const uchar *data, qsizetype size,
    const JpegDecode::Options &options, JpegDecode::Header *header, char *message)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.output_message = ignoreMessage;
    // Returns zero when first called; a libjpeg error lands here again with nonzero, after which
    // the partly set-up decompressor is destroyed.
    if (setjmp(errors.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        jpeg_destroy_decompress(&info);
        return Failure::Library;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    // TRUE makes a stream holding only tables and no image an error.
    jpeg_read_header(&info, TRUE);
    header->width = int(info.image_width);
    header->height = int(info.image_height);
    header->components = info.num_components;
    if (!image) {
        jpeg_destroy_decompress(&info);
        return Failure::None;
    }
    // Checked on the declared size before jpeg_start_decompress, which is where libjpeg allocates
    // its buffers.
    if (qint64(info.image_width) * qint64(info.image_height) > options.maxPixels) {
        jpeg_destroy_decompress(&info);
        return Failure::TooLarge;
    }
    info.scale_num = 1;
    info.scale_denom = coveringDenominator(info, options.cover);
    // Rows are written straight into QImage scan lines, so the output byte order must be QImage's.
    info.out_color_space = JCS_EXT_BGRX; // QImage::Format_RGB32 byte order
    if (options.fast) {
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
    }
    jpeg_start_decompress(&info);
    *image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image->isNull()) {
        jpeg_destroy_decompress(&info);
        return Failure::NoMemory;
    }
    // A call that yields no row stops the loop; rows already written stay in the image.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            break;
    }
    // Aborting rather than finishing avoids an error over data left unread after the loop stops
    // early.
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Failure::None;
}

} // namespace

namespace JpegDecode {

std::optional<Header> readHeader(const uchar *data, qsizetype size, QString *why)
{
    Header header;
    char message[JMSG_LENGTH_MAX] = {};
    // Default Options are enough here, since with no image neither the cap nor the scale is used.
    if (decodeInto(nullptr, data, size, {}, &header, message) != Failure::None) {
        if (why)
            *why = QString::fromLocal8Bit(message);
        return std::nullopt;
    }
    return header;
}

QImage decode(const uchar *data, qsizetype size, const Options &options, QString *why)
{
    QImage image;
    Header header;
    char message[JMSG_LENGTH_MAX] = {};
    // The header argument is filled but not used by decode.
    const Failure failure = decodeInto(&image, data, size, options, &header, message);
    if (failure == Failure::None)
        return image;
    if (why) {
        if (failure == Failure::TooLarge)
            *why = QStringLiteral("the picture is larger than %1 pixels").arg(options.maxPixels);
        else if (failure == Failure::NoMemory)
            *why = QStringLiteral("not enough memory for the picture");
        else
            *why = QString::fromLocal8Bit(message);
    }
    return {};
}

} // namespace JpegDecode
