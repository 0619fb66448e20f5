#include "platform/qt/DiskFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
