/*
 * Keeps files as a path-to-content map and folders as a separate set of paths, and records written
 * paths, private writes and the read count so tests can check how files were used. A folder exists
 * only once created; `fileNames` finds a folder's files from the text of their paths alone.
 */
#pragma once

#include "platform/LocalFiles.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QStringList>

// Files and folders in memory; `failWrites` names paths whose writes fail, `failFolders` folders
// that cannot be created.
class MemoryFiles : public LocalFiles
{
public:
    using LocalFiles::read;

    bool exists(const QString &path) const override
    {
        return files.contains(path) || folders.contains(path);
    }
    bool isFolder(const QString &path) const override { return folders.contains(path); }
    std::optional<QByteArray> read(const QString &path, qint64 limit) const override
    {
        ++reads;
        // A file larger than `limit` bytes reads as missing, just like an absent path; `reads`
        // goes up either way.
        if (!files.contains(path) || files.value(path).size() > limit)
            return std::nullopt;
        return files.value(path);
    }
    bool write(const QString &path, const QByteArray &content) override
    {
        // The path is recorded before the failure check, so `writes` also lists writes that
        // failed.
        writes << path;
        if (failWrites.contains(path))
            return false;
        files.insert(path, content);
        return true;
    }
    bool writePrivate(const QString &path, const QByteArray &content) override
    {
        // The path is marked private even when the write then fails.
        privateFiles.insert(path);
        return write(path, content);
    }
    QStringList fileNames(const QString &folder) const override
    {
        QStringList names;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // Everything before the last slash must equal `folder`: "/a/b/c.txt" counts as "c.txt"
            // in "/a/b", but not in "/a" nor in "/a/b/".
            if (it.key().section(QLatin1Char('/'), 0, -2) == folder)
                names << it.key().section(QLatin1Char('/'), -1);
        }
        return names;
    }
    // Only files are removed; true only when a file was there.
    bool remove(const QString &path) override { return files.remove(path) > 0; }
    bool replace(const QString &source, const QString &target) override
    {
        // A source that is missing, or a target listed in `failWrites`, leaves both paths as they
        // were; otherwise the target is overwritten.
        if (!files.contains(source) || failWrites.contains(target))
            return false;
        files.insert(target, files.take(source));
        return true;
    }
    bool createFolder(const QString &path) override
    {
        // Only the clash with files uses the cleaned path: createFolder("/a/b/") fails when a file
        // "/a/b" exists, yet `folders` and `failFolders` use the path exactly as given.
        if (files.contains(QDir::cleanPath(path)) || failFolders.contains(path))
            return false;
        folders.insert(path);
        return true;
    }

    QMap<QString, QByteArray> files;
    QSet<QString> folders;
    QSet<QString> failWrites;
    QSet<QString> failFolders;
    QSet<QString> privateFiles;
    QStringList writes;
    mutable int reads = 0;
};
