#pragma once

#include "platform/InstanceLock.h"

#include <QLockFile>

// One running instance per user: a lock file in the user's runtime folder. Only a lock of the
// user's own that names a live process of this program on this machine means another instance; anything else in
// the lock's place (a lock left by a crash, another program's, a garbage file, an empty folder)
// is taken over. What cannot be taken over, such as a folder with files in it, leaves the guard
// to a second lock beside the first, which every instance also claims; only when neither lock can
// be made does the program start unguarded.
class LockFileInstance : public InstanceLock
{
public:
    explicit LockFileInstance(const QString &lockFilePath);

    bool anotherInstanceRunning() override;

private:
    enum class Claim { Held, HeldByAnother, Unusable };

    static Claim claim(QLockFile &lock, const QString &path);
    static bool heldByAnotherInstance(const QLockFile &lock, const QString &path);

    QString m_path;
    QString m_secondPath;
    QLockFile m_lock;
    QLockFile m_secondLock;
};
