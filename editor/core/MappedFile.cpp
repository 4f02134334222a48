/*
 * Maps a file read-only; missing, empty or unmappable files stay invalid with size 0.
 */
#include "core/MappedFile.h"

MappedFile::MappedFile(const QString &path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly) || m_file.size() <= 0)
        return;
    m_data = m_file.map(0, m_file.size());
    if (m_data)
        m_size = m_file.size();
}
