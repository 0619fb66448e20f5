#include "platform/qt/SoundServer.h"

#include <QLocalSocket>
#include <QStringList>

namespace {

// A local socket that a server listens on; a socket file left behind by a server that ended
// refuses the connection.
bool listening(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    const bool connected = socket.waitForConnected(200);
    socket.abort();
    return connected;
}

} // namespace

bool soundServerReachable(const QString &pulseServer, const QString &runtimeFolder)
{
#ifdef Q_OS_LINUX
    if (pulseServer.trimmed().isEmpty())
        return !runtimeFolder.isEmpty()
            && listening(runtimeFolder + QStringLiteral("/pulse/native"));
    // The variable lists servers to try in turn: a local socket by its path, or a host.
    for (QString server : pulseServer.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (server.startsWith(QLatin1Char('{')))
            server = server.mid(server.indexOf(QLatin1Char('}')) + 1);
        if (server.startsWith(QLatin1String("unix:")))
            server = server.mid(5);
        if (!server.startsWith(QLatin1Char('/')) || listening(server))
            return true;
    }
    return false;
#else
    Q_UNUSED(pulseServer);
    Q_UNUSED(runtimeFolder);
    return true;
#endif
}
