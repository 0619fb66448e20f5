#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The program's local files. Writes replace a file whole and only once the new content is
// complete, so a failed write leaves the earlier file as it was.
class LocalFiles
{
public:
    virtual ~LocalFiles() = default;
    virtual bool exists(const QString &path) const = 0;
    virtual bool isFolder(const QString &path) const = 0;
    // Nothing when the file is missing or cannot be read.
    virtual std::optional<QByteArray> read(const QString &path) const = 0;
    virtual bool write(const QString &path, const QByteArray &content) = 0;
    virtual bool remove(const QString &path) = 0;
    // Creates the folder and any missing parents.
    virtual bool createFolder(const QString &path) = 0;
};
