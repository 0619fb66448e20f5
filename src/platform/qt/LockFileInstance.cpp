#include "platform/qt/LockFileInstance.h"

LockFileInstance::LockFileInstance(const QString &lockFilePath)
    : m_lock(lockFilePath)
{
}

bool LockFileInstance::anotherInstanceRunning()
{
    if (m_lock.isLocked())
        return false;
    return !m_lock.tryLock(0);
}
