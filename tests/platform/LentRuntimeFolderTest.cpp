#include "platform/qt/LentRuntimeFolder.h"

#include "ScopedVariable.h"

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
        { "NoPrivateFolder", QByteArray(), QString(), QStringLiteral("<unset>"),
          QStringLiteral("<unset>") },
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

} // namespace
