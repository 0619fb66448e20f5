#include "platform/qt/LentRuntimeFolder.h"

#include "ScopedVariable.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a program started now finds in XDG_RUNTIME_DIR: its value, or "<unset>".
QString childSees()
{
    QProcess child;
    child.start(
        QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("printf %s \"${XDG_RUNTIME_DIR-<unset>}\"") });
    child.waitForFinished();
    return QString::fromLocal8Bit(child.readAllStandardOutput());
}

// The toolkit finds the private folder while it starts, where the session has none; a program
// started once it is given back finds the environment the program was started with.
TEST(LentRuntimeFolder, OnlyTheToolkitsStartSeesThePrivateFolder)
{
    QTemporaryDir folder;
    const struct
    {
        const char *name;
        QByteArray atStart;
        QString lentTo;
        // What a program started while the folder is lent, and after, finds.
        QString whileLent;
        QString after;
    } rows[] = {
        { "Unset", QByteArray(), folder.path(), folder.path(), QStringLiteral("<unset>") },
        { "Empty", QByteArrayLiteral(""), folder.path(), folder.path(), QString() },
        { "TheSessionsOwn", QByteArrayLiteral("/run/user/4242"), folder.path(),
          QStringLiteral("/run/user/4242"), QStringLiteral("/run/user/4242") },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const ScopedVariable atStart("XDG_RUNTIME_DIR", row.atStart);
        LentRuntimeFolder lent(row.lentTo);
        EXPECT_EQ(childSees(), row.whileLent);
        lent.giveBack();
        EXPECT_EQ(childSees(), row.after);
    }
}

// Where the home's private folder was refused too, the toolkit is lent a fresh folder of the
// user's alone in the temporary folder, so that it neither warns nor makes one there that others
// could have prepared; the folder goes when given back.
TEST(LentRuntimeFolder, WithoutAPrivateFolderAFreshOneIsLentForTheStartOnly)
{
    const ScopedVariable atStart("XDG_RUNTIME_DIR", QByteArray());
    LentRuntimeFolder lent { QString() };
    const QString seen = childSees();
    EXPECT_TRUE(seen.startsWith(QDir::tempPath() + QStringLiteral("/orvane-start-"))) << seen.toStdString();
    const QFileInfo folder(seen);
    EXPECT_TRUE(folder.isDir() && !folder.isSymLink());
    EXPECT_EQ(folder.permissions() & 0x0077, QFileDevice::Permissions());
    lent.giveBack();
    EXPECT_EQ(childSees(), QStringLiteral("<unset>"));
    EXPECT_FALSE(QFileInfo::exists(seen));
}

} // namespace
