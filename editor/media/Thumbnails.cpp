/*
 * Makes thumbnails for photos and videos. Photos are decoded by JpegCodec at a reduced DCT scale
 * or by Qt's readers; videos give their first frame through FFmpeg and swscale. `throughCache`
 * joins them to the desktop thumbnail cache: it returns the stored entry, or else makes, stores
 * and returns a picture, or else records a failure entry and returns the unplayable picture. Every
 * result passes through `stretched`, which brings it to ThumbnailSize in RGB32. Previews use
 * `decodePhotoCovering`, and `ProbeVideoAndThumbnail` also reads a file's duration.
 */
#include "media/Thumbnails.h"

#include "core/Logging.h"
#include "core/MappedFile.h"
#include "media/FfmpegInput.h"
#include "media/JpegCodec.h"
#include "media/StandardPictures.h"
#include "media/ThumbnailCache.h"

#include <functional>

#include <QFileInfo>
#include <QImageReader>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

QImage stretched(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // The aspect ratio is ignored: a 3:2 entry of 128x85 becomes 128x100, and views stretch it
    // back.
    return picture.scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Owns what decoding one frame needs.
struct FrameDecoder
{
    AVCodecContext *codec = nullptr;
    // Allocated on construction and checked by the caller. The destructor frees all three members,
    // including ones that are null.
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();

    ~FrameDecoder()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
    }
};

// The frame at most 128 pixels wide and high, its aspect kept: the size the
// thumbnail cache stores.
QImage frameToThumbnail(const AVFrame *frame)
{
    // For example, 1920x1080 becomes 128x72. `expandedTo` keeps the target at least 1x1.
    const QSize size
        = QSize(frame->width, frame->height)
              .scaled(ThumbnailCache::NormalSize, ThumbnailCache::NormalSize, Qt::KeepAspectRatio)
              .expandedTo(QSize(1, 1));
    // BGRA bytes match QImage's RGB32 layout on little-endian machines.
    SwsContext *sws = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format),
        size.width(), size.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws)
        return {};
    QImage image(size, QImage::Format_RGB32);
    uint8_t *planes[1] = {image.bits()};
    const int strides[1] = {int(image.bytesPerLine())};
    // Writes straight into the image's single plane, using its own stride.
    sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(sws);
    return image;
}

QImage firstFrame(AVFormatContext *ctx)
{
    const AVCodec *decoder = nullptr;
    const int index = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder)
        return {};
    FrameDecoder d;
    d.codec = avcodec_alloc_context3(decoder);
    if (!d.codec || !d.packet || !d.frame
        || avcodec_parameters_to_context(d.codec, ctx->streams[index]->codecpar) < 0
        || avcodec_open2(d.codec, decoder, nullptr) < 0)
        return {};
    // Set once the null packet has been sent. After that, EAGAIN can no longer be resolved, so the
    // next failed receive returns null.
    bool flushed = false;
    while (true) {
        const int got = avcodec_receive_frame(d.codec, d.frame);
        if (got == 0)
            return frameToThumbnail(d.frame);
        // Any error other than EAGAIN, or the end after draining, means no frame can be decoded.
        if (got != AVERROR(EAGAIN) || flushed)
            return {};
        if (av_read_frame(ctx, d.packet) < 0) {
            avcodec_send_packet(d.codec, nullptr);
            flushed = true;
            continue;
        }
        // Packets of the file's other streams are dropped.
        if (d.packet->stream_index == index)
            avcodec_send_packet(d.codec, d.packet);
        av_packet_unref(d.packet);
    }
}

// The file's thumbnail through the desktop's cache: the cached one (so
// reopening an album decodes nothing again), else the picture `make` gives,
// stored; a file that gives none is noted once and shows the unplayable
// picture. Always made from the cached size, so the first and the next
// opens show the very same picture.
QImage throughCache(const QString &path, const std::function<QImage()> &make)
{
    // A stored entry is already at the cache's normal size.
    if (const QImage cached = ThumbnailCache::lookup(path); !cached.isNull())
        return stretched(cached);
    // A fresh failure entry skips decoding altogether. Its tags hold the file's modification time,
    // so a file that has changed is tried again.
    if (!ThumbnailCache::knownToFail(path)) {
        if (const QImage picture = make(); !picture.isNull())
            return stretched(ThumbnailCache::store(path, picture));
        qCDebug(lcMedia) << "thumbnail: cannot decode" << path;
        ThumbnailCache::storeFailure(path);
    }
    return StandardPictures::unplayableVideo();
}

