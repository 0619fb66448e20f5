#pragma once

#include "platform/SizeLimits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The program's local files. Writes replace a file whole and only once the new content is
// complete, so a failed write leaves the earlier file as it was.
class LocalFiles
{
public:
    virtual ~LocalFiles() = default;
    virtual bool exists(const QString &path) const = 0;
    virtual bool isFolder(const QString &path) const = 0;
    // The whole content of a regular file of at most `limit` bytes. Nothing when the file is
    // missing or cannot be read, when it holds more, or when something else stands at `path` (a
    // folder, a pipe, a device, or a link to one); such a thing is never waited on.
    virtual std::optional<QByteArray> read(const QString &path, qint64 limit) const = 0;
    // The same within the catalogue's limit, the largest file the program reads.
    std::optional<QByteArray> read(const QString &path) const
    {
        return read(path, catalogueSizeLimit);
    }
    virtual bool write(const QString &path, const QByteArray &content) = 0;
    // The same for a secret, such as a key: only the user may read or change the file.
    virtual bool writePrivate(const QString &path, const QByteArray &content) = 0;
    virtual bool remove(const QString &path) = 0;
    // Moves the file at `source` over `target` in the same folder in one step: `target` holds
    // the earlier file or the new one whole, never a mix, and `source` is gone.
    virtual bool replace(const QString &source, const QString &target) = 0;
    // The names of the files in the folder that are neither hidden nor folders, in the order the
    // file system gives them; none when the folder is missing.
    virtual QStringList fileNames(const QString &folder) const = 0;
    // Creates the folder and any missing parents.
    virtual bool createFolder(const QString &path) = 0;
};
