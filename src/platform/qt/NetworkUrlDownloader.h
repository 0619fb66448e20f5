#pragma once

#include "platform/SizeLimits.h"
#include "platform/UrlDownloader.h"

#include <chrono>

class QNetworkAccessManager;

// URL downloads over the program's HTTP client. The answer streams into a temporary file beside
// the target, which takes the target's place only once a complete 2xx answer is in: the body as
// long as its Content-Length or chunked framing says, and a compressed body decoded to the end of
// its stream. A transfer ends as failed as soon as its content, or the length its head announces,
// passes `sizeLimit` bytes (the HTTP client holds little more than that), when no byte
// has come for `silenceLimit`, or when it has run for `wholeLimit`.
class NetworkUrlDownloader : public UrlDownloader
{
public:
    explicit NetworkUrlDownloader(QNetworkAccessManager &network,
                                  qint64 sizeLimit = catalogueSizeLimit,
                                  std::chrono::milliseconds silenceLimit = std::chrono::seconds(30),
                                  std::chrono::milliseconds wholeLimit = std::chrono::minutes(10));

    Result fetch(const QString &address, const QString &localFile) override;

private:
    QNetworkAccessManager &m_network;
    qint64 m_sizeLimit;
    std::chrono::milliseconds m_silenceLimit;
    std::chrono::milliseconds m_wholeLimit;
};
