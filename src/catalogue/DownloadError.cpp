/*
 * Turns each download outcome into the run-time error that reports it.
 */
#include "catalogue/DownloadError.h"
#include "shell/ErrorNumbers.h"

RuntimeError downloadError(UrlDownloader::Outcome outcome, const QString &address,
                           const QString &localFile)
{
    using Outcome = UrlDownloader::Outcome;
    // The four transfer failures share the device I/O error number and differ only in their
    // message, which names the remote address.
    switch (outcome) {
    case Outcome::Unreachable:
        return RuntimeError(
            ErrorNumbers::DeviceIoError,
            QStringLiteral("The Maravel service could not be reached for %1").arg(address));
    case Outcome::Refused:
        return RuntimeError(ErrorNumbers::DeviceIoError,
                            QStringLiteral("The Maravel service did not serve %1").arg(address));
    case Outcome::TooLarge:
        return RuntimeError(ErrorNumbers::DeviceIoError,
                            QStringLiteral("%1 is larger than Orvane accepts").arg(address));
    case Outcome::Incomplete:
        return RuntimeError(ErrorNumbers::DeviceIoError,
                            QStringLiteral("The download of %1 was cut short").arg(address));
    // Both go on to the local-file error below, which is given the local path instead of the
    // address.
    case Outcome::NotWritten:
    case Outcome::Replaced:
        break;
    }
    // The local file could not be written (a replaced file is never reported).
    return fileNotWritten(localFile);
}
