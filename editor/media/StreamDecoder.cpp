/*
 * Opens one media file, picks its best stream of the asked kind that has a decoder, and gives out
 * its decoded frames one at a time. The constructor sets up the codec context and one reusable
 * packet. `isOpen` depends only on `m_codec`, so any failure while opening leaves the decoder
 * closed, and then `next` returns false at once. `next` switches between asking the codec for a
 * frame and feeding it packets of its own stream. `timeOf` and `seek` convert between the stream's
 * time base and milliseconds counted from the stream's start.
 */
#include "media/StreamDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

StreamDecoder::StreamDecoder(const QString &path, Kind kind)
    : m_input(path)
{
    if (!m_input.isOpen())
        return;
    const AVCodec *decoder = nullptr;
    m_stream = av_find_best_stream(m_input.context(),
        kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (m_stream < 0 || !decoder)
        return;
    AVCodecContext *codec = avcodec_alloc_context3(decoder);
    if (!codec || avcodec_parameters_to_context(codec, stream()->codecpar) < 0
        || avcodec_open2(codec, decoder, nullptr) < 0) {
        // avcodec_free_context takes a null context and leaves the pointer null, so `m_codec`
        // stays null and the decoder reports itself closed.
        avcodec_free_context(&codec);
        return;
    }
    m_codec = codec;
    m_packet = av_packet_alloc();
}

StreamDecoder::~StreamDecoder()
{
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
}

AVStream *StreamDecoder::stream() const
{
    return m_input.context()->streams[m_stream];
}

bool StreamDecoder::next(AVFrame *frame)
{
    // Once the end has been reached, `m_ended` stays true and every later call returns false
    // without touching the codec.
    while (isOpen() && !m_ended) {
        const int received = avcodec_receive_frame(m_codec, frame);
        if (received == 0)
            return true;
        if (received == AVERROR_EOF) {
            m_ended = true;
            break;
        }
        // The decoder wants more: the next packet of the stream, or the end.
        for (;;) {
            // At the end of the file, a null packet puts the codec into draining mode, so the
            // frames it still holds come out before it reports AVERROR_EOF.
            if (av_read_frame(m_input.context(), m_packet) < 0) {
                avcodec_send_packet(m_codec, nullptr);
                break;
            }
            // Packets of the file's other streams are read and dropped.
            const bool ours = m_packet->stream_index == m_stream;
            const int sent = ours ? avcodec_send_packet(m_codec, m_packet) : 0;
            av_packet_unref(m_packet);
            if (ours && sent != AVERROR(EAGAIN))
                break;
        }
    }
    return false;
}

qint64 StreamDecoder::timeOf(const AVFrame *frame, qint64 fallback) const
{
    const int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        return fallback;
    const int64_t start = stream()->start_time == AV_NOPTS_VALUE ? 0 : stream()->start_time;
    // For example, a time base of 1/90000, a start of 0 and a pts of 180000 give 2000 ms.
    return av_rescale_q(pts - start, stream()->time_base, {1, 1000});
}

void StreamDecoder::seek(qint64 ms)
{
    // Zero or a negative time leaves the position as it is.
    if (!isOpen() || ms <= 0)
        return;
    const int64_t start = stream()->start_time == AV_NOPTS_VALUE ? 0 : stream()->start_time;
    // This is the inverse of `timeOf`: 2000 ms at 1/90000 with a start of 0 seeks to 180000.
    const int64_t at = start + av_rescale_q(ms, {1, 1000}, stream()->time_base);
    // The codec is flushed only after a successful seek, so frames buffered from before the jump
    // are not returned.
    if (av_seek_frame(m_input.context(), m_stream, at, AVSEEK_FLAG_BACKWARD) >= 0)
        avcodec_flush_buffers(m_codec);
}
