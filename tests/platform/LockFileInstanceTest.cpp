#include "platform/qt/LockFileInstance.h"
#include "platform/qt/SystemTrayIcon.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(LockFileInstance, TheFirstClaimsTheProgramAndASecondSeesIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orvane.lock"));
    LockFileInstance first(path);
    EXPECT_FALSE(first.anotherInstanceRunning());
    EXPECT_FALSE(first.anotherInstanceRunning());

    LockFileInstance second(path);
    EXPECT_TRUE(second.anotherInstanceRunning());
}

TEST(LockFileInstance, ALockFileThatCannotBeMadeDoesNotStopTheProgram)
{
    QTemporaryDir folder;
    LockFileInstance nowhere(folder.filePath(QStringLiteral("missing/folder/orvane.lock")));
    EXPECT_FALSE(nowhere.anotherInstanceRunning());
}

TEST(SystemTrayIcon, ActivationsStandForTheUsersActions)
{
    using Action = TrayIcon::MouseAction;
    EXPECT_EQ(trayActionFor(QSystemTrayIcon::Trigger), Action::LeftPress);
    EXPECT_EQ(trayActionFor(QSystemTrayIcon::DoubleClick), Action::LeftDoubleClick);
    EXPECT_EQ(trayActionFor(QSystemTrayIcon::Context), Action::RightPress);
    EXPECT_FALSE(trayActionFor(QSystemTrayIcon::MiddleClick).has_value());
    EXPECT_FALSE(trayActionFor(QSystemTrayIcon::Unknown).has_value());
}

} // namespace
