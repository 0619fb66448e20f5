#pragma once

#include <QString>

// Copies what an address serves into a local file.
class UrlDownloader
{
public:
    virtual ~UrlDownloader() = default;

    // Returns once the transfer has completed or failed. The window stays responsive meanwhile:
    // other event handlers run during the call, so callers re-check what they rely on after it.
    // Only a complete 2xx answer replaces `localFile` (separators "/" or "\"), and it replaces it
    // whole; any failure leaves the earlier file byte for byte as it was, or no file. An answer
    // cut short, reset, badly compressed or larger than the downloader's size limit is a failure.
    // Returns whether the file was replaced; callers may as well look at the file instead.
    virtual bool download(const QString &address, const QString &localFile) = 0;
    // The same; on success `lastModified` holds the answer's Last-Modified value (empty when it
    // had none), on failure it is empty.
    virtual bool downloadStamped(const QString &address, const QString &localFile,
                                 QString &lastModified)
    {
        lastModified.clear();
        return download(address, localFile);
    }
};
