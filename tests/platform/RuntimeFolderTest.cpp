#include "platform/qt/RuntimeFolder.h"

#include "RecordedWarnings.h"
#include "ScopedVariable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
    | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// Without the session's runtime folder the lock and the channel go to a folder of the user's own,
// closed to others even when something made it open before, and nothing is printed.
TEST(RuntimeFolder, WithoutTheSessionsFolderAPrivateFolderInTheHome)
{
    QTemporaryDir home;
    const ScopedVariable noRuntime("XDG_RUNTIME_DIR", QByteArray());
    const ScopedVariable cache("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
    const QString expected = home.filePath("cache/orvane-run");
    for (const bool openBefore : { false, true }) {
        SCOPED_TRACE(openBefore ? "open before" : "new");
        if (openBefore)
            QFile::setPermissions(expected, QFile::Permissions(0x7777));
        const RecordedWarnings warnings;
        EXPECT_EQ(privateRuntimeFolder(), expected);
        EXPECT_EQ(QFile::permissions(expected), ownerOnly);
        EXPECT_TRUE(warnings.lines.isEmpty()) << qPrintable(warnings.lines.join('\n'));
    }
}

TEST(RuntimeFolder, TheSessionsOwnFolderWhereThereIsOne)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), ownerOnly);
    const ScopedVariable session("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    EXPECT_EQ(privateRuntimeFolder(), runtime.path());
}

} // namespace
