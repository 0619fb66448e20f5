#include "platform/qt/FileReplacement.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Where the new content goes: `path`, or the regular file a link at `path` leads to; empty when
// something else stands there.
QString writableTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return info.isFile() ? QFileInfo(info.symLinkTarget()).absoluteFilePath() : QString();
    if (info.exists() && !info.isFile())
        return QString();
    return info.absoluteFilePath();
}

} // namespace

FileReplacement::FileReplacement(const QString &path)
    : m_target(writableTarget(path))
{
}

bool FileReplacement::open()
{
    if (m_target.isEmpty())
        return false;
    m_file.setFileTemplate(m_target + QStringLiteral(".XXXXXX"));
    return m_file.open();
}

void FileReplacement::setPrivate()
{
    m_private = true;
}

bool FileReplacement::commit()
{
    if (!m_file.isOpen() || !m_file.flush() || m_file.error() != QFileDevice::NoError)
        return false;
    const QFileInfo earlier(m_target);
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!m_private)
        permissions = earlier.exists()
            ? earlier.permissions()
            : permissions | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // The earlier file may be read-only for its owner: the new one stays writable by the user.
    if (!m_file.setPermissions(permissions | QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
#ifdef Q_OS_UNIX
    if (::fsync(m_file.handle()) != 0)
        return false;
#endif
    m_file.close();
    std::error_code error;
    std::filesystem::rename(QFile(m_file.fileName()).filesystemFileName(),
                            QFile(m_target).filesystemFileName(), error);
    if (error)
        return false;
    m_file.setAutoRemove(false);
    return true;
}
