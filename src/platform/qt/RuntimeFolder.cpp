#include "platform/qt/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
    | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// Short, so that the instance channel's socket path stays within the system's limit.
QString homeFallback()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return QString();
    const QString folder = cache + QStringLiteral("/orvane-run");
    if (!QDir().mkpath(folder))
        return QString();
#ifdef Q_OS_UNIX
    // A folder someone else owns, or that the user cannot keep to himself, is no private place.
    if (QFileInfo(folder).ownerId() != ::getuid())
        return QString();
#endif
    if (!QFile::setPermissions(folder, ownerOnly))
        return QString();
    return folder;
}

} // namespace

QString privateRuntimeFolder()
{
    // Without the session's folder the toolkit would warn and make one in the shared temporary
    // folder, where another user may have made it first.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString session = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!session.isEmpty())
            return session;
    }
    return homeFallback();
}
