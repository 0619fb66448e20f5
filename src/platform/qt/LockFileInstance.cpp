#include "platform/qt/LockFileInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

LockFileInstance::LockFileInstance(const QString &lockFilePath)
    : m_path(lockFilePath)
    , m_lock(lockFilePath)
{
    // A lock's age says nothing about its holder; an instance may run for weeks. The lock is
    // stale only when the process it names has ended or runs another program.
    m_lock.setStaleLockTime(0);
}

bool LockFileInstance::anotherInstanceRunning()
{
    if (claim())
        return false;
    // A lock file that cannot be made at all must not keep the program from starting.
    if (m_lock.error() != QLockFile::LockFailedError)
        return false;
    if (heldByAnotherInstance())
        return true;
    if (!m_lock.removeStaleLockFile())
        QDir().rmdir(m_path);
    // Another instance starting at the same moment may have claimed it meanwhile.
    return !claim() && heldByAnotherInstance();
}

bool LockFileInstance::claim()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

// The lock file names this program on this machine. The lock itself has found the process it
// names alive and running the program it names, or it would have taken the lock over.
bool LockFileInstance::heldByAnotherInstance() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    return m_lock.error() == QLockFile::LockFailedError && m_lock.getLockInfo(&pid, &host, &program)
        && (host.isEmpty() || host == QSysInfo::machineHostName())
        && QFileInfo(program).fileName()
        == QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}
