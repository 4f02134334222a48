/*
 * Mixes the schedule's audio stretches block by block. Each mix() call opens the stretches that
 * start within the block and adds every playing stretch's overlap with the block into the output.
 * It then closes those that have ended and clips the sum.
 */
#include "render/SoundMixer.h"

#include "core/Logging.h"
#include "media/AudioReader.h"

#include <algorithm>

namespace {

qint64 sampleAt(qint64 ms)
{
    // Truncates to a whole sample frame at AudioReader::Rate.
    return ms * AudioReader::Rate / 1000;
}

} // namespace

SoundMixer::SoundMixer(QList<SlideshowSchedule::Stretch> stretches)
    : m_stretches(std::move(stretches))
{
    // Start order lets mix() open stretches by walking m_next forward, and the stable sort keeps
    // equal starts in schedule order.
    std::stable_sort(m_stretches.begin(), m_stretches.end(),
        [](const auto &a, const auto &b) { return a.startMs < b.startMs; });
}

SoundMixer::~SoundMixer() = default;

void SoundMixer::mix(float *out, int frames)
{
    constexpr int Channels = AudioReader::Channels;
    std::fill(out, out + size_t(frames) * Channels, 0.0f);
    const qint64 blockEnd = m_at + frames;
    while (m_next < m_stretches.size() && sampleAt(m_stretches[m_next].startMs) < blockEnd) {
        const auto &s = m_stretches[m_next++];
        auto reader = std::make_unique<AudioReader>(s.file, s.offsetMs);
        // A stretch whose file cannot be opened is skipped for good, not retried.
        if (reader->isOpen())
            m_playing.push_back({std::move(reader), sampleAt(s.startMs), sampleAt(s.endMs)});
        else
            qCWarning(lcRender) << "silent where it should sound: cannot read" << s.file;
    }
    for (Playing &p : m_playing) {
        const qint64 from = std::max(m_at, p.startSample);
        const qint64 to = std::min(blockEnd, p.endSample);
        if (to <= from)
            continue;
        m_buffer.resize(size_t(to - from) * Channels);
        const int read = p.reader->read(m_buffer.data(), int(to - from));
        // With m_at = 1000 and 512 frames, a stretch from sample 1200 writes 312 frames, starting
        // 200 frames into out.
        float *at = out + size_t(from - m_at) * Channels;
        for (size_t i = 0; i < size_t(read) * Channels; ++i)
            at[i] += m_buffer[i];
        // A file shorter than its stretch has ended early.
        if (read < to - from)
            p.endSample = 0;
    }
    // Stretches that end by the block's end, or ended early, are closed.
    std::erase_if(m_playing, [blockEnd](const Playing &p) { return p.endSample <= blockEnd; });
    // The sum is clipped to −1 to 1 only once every stretch has been added.
    for (size_t i = 0; i < size_t(frames) * Channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    m_at = blockEnd;
}
