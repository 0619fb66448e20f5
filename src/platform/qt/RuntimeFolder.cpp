#include "platform/qt/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

const QString channelName = QStringLiteral("orvane.channel");

// Makes `folder` (its parent must exist) the user's alone. What stands there and is not a folder
// of the user's own is refused, a link included: it is looked at without following it, so that
// no other folder's mode is changed.
bool makePrivateFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    const int descriptor
        = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status
    {
    };
    const bool own = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && ::fchmod(descriptor, 0700) == 0;
    ::close(descriptor);
    return own;
#else
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    return QDir().mkpath(folder) && QFile::setPermissions(folder, ownerOnly);
#endif
}

// Short, so that the instance channel's socket path stays within the system's limit.
QString homeFallback()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return QString();
    const QString folder = cache + QStringLiteral("/orvane-run");
    return makePrivateFolder(folder) ? folder : QString();
}

bool fitsASocketName(const QString &path)
{
#ifdef Q_OS_UNIX
    return QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path));
#else
    Q_UNUSED(path);
    return true;
#endif
}

} // namespace

void dropRelativeBaseFolders()
{
    for (const char *name : { "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                              "XDG_DATA_HOME", "XDG_STATE_HOME" }) {
        if (qEnvironmentVariableIsSet(name) && !QDir::isAbsolutePath(qEnvironmentVariable(name)))
            qunsetenv(name);
    }
}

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

QString instanceChannelPath(const QString &folder)
{
    const QString path = folder + QLatin1Char('/') + channelName;
    if (fitsASocketName(path))
        return path;
#ifdef Q_OS_UNIX
    const QString shorter = QDir::tempPath() + QStringLiteral("/orvane-%1").arg(::geteuid());
    if (fitsASocketName(shorter + QLatin1Char('/') + channelName) && makePrivateFolder(shorter))
        return shorter + QLatin1Char('/') + channelName;
#endif
    return path;
}
