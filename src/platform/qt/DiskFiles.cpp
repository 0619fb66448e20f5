#include "platform/qt/DiskFiles.h"

#include "platform/qt/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Opens `path` for reading only when a regular file stands there: a pipe would block the open or
// the read, and a device may never end. On Unix the open itself does not wait either, so a pipe
// put in the file's place after the check is refused too.
bool openRegularFile(QFile &file, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
#ifdef Q_OS_UNIX
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
#else
    if (!file.open(QIODevice::ReadOnly))
        return false;
#endif
    return !file.isSequential();
}

} // namespace

bool DiskFiles::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

bool DiskFiles::isFolder(const QString &path) const
{
    return QFileInfo(path).isDir();
}

std::optional<QByteArray> DiskFiles::read(const QString &path, qint64 limit) const
{
    QFile file;
    if (!openRegularFile(file, path) || file.size() > limit)
        return std::nullopt;
    QByteArray content = file.readAll();
    // The file may have grown since its size was read.
    if (content.size() > limit || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

bool DiskFiles::write(const QString &path, const QByteArray &content)
{
    FileReplacement file(path);
    return file.open() && file.device().write(content) == content.size() && file.commit();
}

bool DiskFiles::writePrivate(const QString &path, const QByteArray &content)
{
    FileReplacement file(path);
    file.setPrivate();
    return file.open() && file.device().write(content) == content.size() && file.commit();
}

QStringList DiskFiles::fileNames(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files, QDir::Unsorted);
}

bool DiskFiles::remove(const QString &path)
{
    return QFile::remove(path);
}

// The system's rename replaces an existing target in one step, which QFile::rename refuses to do.
bool DiskFiles::replace(const QString &source, const QString &target)
{
    std::error_code error;
    std::filesystem::rename(QFile(source).filesystemFileName(),
                            QFile(target).filesystemFileName(), error);
    return !error;
}

bool DiskFiles::createFolder(const QString &path)
{
    return QDir().mkpath(path);
}
