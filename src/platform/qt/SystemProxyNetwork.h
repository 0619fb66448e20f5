#pragma once

#include <QNetworkAccessManager>

// The program's one HTTP client, shared by the URL downloads and the header probes. All its
// requests follow the system's proxy settings. The embedded browser reads the same choice once,
// when its first page is made, so this is made before any browser.
class SystemProxyNetwork : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit SystemProxyNetwork(QObject *parent = nullptr);
};
