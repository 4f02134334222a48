/*
 * Keeps decoded photo thumbnails as a least-recently-shown cache bounded in bytes. `m_held` maps
 * each key to its picture and to that key's node in `m_ages`, which runs from oldest to newest.
 * `find` moves a key to the newest end, `keep` adds a key there and then trims, and `m_bytes` is
 * always the sum of the held pictures' `sizeInBytes`. One mutex guards every member.
 */
#include "media/ThumbnailMemory.h"

ThumbnailMemory &ThumbnailMemory::instance()
{
    // Never destroyed: thumbnails may outlive the end of main in statics.
    static auto *memory = new ThumbnailMemory;
    return *memory;
}

void ThumbnailMemory::setLimit(qint64 bytes)
{
    const std::lock_guard lock(m_mutex);
    m_limit = bytes;
    // Lowering the limit drops pictures at once, not only at the next `keep`.
    dropOldest();
}

qint64 ThumbnailMemory::limit() const
{
    const std::lock_guard lock(m_mutex);
    return m_limit;
}

qint64 ThumbnailMemory::bytesHeld() const
{
    const std::lock_guard lock(m_mutex);
    return m_bytes;
}

QImage ThumbnailMemory::find(quint64 key)
{
    const std::lock_guard lock(m_mutex);
    const auto held = m_held.find(key);
    if (held == m_held.end())
        return {};
    // `splice` moves the node without invalidating the iterator stored in `Held`, so the key is
    // marked as newest in constant time.
    m_ages.splice(m_ages.end(), m_ages, held->second.age);
    return held->second.picture;
}

void ThumbnailMemory::keep(quint64 key, const QImage &picture)
{
    if (picture.isNull())
        return;
    const std::lock_guard lock(m_mutex);
    // Keeping a key that is already held first removes its old entry, so each key appears once in
    // `m_ages` and is counted once in `m_bytes`.
    if (const auto held = m_held.find(key); held != m_held.end()) {
        m_bytes -= held->second.picture.sizeInBytes();
        m_ages.erase(held->second.age);
        m_held.erase(held);
    }
    m_ages.push_back(key);
    // `std::prev(end)` is the node pushed just before.
    m_held.emplace(key, Held{picture, std::prev(m_ages.end())});
    m_bytes += picture.sizeInBytes();
    dropOldest();
}

void ThumbnailMemory::forget(quint64 key)
{
    const std::lock_guard lock(m_mutex);
    if (const auto held = m_held.find(key); held != m_held.end()) {
        m_bytes -= held->second.picture.sizeInBytes();
        m_ages.erase(held->second.age);
        m_held.erase(held);
    }
}

void ThumbnailMemory::dropOldest()
{
    // The newest stays whatever its size: it is about to be shown.
    while (m_bytes > m_limit && m_ages.size() > 1) {
        // Every key in `m_ages` is in `m_held`, so this lookup always finds the entry. For
        // example, with a limit of 100 and pictures of 60 and then 70 bytes, keeping the 70 drops
        // the 60. A single 150-byte picture stays alone, above the limit.
        const auto oldest = m_held.find(m_ages.front());
        m_bytes -= oldest->second.picture.sizeInBytes();
        m_held.erase(oldest);
        m_ages.pop_front();
    }
}
