#include "platform/qt/LockFileInstance.h"

LockFileInstance::LockFileInstance(const QString &lockFilePath)
    : m_lock(lockFilePath)
{
}

bool LockFileInstance::anotherInstanceRunning()
{
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return false;
    // Only a lock held by a live process means another instance; a lock file that cannot be
    // made at all must not keep the program from starting.
    return m_lock.error() == QLockFile::LockFailedError;
}
