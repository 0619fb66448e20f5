#include "platform/qt/DpkgInstallation.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only a file that dpkg's database lists counts as packaged: not a copy of one elsewhere, not
// the build's own program, not a file that is missing. dpkg-query itself stands for a file
// that dpkg installed.
TEST(DpkgInstallation, OnlyAFileThatDpkgInstalledIsPackaged)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString installed = QStringLiteral("/usr/bin/dpkg-query");
    const QString copy = folder.filePath(QStringLiteral("dpkg-query"));
    ASSERT_TRUE(QFile::copy(installed, copy));
    // A link from elsewhere leads to the installed file, which is what runs.
    const QString link = folder.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(installed, link));

    const struct
    {
        QString file;
        bool packaged;
    } cases[] = {
        { installed, true },
        { link, true },
        { copy, false },
        { QCoreApplication::applicationFilePath(), false },
        { folder.filePath(QStringLiteral("missing")), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const DpkgInstallation installation(c.file);
        EXPECT_EQ(installation.isPackaged(), c.packaged);
    }
}

} // namespace
