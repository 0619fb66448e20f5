#include "platform/qt/DiskDownloadFile.h"

#include <QFileInfo>

namespace {

// Small enough to be still in the processor's cache when it is written, large enough to spare
// most of the file system's cost per write.
constexpr qsizetype blockSize = 256 * 1024;

} // namespace

bool DiskDownloadFile::create(const QString &path)
{
    m_file.close();
    m_pending.clear();
    m_pending.reserve(blockSize);
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

// Pieces are gathered into blocks; a piece of a block or more, with nothing held back, goes
// straight to the file.
bool DiskDownloadFile::append(const QByteArray &bytes)
{
    if (!m_file.isOpen())
        return false;
    if (m_pending.size() + bytes.size() > blockSize && !writePending())
        return false;
    if (bytes.size() >= blockSize)
        return m_file.write(bytes) == bytes.size();
    m_pending.append(bytes);
    return true;
}

bool DiskDownloadFile::writePending()
{
    if (m_pending.isEmpty())
        return true;
    const bool written = m_file.write(m_pending) == m_pending.size();
    m_pending.resize(0);
    return written;
}

bool DiskDownloadFile::finish(qint64 expectedSize)
{
    if (!m_file.isOpen())
        return false;
    const bool written = writePending();
    m_file.close();
    return written && m_file.error() == QFileDevice::NoError
        && QFileInfo(m_file.fileName()).size() == expectedSize;
}

void DiskDownloadFile::discard()
{
    m_file.close();
    m_pending.clear();
    if (!m_file.fileName().isEmpty())
        QFile::remove(m_file.fileName());
}

bool DiskDownloadFile::makeExecutable()
{
    return m_file.setPermissions(m_file.permissions() | QFileDevice::ExeOwner
                                 | QFileDevice::ReadOwner);
}
