/*
 * Keeps one stamp in a file through LocalFiles: reading gives its first line, or empty text when
 * the file cannot be read, and writing replaces the whole content with the stamp as Latin-1
 * followed by CR LF.
 */
#include "sync/TimeStampFile.h"

#include "platform/LocalFiles.h"
#include "shell/StateFileLine.h"

TimeStampFile::TimeStampFile(LocalFiles &files, QString path)
    : m_files(files)
    , m_path(std::move(path))
{
}

QString TimeStampFile::path() const
{
    return m_path;
}

bool TimeStampFile::exists() const
{
    return m_files.exists(m_path);
}

QString TimeStampFile::read() const
{
    const std::optional<QByteArray> content = m_files.read(m_path);
    if (!content)
        return QString();
    return stateFileLine(*content);
}

bool TimeStampFile::write(const QString &stamp)
{
    return m_files.write(m_path, stamp.toLatin1() + "\r\n");
}
