/*
 * Prepares a folder the program can keep its files in: one call checks that a path is a folder
 * this process may write to, the other creates the folder and copies the program folder's "local"
 * and "sound" trees into it, each only where the target lacks it.
 */
#include "platform/qt/ApplicationFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace ApplicationFolder {

namespace {

const char *const seededFolders[] = {"local", "sound"};

bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // Each file keeps its place below `from`, so from/a/b.wav lands at to/a/b.wav.
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

bool isWritable(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

bool seed(const QString &folder, const QString &programFolder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const char *name : seededFolders) {
        const QString target = folder + QLatin1Char('/') + QLatin1String(name);
        const QString source = programFolder + QLatin1Char('/') + QLatin1String(name);
        // An existing target, file or folder, is left as it is, and a missing source is skipped,
        // not a failure.
        if (!QFileInfo::exists(target) && QFileInfo(source).isDir() && !copyTree(source, target))
            return false;
    }
    return true;
}

} // namespace ApplicationFolder
