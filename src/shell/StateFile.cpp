/*
 * Records one line per state file through LocalFiles and keeps the line in memory whenever the
 * write fails. Reads prefer that kept line. A later write that succeeds drops it, so the file is
 * read again from then on.
 */
#include "shell/StateFile.h"

#include "platform/LocalFiles.h"
#include "shell/StateFileLine.h"

StateFile::StateFile(LocalFiles &files, QString path)
    : m_files(files)
    , m_path(std::move(path))
{
}

QString StateFile::path() const
{
    return m_path;
}

bool StateFile::exists() const
{
    return m_kept || m_files.exists(m_path);
}

QString StateFile::read() const
{
    if (m_kept)
        return *m_kept;
    const std::optional<QByteArray> content = m_files.read(m_path);
    if (!content)
        return QString();
    return stateFileLine(*content);
}

std::optional<RuntimeError> StateFile::write(const QString &line)
{
    if (m_files.write(m_path, line.toLatin1() + "\r\n")) {
        m_kept.reset();
        return std::nullopt;
    }
    m_kept = line;
    if (m_failureReported)
        return std::nullopt;
    // Set before returning, so that every later failure in the run returns no error.
    m_failureReported = true;
    return fileNotWritten(m_path);
}