// JPEGs at the smallest DCT scale that covers the thumbnail, anything else
// (or a JPEG libjpeg refuses) through Qt's readers.
QImage decodePhoto(const QString &path)
{
    QImage picture;
    {
        // Scoped so the mapping is released before Qt's reader opens the file again.
        const MappedFile file(path);
        if (file.isValid() && JpegCodec::looksLikeJpeg(file.data(), file.size()))
            picture = JpegCodec::decode(file.data(), file.size(), ThumbnailSize);
    }
    if (!picture.isNull())
        return picture;
    QImageReader reader(path);
    const QSize size = reader.size();
    // For example, 4000x3000 is read at 133x100, which is the smallest size covering 128x100 with
    // its aspect kept.
    if (size.isValid())
        reader.setScaledSize(size.scaled(ThumbnailSize, Qt::KeepAspectRatioByExpanding));
    return JpegCodec::tooLarge(size) ? QImage() : reader.read();
}

} // namespace

QImage MakePhotoThumbnail(const QString &path)
{
    // A path that is missing or is not a regular file gives the unplayable picture without
    // touching the cache.
    if (!QFileInfo(path).isFile())
        return StandardPictures::unplayableVideo();
    return throughCache(path, [&path] { return decodePhoto(path); });
}

Thumbnail photoThumbnail(const QString &path)
{
    return Thumbnail::ofPhoto(path, MakePhotoThumbnail(path));
}

QImage decodePhotoCovering(const QString &path, QSize cover)
{
    {
        const MappedFile file(path);
        if (file.isValid() && JpegCodec::looksLikeJpeg(file.data(), file.size())) {
            const QImage picture = JpegCodec::decode(file.data(), file.size(), cover);
            if (!picture.isNull())
                return picture;
        }
    }
    QImageReader reader(path);
    const QSize size = reader.size();
    if (JpegCodec::tooLarge(size))
        return {};
    // `boundedTo` prevents enlarging: an 800x600 photo covering 1920x1080 would scale to
    // 1920x1440, and is read at 800x600 instead.
    if (size.isValid() && !cover.isEmpty())
        reader.setScaledSize(size.scaled(cover, Qt::KeepAspectRatioByExpanding).boundedTo(size));
    return reader.read();
}

QImage thumbnailFromJpegData(const QByteArray &jpeg)
{
    return stretched(JpegCodec::decode(
        reinterpret_cast<const uchar *>(jpeg.constData()), jpeg.size(), ThumbnailSize));
}

VideoProbeResult ProbeVideoAndThumbnail(const QString &path)
{
    if (path.contains(u".jpg", Qt::CaseInsensitive))
        return {0, MakePhotoThumbnail(path)};
    FfmpegInput input(path);
    if (!input.isOpen()) {
        qCDebug(lcMedia) << "video probe: FFmpeg cannot open" << path;
        return {0, StandardPictures::unplayableVideo()};
    }
    AVFormatContext *ctx = input.context();
    VideoProbeResult result;
    // The container's duration is in microseconds (AV_TIME_BASE), so 12,500,000 becomes 12,500 ms.
    if (ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0)
        result.milliseconds = ctx->duration / 1000;
    // The lambda runs inside this call, while `input` is still open, so the file is opened once
    // for both the duration and the frame.
    result.thumbnail = throughCache(path, [ctx] { return firstFrame(ctx); });
    return result;
}

QImage videoThumbnail(const QString &path)
{
    return throughCache(path, [&path] {
        FfmpegInput input(path);
        // The file is opened only when the cache has no usable entry.
        return input.isOpen() ? firstFrame(input.context()) : QImage();
    });
}
