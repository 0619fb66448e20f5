/*
 * Answers whether the machine is online, preferring the reachability backend's verdict when it
 * loaded and knows, and otherwise scanning the network interfaces.
 */
#include "platform/qt/NetworkConnectionState.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

NetworkConnectionState::NetworkConnectionState()
    : m_backendLoaded(
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
{
}

bool NetworkConnectionState::isConnected() const
{
    if (m_backendLoaded) {
        const auto reachability = QNetworkInformation::instance()->reachability();
        // Unknown falls through to the interface scan rather than counting as offline.
        if (reachability != QNetworkInformation::Reachability::Unknown)
            return reachability == QNetworkInformation::Reachability::Online;
    }
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        // An interface counts only when it is up, running, not loopback and has an address;
        // finding none gives false.
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}
