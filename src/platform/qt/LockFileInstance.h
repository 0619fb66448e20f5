#pragma once

#include "platform/InstanceLock.h"

#include <QLockFile>


// One running instance per user: a lock file in the user's runtime folder. A lock left by a
// crashed instance is taken over.
class LockFileInstance : public InstanceLock
{
public:
    explicit LockFileInstance(const QString &lockFilePath);

    bool anotherInstanceRunning() override;

private:
    QLockFile m_lock;
};
