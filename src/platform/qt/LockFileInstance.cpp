#include "platform/qt/LockFileInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Checked without following a link: a link in the lock's place is no lock of the user's.
bool ownedByUser(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0
        && status.st_uid == ::geteuid();
#else
    Q_UNUSED(path);
    return true;
#endif
}

} // namespace

LockFileInstance::LockFileInstance(const QString &lockFilePath)
    : m_path(lockFilePath)
    , m_secondPath(lockFilePath + QStringLiteral(".2"))
    , m_lock(m_path)
    , m_secondLock(m_secondPath)
{
    // A lock's age says nothing about its holder; an instance may run for weeks. The lock is
    // stale only when the process it names has ended or runs another program.
    m_lock.setStaleLockTime(0);
    m_secondLock.setStaleLockTime(0);
}

// Both locks are claimed, so that an instance started while something blocked the first lock
// and one started after it was cleared still see each other.
bool LockFileInstance::anotherInstanceRunning()
{
    if (claim(m_lock, m_path) == Claim::HeldByAnother)
        return true;
    return claim(m_secondLock, m_secondPath) == Claim::HeldByAnother;
}

LockFileInstance::Claim LockFileInstance::claim(QLockFile &lock, const QString &path)
{
    if (lock.isLocked() || lock.tryLock(0))
        return Claim::Held;
    // A lock file that cannot be made at all is no sign of another instance.
    if (lock.error() != QLockFile::LockFailedError)
        return Claim::Unusable;
    if (heldByAnotherInstance(lock, path))
        return Claim::HeldByAnother;
    // A lock that the lock itself takes for live but that another user left is removed as well.
    if (!lock.removeStaleLockFile() && !QFile::remove(path))
        QDir().rmdir(path);
    // Another instance starting at the same moment may have claimed it meanwhile.
    if (lock.tryLock(0))
        return Claim::Held;
    return heldByAnotherInstance(lock, path) ? Claim::HeldByAnother : Claim::Unusable;
}

// The lock file is the user's own and names this program on this machine. The lock itself has
// found the process it names alive and running the program it names, or it would have taken the
// lock over. A lock file of another user says nothing of this user's instances.
bool LockFileInstance::heldByAnotherInstance(const QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString program;
    return lock.error() == QLockFile::LockFailedError && ownedByUser(path)
        && lock.getLockInfo(&pid, &host, &program)
        && (host.isEmpty() || host == QSysInfo::machineHostName())
        && QFileInfo(program).fileName()
        == QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}
