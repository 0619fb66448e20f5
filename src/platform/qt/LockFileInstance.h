#pragma once

#include "platform/InstanceLock.h"

#include <QLockFile>

// One running instance per user: a lock file in the user's runtime folder. Only a lock that
// names a live process of this program on this machine means another instance; anything else in
// the lock's place (a lock left by a crash, another program's, a garbage file, an empty folder)
// is taken over, and what cannot be taken over does not keep the program from starting.
class LockFileInstance : public InstanceLock
{
public:
    explicit LockFileInstance(const QString &lockFilePath);

    bool anotherInstanceRunning() override;

private:
    bool claim();
    bool heldByAnotherInstance() const;

    QString m_path;
    QLockFile m_lock;
};
