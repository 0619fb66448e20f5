#pragma once

#include <QString>

// Copies what an address serves into a local file.
class UrlDownloader
{
public:
    // How a transfer ended.
    enum class Outcome {
        // A complete 2xx answer replaced the file.
        Replaced,
        // No answer came: the server could not be reached, or said nothing before the
        // downloader's time ran out.
        Unreachable,
        // The server answered with another status than 2xx.
        Refused,
        // The content passed the downloader's size limit.
        TooLarge,
        // The answer was cut short, reset or badly compressed.
        Incomplete,
        // The local file could not be written.
        NotWritten,
    };

    struct Result
    {
        Outcome outcome = Outcome::Unreachable;
        // The answer's Last-Modified value; empty when it had none and on any failure.
        QString lastModified;

        bool replaced() const { return outcome == Outcome::Replaced; }
    };

    virtual ~UrlDownloader() = default;

    // Returns once the transfer has completed or failed. The window stays responsive meanwhile:
    // other event handlers run during the call, so callers re-check what they rely on after it.
    // Only a complete 2xx answer replaces `localFile` (separators "/" or "\"), and it replaces it
    // whole; any failure leaves the earlier file byte for byte as it was, or no file. An answer
    // cut short, reset, badly compressed or larger than the downloader's size limit is a failure.
    virtual Result fetch(const QString &address, const QString &localFile) = 0;

    // Whether the file was replaced; callers may as well look at the file instead.
    bool download(const QString &address, const QString &localFile)
    {
        return fetch(address, localFile).replaced();
    }
};
