#pragma once

#include "platform/InstanceChannel.h"

#include <QLocalServer>
#include <QString>

// The channel as a local socket at `path` in the user's runtime folder, which only this user can
// open. A connection that sends anything but the one word, or more, is dropped unheard.
class LocalSocketChannel : public InstanceChannel
{
public:
    explicit LocalSocketChannel(QString path);

    // Only the instance that holds the single-instance lock listens, so a socket left at the path
    // by one that crashed is taken over.
    void listen(std::function<void()> comeForward) override;
    bool askRunningInstanceForward() override;

private:
    void answer();

    const QString m_path;
    QLocalServer m_server;
    std::function<void()> m_comeForward;
};
