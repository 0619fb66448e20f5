#include "platform/qt/DiskFiles.h"

#include "platform/SizeLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

TEST(DiskFiles, WritesWholeFilesAndReportsWhatIsMissing)
{
    QTemporaryDir folder;
    DiskFiles files;
    const QString path = folder.filePath(QStringLiteral("a/b/Time.dmf"));

    EXPECT_FALSE(files.read(path).has_value());
    EXPECT_FALSE(files.write(path, "no folder yet"));
    ASSERT_TRUE(files.createFolder(folder.filePath(QStringLiteral("a/b"))));
    EXPECT_TRUE(files.isFolder(folder.filePath(QStringLiteral("a/b"))));

    ASSERT_TRUE(files.write(path, QByteArray("first line\r\n")));
    ASSERT_TRUE(files.write(path, QByteArray("second\r\n")));
    EXPECT_EQ(files.read(path), QByteArray("second\r\n"));
    EXPECT_TRUE(files.exists(path));
    EXPECT_FALSE(files.isFolder(path));
    EXPECT_TRUE(files.remove(path));
    EXPECT_FALSE(files.exists(path));
}

TEST(DiskFiles, ReplacesATargetWithAnotherFileWhole)
{
    QTemporaryDir folder;
    DiskFiles files;
    const QString target = folder.filePath(QStringLiteral("TreeViewArchive.txt"));
    const QString arrived = folder.filePath(QStringLiteral("TreeViewArchive.txt.new"));
    ASSERT_TRUE(files.write(target, "earlier copy, longer than the new one"));
    ASSERT_TRUE(files.write(arrived, "new copy"));

    EXPECT_TRUE(files.replace(arrived, target));
    EXPECT_EQ(files.read(target), QByteArray("new copy"));
    EXPECT_FALSE(files.exists(arrived));
    EXPECT_FALSE(files.replace(arrived, target));
    EXPECT_EQ(files.read(target), QByteArray("new copy"));
}

TEST(DiskFiles, ReadsARegularFileUpToTheLimitWhole)
{
    QTemporaryDir folder;
    DiskFiles files;
    const QString path = folder.filePath(QStringLiteral("TreeViewArchive.txt"));
    const QByteArray content(4096, 'a');
    ASSERT_TRUE(files.write(path, content));

    EXPECT_EQ(files.read(path, 4096), content);
    EXPECT_FALSE(files.read(path, 4095).has_value());
#ifdef Q_OS_UNIX
    const QString link = folder.filePath(QStringLiteral("TreeViewLast7Days.txt"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(files.read(link), content);
#endif
}

// Whatever stands in a catalogue file's place that is not a regular file within the limit is
// not read at all: no wait on a pipe, no endless device, no part of a file that is too long.
TEST(DiskFiles, ReadsNothingButARegularFileWithinTheLimit)
{
    QTemporaryDir folder;
    DiskFiles files;
    const auto path = [&](const char *name) { return folder.filePath(QLatin1String(name)); };

    // Sparse, so that it takes no room on the disk.
    QFile tooLong(path("too-long.txt"));
    ASSERT_TRUE(tooLong.open(QIODevice::WriteOnly) && tooLong.resize(catalogueSizeLimit + 1));
    tooLong.close();
    QStringList unreadable { tooLong.fileName(), folder.path() };
#ifdef Q_OS_UNIX
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zeros.txt")));
    unreadable << path("pipe.txt") << path("zeros.txt");
#endif

    for (const QString &entry : unreadable) {
        SCOPED_TRACE(entry.toStdString());
        EXPECT_FALSE(files.read(entry).has_value());
        EXPECT_TRUE(files.exists(entry));
    }
}

// A secret such as the token key is written for the user alone, also over a file open to all.
TEST(DiskFiles, APrivateFileIsTheUsersAlone)
{
    QTemporaryDir folder;
    const QString key = folder.filePath(QStringLiteral("QV3.key"));
    DiskFiles files;
    ASSERT_TRUE(files.write(key, "shared"));
    ASSERT_TRUE(QFile::setPermissions(key, QFile::permissions(key) | QFile::ReadOther));

    ASSERT_TRUE(files.writePrivate(key, "0123abcd"));
    EXPECT_EQ(files.read(key), QByteArray("0123abcd"));
    const QFile::Permissions others = QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup
        | QFile::WriteGroup;
    EXPECT_FALSE(QFile::permissions(key) & others);
}

#ifdef Q_OS_UNIX
// A state file the user may not change, in a folder the user may, is replaced; whatever is not
// a regular file (a folder, a pipe, a link to a pipe or to nothing) is left as it was, and the
// write fails. A link to a regular file writes that file and stays a link.
struct WriteOver
{
    const char *name;
    // Sets up what stands at the path written.
    std::function<void(const QString &path, const QString &folder)> place;
    bool written;
};

TEST(DiskFiles, WritesOverRegularFilesOnly)
{
    const auto type = [](const QString &path) {
        struct stat status
        {
        };
        if (lstat(QFile::encodeName(path).constData(), &status) != 0)
            return mode_t(0);
        return mode_t(status.st_mode & S_IFMT);
    };
    const WriteOver cases[] = {
        { "ReadOnlyFile",
          [](const QString &path, const QString &) {
              DiskFiles().write(path, "older\r\n");
              QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
          },
          true },
        { "Folder", [](const QString &path, const QString &) { QDir().mkdir(path); }, false },
        { "Pipe",
          [](const QString &path, const QString &) {
              mkfifo(QFile::encodeName(path).constData(), 0600);
          },
          false },
        { "LinkToAPipe",
          [](const QString &path, const QString &folder) {
              const QString pipe = folder + QStringLiteral("/pipe");
              mkfifo(QFile::encodeName(pipe).constData(), 0600);
              QFile::link(pipe, path);
          },
          false },
        { "LinkToNothing",
          [](const QString &path, const QString &folder) {
              QFile::link(folder + QStringLiteral("/nothing"), path);
          },
          false },
        { "LinkToARegularFile",
          [](const QString &path, const QString &folder) {
              DiskFiles().write(folder + QStringLiteral("/elsewhere"), "older\r\n");
              QFile::link(folder + QStringLiteral("/elsewhere"), path);
          },
          true },
    };
    for (const WriteOver &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Version.DMF"));
        c.place(path, folder.path());
        const mode_t before = type(path);
        const QStringList entries
            = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        DiskFiles files;
        EXPECT_EQ(files.write(path, "Sun, 13 Dec 2026 09:00:00 GMT\r\n"), c.written);
        EXPECT_EQ(type(path), before);
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            entries);
        if (c.written) {
            EXPECT_EQ(files.read(path), QByteArray("Sun, 13 Dec 2026 09:00:00 GMT\r\n"));
            EXPECT_TRUE(QFileInfo(path).isWritable());
        }
    }
}
#endif

} // namespace
