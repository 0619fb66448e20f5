/*
 * Declares the disk-backed file operations. The using-declaration keeps the base class's other
 * read overloads callable, which the override of read would otherwise hide.
 */
#pragma once

#include "platform/LocalFiles.h"

class DiskFiles : public LocalFiles
{
public:
    using LocalFiles::read;

    bool exists(const QString &path) const override;
    bool isFolder(const QString &path) const override;
    std::optional<QByteArray> read(const QString &path, qint64 limit) const override;
    bool write(const QString &path, const QByteArray &content) override;
    bool writePrivate(const QString &path, const QByteArray &content) override;
    QStringList fileNames(const QString &folder) const override;
    bool remove(const QString &path) override;
    bool replace(const QString &source, const QString &target) override;
    bool createFolder(const QString &path) override;
};
