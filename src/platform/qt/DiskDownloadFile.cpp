#include "platform/qt/DiskDownloadFile.h"

#include <QFileInfo>

bool DiskDownloadFile::create(const QString &path)
{
    m_file.close();
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool DiskDownloadFile::append(const QByteArray &bytes)
{
    return m_file.isOpen() && m_file.write(bytes) == bytes.size();
}

bool DiskDownloadFile::finish(qint64 expectedSize)
{
    if (!m_file.isOpen())
        return false;
    const bool flushed = m_file.flush();
    m_file.close();
    return flushed && m_file.error() == QFileDevice::NoError
        && QFileInfo(m_file.fileName()).size() == expectedSize;
}

void DiskDownloadFile::discard()
{
    m_file.close();
    if (!m_file.fileName().isEmpty())
        QFile::remove(m_file.fileName());
}

bool DiskDownloadFile::makeExecutable()
{
    return m_file.setPermissions(m_file.permissions() | QFileDevice::ExeOwner
                                 | QFileDevice::ReadOwner);
}
