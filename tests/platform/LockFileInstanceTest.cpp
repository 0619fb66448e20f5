/*
 * Tests LockFileInstance, which tells at start whether another instance of this program holds the
 * lock file. Helpers write the record an instance leaves (pid, program name, host name, one per
 * line) and fork a child that holds an exclusive flock. Cases cover a second instance in the same
 * process, records that name no live instance of this program, folders in the way, a fallback
 * second lock at the path plus ".2", and a live holder in another process.
 */
#include "platform/qt/LockFileInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// What a lock file says about its holder, as an instance writes it.
void writeLockRecord(const QString &path, qint64 pid, const QString &program)
{
    QFile file(path);
    // Truncate drops any longer earlier record, so the three lines are all the file holds.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::number(pid) + '\n' + program.toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
}

QString thisProgram()
{
    // Only the file name, without its folder, as the record names the program.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

TEST(LockFileInstance, TheFirstClaimsTheProgramAndASecondSeesIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orvane.lock"));
    LockFileInstance first(path);
    EXPECT_FALSE(first.anotherInstanceRunning());
    // Asking twice gives the same answer: having claimed the lock, the first does not count
    // itself.
    EXPECT_FALSE(first.anotherInstanceRunning());

    LockFileInstance second(path);
    // A second object in the same process counts as another instance while the first still exists.
    EXPECT_TRUE(second.anotherInstanceRunning());
}

TEST(LockFileInstance, ALockFileThatCannotBeMadeDoesNotStopTheProgram)
{
    QTemporaryDir folder;
    // The folder is never made, so the lock cannot be created; that failure reads as no other
    // instance.
    LockFileInstance nowhere(folder.filePath(QStringLiteral("missing/folder/orvane.lock")));
    EXPECT_FALSE(nowhere.anotherInstanceRunning());
}

struct InTheWay
{
    const char *name;
    std::function<void(const QString &path)> put;
};

// Lets gtest print the case's name for a failing parameter.
void PrintTo(const InTheWay &thing, std::ostream *out)
{
    *out << thing.name;
}

class LockInTheWay : public ::testing::TestWithParam<InTheWay>
{
protected:
    QTemporaryDir m_folder;
    const QString m_path = m_folder.filePath(QStringLiteral("orvane.lock"));
};

// Anything but a lock of a live instance is taken over at once: this start claims the program.
TEST_P(LockInTheWay, IsTakenOver)
{
    GetParam().put(m_path);

    LockFileInstance first(m_path);
    EXPECT_FALSE(first.anotherInstanceRunning());
    LockFileInstance second(m_path);
    EXPECT_TRUE(second.anotherInstanceRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Things, LockInTheWay,
    ::testing::Values(InTheWay { "EmptyFolder",
                                 [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); } },
                      InTheWay { "Garbage",
                                 [](const QString &path) {
                                     QFile file(path);
                                     ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                     // No number on the first line, so the record names no
                                     // process.
                                     file.write("\x89garbage\n\n");
                                 } },
                      InTheWay { "EmptyFile",
                                 [](const QString &path) {
                                     QFile file(path);
                                     ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                 } },
                      InTheWay { "LockOfAnEndedProcess",
                                 [](const QString &path) {
                                     QProcess ended;
                                     // Starting and reaping true gives the pid of a process that
                                     // has already ended.
                                     ended.start(QStringLiteral("true"), {});
                                     ASSERT_TRUE(ended.waitForStarted());
                                     const qint64 pid = ended.processId();
                                     ASSERT_TRUE(ended.waitForFinished());
                                     writeLockRecord(path, pid, thisProgram());
                                 } },
                      InTheWay { "LockOfAnotherProgram",
                                 [](const QString &path) {
                                     // The record names this process, which runs another program
                                     // than the record says.
                                     writeLockRecord(path, QCoreApplication::applicationPid(),
                                                     QStringLiteral("another-program"));
                                 } }),
    [](const ::testing::TestParamInfo<InTheWay> &info) { return info.param.name; });

#ifdef Q_OS_UNIX
// A lock that another user left (while the folder was once open to all) names a live process of
// this program, yet says nothing of this user's instances: it is taken over.
TEST(LockFileInstance, ALockOfAnotherUserIsTakenOver)
{
    // Giving a file to another user needs root, so without it the test is skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a file of another user needs the administrator";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orvane.lock"));
    writeLockRecord(path, QCoreApplication::applicationPid(), thisProgram());
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);

    LockFileInstance first(path);
    EXPECT_FALSE(first.anotherInstanceRunning());
    LockFileInstance second(path);
    EXPECT_TRUE(second.anotherInstanceRunning());
}
#endif

TEST(LockFileInstance, AFolderThatCannotBeTakenOverLeavesTheGuardToASecondLock)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orvane.lock"));
    // A folder with a file inside is not cleared, so the first lock stays blocked and the instance
    // falls back to a second lock.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/kept")));

    LockFileInstance first(path);
    EXPECT_FALSE(first.anotherInstanceRunning());
    // The blocking folder's content is left as it was.
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("/kept")));
    LockFileInstance second(path);
    EXPECT_TRUE(second.anotherInstanceRunning());

    // Cleared while the first instance runs: the next start claims the first lock and still
    // finds the first instance by the second.
    ASSERT_TRUE(QDir(path).removeRecursively());
    LockFileInstance third(path);
    EXPECT_TRUE(third.anotherInstanceRunning());
}

TEST(LockFileInstance, WithBothLocksBlockedTheProgramStillStarts)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orvane.lock"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/kept")));
    // Both the path and the path plus ".2" are folders with content, so neither lock can be taken.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".2/kept")));

    LockFileInstance first(path);
    // With no lock held the start is still not refused.
    EXPECT_FALSE(first.anotherInstanceRunning());
}

#ifdef Q_OS_UNIX
// A process of this program that holds the lock, as a running instance does, until it ends.
class LockHoldingProcess
{
public:
    explicit LockHoldingProcess(const QString &path)
    {
        const QByteArray file = QFile::encodeName(path);
        // The child writes one byte once it holds the lock, so the parent writes the record only
        // after the lock is taken.
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        m_pid = fork();
        if (m_pid == 0) {
            // Only system calls here: this is the child of a process with threads.
            const int descriptor = open(file.constData(), O_RDWR | O_CREAT, 0644);
            if (descriptor < 0 || flock(descriptor, LOCK_EX) != 0)
                _exit(1);
            if (write(ready[1], "+", 1) != 1)
                _exit(1);
            // Sleeps holding the lock until a signal ends the process.
            pause();
            _exit(0);
        }
        char signal = 0;
        EXPECT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        close(ready[1]);
        // The record names the child, which runs this same program, as a live instance's record
        // would.
        writeLockRecord(path, m_pid, thisProgram());
    }
    ~LockHoldingProcess() { end(); }

    void end()
    {
        if (m_pid <= 0)
            return;
        // SIGKILL ends the child in pause; waitpid reaps it, so its lock is released before end
        // returns.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        // -1 makes a second end, and the destructor after one, do nothing.
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

TEST(LockFileInstance, ALiveInstanceInAnotherProcessCountsUntilItEnds)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orvane.lock"));
    LockHoldingProcess running(path);

    LockFileInstance starting(path);
    EXPECT_TRUE(starting.anotherInstanceRunning());

    running.end();
    // Asked again after the holder ended, the same object finds no other instance and claims the
    // lock, so the next start sees it.
    EXPECT_FALSE(starting.anotherInstanceRunning());
    LockFileInstance next(path);
    EXPECT_TRUE(next.anotherInstanceRunning());
}
#endif

} // namespace
