#include "catalogue/DownloadError.h"

#include <QDir>

namespace {

constexpr int deviceIoError = 57;
constexpr int pathFileAccessError = 75;

} // namespace

RuntimeError downloadError(UrlDownloader::Outcome outcome, const QString &address,
                           const QString &localFile)
{
    using Outcome = UrlDownloader::Outcome;
    switch (outcome) {
    case Outcome::Unreachable:
        return RuntimeError(
            deviceIoError,
            QStringLiteral("The Maravel service could not be reached for %1").arg(address));
    case Outcome::Refused:
        return RuntimeError(deviceIoError,
                            QStringLiteral("The Maravel service did not serve %1").arg(address));
    case Outcome::TooLarge:
        return RuntimeError(deviceIoError,
                            QStringLiteral("%1 is larger than Orvane accepts").arg(address));
    case Outcome::Incomplete:
        return RuntimeError(deviceIoError,
                            QStringLiteral("The download of %1 was cut short").arg(address));
    case Outcome::NotWritten:
    case Outcome::Replaced:
        break;
    }
    // The local file could not be written (a replaced file is never reported).
    return RuntimeError(pathFileAccessError,
                        QStringLiteral("Path/File access error: %1 could not be written")
                            .arg(QDir::toNativeSeparators(localFile)));
}
