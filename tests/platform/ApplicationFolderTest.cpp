#include "platform/qt/ApplicationFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ApplicationFolder, EmptyFolderGetsThePagesAndSoundAndKeepsWhatItHas)
{
    QTemporaryDir program;
    writeFile(program.filePath("local/online.html"), "online");
    writeFile(program.filePath("local/img/logo.svg"), "<svg/>");
    writeFile(program.filePath("sound/Notify.wav"), "RIFF");

    QTemporaryDir chosen;
    const QString folder = chosen.filePath("nested/app");
    ASSERT_TRUE(ApplicationFolder::seed(folder, program.path()));
    EXPECT_EQ(readFile(folder + "/local/online.html"), "online");
    EXPECT_EQ(readFile(folder + "/local/img/logo.svg"), "<svg/>");
    EXPECT_EQ(readFile(folder + "/sound/Notify.wav"), "RIFF");

    // The user's own pages are never overwritten.
    writeFile(folder + "/local/online.html", "mine");
    ASSERT_TRUE(ApplicationFolder::seed(folder, program.path()));
    EXPECT_EQ(readFile(folder + "/local/online.html"), "mine");
}

} // namespace
