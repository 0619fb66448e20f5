#include "platform/qt/RuntimeFolder.h"

#include "RecordedWarnings.h"
#include "ScopedVariable.h"
#include "platform/qt/LocalSocketChannel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

// Relative base folders count as unset: the lock goes to the home's cache, not into whatever
// folder the program was started from.
TEST(RuntimeFolder, RelativeBaseFoldersCountAsUnset)
{
    QTemporaryDir home;
    const ScopedVariable homeVariable("HOME", home.path().toLocal8Bit());
    const ScopedVariable runtime("XDG_RUNTIME_DIR", "run");
    const ScopedVariable cache("XDG_CACHE_HOME", "cache");
    const ScopedVariable config("XDG_CONFIG_HOME", "config");
    dropRelativeBaseFolders();

    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    const RecordedWarnings warnings;
    EXPECT_EQ(privateRuntimeFolder(), home.filePath(".cache/orvane-run"));
    EXPECT_TRUE(warnings.lines.isEmpty()) << qPrintable(warnings.lines.join('\n'));
}

#ifdef Q_OS_UNIX
// What stands in the place of the folder in the home and is not a folder of the user's own is
// refused, and left as it was: a link to a folder open to all does not become the user's.
TEST(RuntimeFolder, NothingButAFolderOfTheUsersOwnIsTaken)
{
    const struct
    {
        const char *name;
        std::function<void(const QString &place, const QString &elsewhere)> put;
        bool needsAdministrator;
    } cases[] = {
        { "LinkToASharedFolder",
          [](const QString &place, const QString &elsewhere) {
              QDir().mkdir(elsewhere);
              QFile::setPermissions(elsewhere, QFile::Permissions(0x7777));
              QFile::link(elsewhere, place);
          },
          false },
        { "File",
          [](const QString &place, const QString &) {
              QFile file(place);
              file.open(QIODevice::WriteOnly);
          },
          false },
        { "FolderOfAnotherUser",
          [](const QString &place, const QString &) {
              QDir().mkdir(place);
              if (::chown(QFile::encodeName(place).constData(), 65534, 65534) != 0)
                  ADD_FAILURE() << "chown";
          },
          true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAdministrator && ::geteuid() != 0)
            continue;
        QTemporaryDir home;
        const ScopedVariable noRuntime("XDG_RUNTIME_DIR", QByteArray());
        const ScopedVariable cache("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
        ASSERT_TRUE(QDir().mkdir(home.filePath("cache")));
        const QString place = home.filePath("cache/orvane-run");
        const QString elsewhere = home.filePath("shared");
        c.put(place, elsewhere);
        const QFileInfo before(place);

        EXPECT_EQ(privateRuntimeFolder(), QString());
        const QFileInfo after(place);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.ownerId(), before.ownerId());
        if (QFileInfo::exists(elsewhere)) {
            EXPECT_EQ(QFile::permissions(elsewhere), QFile::Permissions(0x7777));
        }
    }
}

// A home folder path long enough that the channel's socket name would pass the system's limit:
// the channel goes to a shorter place of the user's own, and a second start reaches the first.
TEST(RuntimeFolder, TheChannelOfALongHomeFolderStillCarries)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QString(120, QLatin1Char('h')) + "/.cache/orvane-run");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = instanceChannelPath(folder);
    EXPECT_LT(QFile::encodeName(path).size(), 100);
    EXPECT_EQ(QFileInfo(QFileInfo(path).path()).ownerId(), ::geteuid());
    EXPECT_EQ(QFile::permissions(QFileInfo(path).path()), ownerOnly);
    EXPECT_EQ(instanceChannelPath(home.path()), home.filePath("orvane.channel"));

    LocalSocketChannel first(path);
    int forward = 0;
    first.listen([&forward] { ++forward; });
    LocalSocketChannel second(instanceChannelPath(folder));
    EXPECT_TRUE(second.askRunningInstanceForward());
    EXPECT_TRUE(QTest::qWaitFor([&forward] { return forward == 1; }, 5000));
}
#endif

} // namespace
