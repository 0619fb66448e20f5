#pragma once

#include "platform/SystemProbe.h"

class ConnectionState;

// The facts of the machine the program runs on. On Windows they come from the system's own
// calls. Elsewhere the same codes are filled with honest values: the host name, the kernel's
// version numbers with the distribution's name in place of the service-pack text, the codes
// Windows gives the actual processor, the primary screen in device pixels, and the network
// metric from the connection state.
class HostSystemProbe : public SystemProbe
{
public:
    explicit HostSystemProbe(const ConnectionState &connection);

    QByteArray computerName(int bufferSize) const override;
    qint32 queryVersion(VersionRecord &record) const override;
    ProcessorRecord processor() const override;
    qint32 metric(Metric metric) const override;

private:
#ifndef Q_OS_WIN
    const ConnectionState &m_connection;
#endif
};
