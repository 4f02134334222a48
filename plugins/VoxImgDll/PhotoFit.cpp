/*
 * Copies a JPEG photo to a player, shrunk to fit the player's screen and turned upright according
 * to its EXIF orientation. fitPhoto reads the whole file, takes the orientation and header, and
 * works out the size as displayed. When no scaling or turning is needed, the original bytes are
 * written unchanged. Otherwise the photo is decoded near the target size, scaled, turned,
 * re-encoded at quality 90, and written. Failures come back as a reason string; an empty string
 * means success.
 */
#include "PhotoFit.h"

#include "media/JpegDecode.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTransform>

#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <libexif/exif-data.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 MaxPixels = 200'000'000;
constexpr int Quality = 90;

// libjpeg's default error_exit calls exit(); this one jumps back instead.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// The cast works because err points at errors.base, the first member of ErrorManager. The jump
// returns to the setjmp in encode.
[[noreturn]] void jumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Warnings are discarded; only fatal errors, through jumpOnError, end the work.
void ignoreMessage(j_common_ptr) { }

int orientationOf(const QByteArray &data)
{
    std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(
        exif_data_new_from_data(
            reinterpret_cast<const unsigned char *>(data.constData()), unsigned(data.size())),
        &exif_data_unref);
    // 1 means "no change", which is also used when there is no EXIF data.
    if (!exif)
        return 1;
    ExifEntry *entry = exif_data_get_entry(exif.get(), EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1)
        return 1;
    const int value = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
    // Values outside 1..8 are treated as 1.
    return value >= 1 && value <= 8 ? value : 1;
}

// Cases 5 and 7 combine a quarter turn with a mirror. Every case from 5 to 8 involves a quarter
// turn.
QImage upright(const QImage &image, int orientation)
{
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.transformed(QTransform().rotate(180));
    case 4:
        return image.mirrored(false, true);
    case 5:
        return image.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return image.transformed(QTransform().rotate(90));
    case 7:
        return image.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8:
        return image.transformed(QTransform().rotate(270));
    default:
        return image;
    }
}

bool swapsSides(int orientation)
{
    // Orientations 5 to 8 include a quarter turn, so width and height trade places.
    return orientation >= 5;
}

// Photos above this many pixels are refused rather than decoded.
JpegDecode::Options fitting(QSize cover)
{
    JpegDecode::Options options;
    options.cover = cover;
    options.maxPixels = MaxPixels;
    return options;
}

bool encode(const QImage &image, QByteArray *out)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.output_message = ignoreMessage;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // setjmp returns nonzero when jumpOnError fires during any later libjpeg call. The handler
    // then frees whatever output buffer libjpeg had allocated.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    // Each scan line is read as 4 bytes per pixel in BGRX order, so the image's pixel layout must
    // match that.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The const_cast is needed because libjpeg's row type is not const.
        JSAMPROW row = const_cast<uchar *>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    *out = QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return true;
}

QString written(const QString &target, const QByteArray &bytes)
{
    // Every step is checked before the rename: a short write, a failed
    // flush or an error left on the file cancels it, and the old target
    // (if any) stays as it was. A QSaveFile writes where a link points; a
    // link on the player is anyone's, so it goes and the photo takes its
    // place.
    if (QFileInfo(target).isSymLink() && !QFile::remove(target))
        return QStringLiteral("a link in its place cannot be removed");
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()
        || file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

namespace PhotoFit {

QSize fitted(QSize size, QSize screen)
{
    if (size.isEmpty() || screen.isEmpty())
        return size;
    // The scale is capped at 1.0, so photos are never enlarged. For example, 4000x3000 on a
    // 320x240 screen gives min(0.08, 0.08, 1) = 0.08, so 320x240. A 1000x200 photo gives min(0.32,
    // 1.2, 1) = 0.32, so 320x64. The max with 1 keeps each side at least 1 px.
    const double scale = std::min(
        {double(screen.width()) / size.width(), double(screen.height()) / size.height(), 1.0});
    return QSize(std::max(1, int(std::lround(size.width() * scale))),
        std::max(1, int(std::lround(size.height() * scale))));
}

QString fitPhoto(const QString &source, const QString &target, QSize screen)
{
    QFile in(source);
    if (!QFileInfo(source).isFile())
        return u"it is not a file"_s;
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    const QByteArray data = in.readAll();
    const int orientation = orientationOf(data);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    QString why;
    const auto header = JpegDecode::readHeader(bytes, data.size(), &why);
    if (!header)
        return why;
    const QSize stored(header->width, header->height);
    // For example, orientation 6 with a stored size of 4000x3000 shows as 3000x4000. That fits
    // 320x240 at min(0.107, 0.06, 1) = 0.06, giving 180x240, so the image is decoded at 240x180.
    const QSize shown = swapsSides(orientation) ? stored.transposed() : stored;
    const QSize size = fitted(shown, screen);
    // Only a photo that needs neither shrinking nor turning keeps its original bytes, including
    // its EXIF data.
    if (size == shown && orientation == 1)
        return written(target, data);
    const QSize decoded = swapsSides(orientation) ? size.transposed() : size;
    QImage image = JpegDecode::decode(bytes, data.size(), fitting(decoded), &why);
    if (image.isNull())
        return why;
    image = upright(
        image.scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), orientation);
    QByteArray out;
    if (!encode(image, &out))
        return u"the picture could not be encoded"_s;
    return written(target, out);
}

} // namespace PhotoFit
