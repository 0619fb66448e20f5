#include "platform/qt/DiskFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool DiskFiles::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

bool DiskFiles::isFolder(const QString &path) const
{
    return QFileInfo(path).isDir();
}

std::optional<QByteArray> DiskFiles::read(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool DiskFiles::write(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

bool DiskFiles::remove(const QString &path)
{
    return QFile::remove(path);
}

bool DiskFiles::createFolder(const QString &path)
{
    return QDir().mkpath(path);
}
