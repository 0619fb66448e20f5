#pragma once

#include "platform/TrayHostWatch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The desktop's trays as the running session has them: the XEmbed tray's selection on an X
// server, and the StatusNotifier watcher with a host registered on the session bus. A wait looks
// again every half second, against a monotonic clock.
class DesktopTrayHosts : public QObject, public TrayHostWatch
{
    Q_OBJECT

public:
    DesktopTrayHosts();

    // An X server's screen has a tray manager (the owner of its "_NET_SYSTEM_TRAY_S" selection).
    // Asked of the server directly: Qt's own question settles its choice of tray for the run.
    static bool embeddingTrayPresent();

    bool present() const override;
    void waitForHost(std::chrono::milliseconds limit, std::function<void(bool)> done) override;

private:
    void look();

    QTimer m_poll;
    QElapsedTimer m_waited;
    std::chrono::milliseconds m_limit {};
    std::function<void(bool)> m_done;
};
