/*
 * Tests the channel one instance opens with listen and a later start uses with
 * askRunningInstanceForward. Each ask should run the listener's callback once, an ask with no
 * listener fails, any other bytes on the socket are ignored, and the socket file is closed to
 * other users and takes the place of a stale file.
 */
#include "platform/qt/LocalSocketChannel.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so the folder and path exist before running listens on
// them.
struct ListeningInstance
{
    ListeningInstance()
    {
        running.listen([this] { ++cameForward; });
    }

    // Lets the running instance hear what was sent before it answers.
    void settle() { QTest::qWait(100); }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("orvane.channel"));
    LocalSocketChannel running{path};
    int cameForward = 0;
};

TEST(LocalSocketChannel, ALaterStartBringsTheRunningInstanceForward)
{
    ListeningInstance f;
    LocalSocketChannel later(f.path);
    EXPECT_TRUE(later.askRunningInstanceForward());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.cameForward == 1; }, 2000));
    EXPECT_TRUE(later.askRunningInstanceForward());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.cameForward == 2; }, 2000));
}

TEST(LocalSocketChannel, NoRunningInstanceTakesTheRequest)
{
    QTemporaryDir folder;
    LocalSocketChannel later(folder.filePath(QStringLiteral("orvane.channel")));
    EXPECT_FALSE(later.askRunningInstanceForward());
}

TEST(LocalSocketChannel, AnythingButTheOneWordIsIgnored)
{
    // Each differs from one "forward\n": another word, no newline, the word twice, other case, CR
    // before the newline, or a long run without a newline.
    const QByteArray sent[] = { "raise\n", "forward", "forward\nforward\n", "FORWARD\n",
                                "forward\r\n", QByteArray(4096, 'x') };
    ListeningInstance f;
    for (const QByteArray &bytes : sent) {
        QLocalSocket peer;
        peer.connectToServer(f.path);
        ASSERT_TRUE(peer.waitForConnected(1000));
        peer.write(bytes);
        peer.waitForBytesWritten(1000);
        f.settle();
        peer.disconnectFromServer();
        // Settling again after the hang-up also catches a listener that would act when the peer
        // closes rather than on the data.
        f.settle();
        EXPECT_EQ(f.cameForward, 0) << bytes.left(20).toStdString();
    }
}

TEST(LocalSocketChannel, OnlyThisUserCanOpenItAndASocketLeftByACrashIsTakenOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orvane.channel"));
    // An ordinary file at the socket's path stands for one left by a crash; listen must take its
    // place.
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();

    LocalSocketChannel running(path);
    int cameForward = 0;
    running.listen([&] { ++cameForward; });
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFileDevice::Permissions());

    EXPECT_TRUE(LocalSocketChannel(path).askRunningInstanceForward());
    EXPECT_TRUE(QTest::qWaitFor([&] { return cameForward == 1; }, 2000));
}

} // namespace
