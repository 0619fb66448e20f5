#pragma once

#include <QByteArray>
#include <QString>

// A file written piece by piece as a download arrives, too large to be held in memory whole.
class DownloadFile
{
public:
    virtual ~DownloadFile() = default;
    // Creates the file empty (folders must exist), replacing any earlier one, and keeps it open.
    virtual bool create(const QString &path) = 0;
    // Writes the bytes after those written so far; they may be held in memory until a later
    // append or `finish` writes them.
    virtual bool append(const QByteArray &bytes) = 0;
    // Closes the file; true only when every byte written so far is on disk and the file holds
    // exactly `expectedSize` bytes.
    virtual bool finish(qint64 expectedSize) = 0;
    // Closes the file and deletes it; nothing of it is left behind.
    virtual void discard() = 0;
    // Lets the finished file be run as a program (owner only); a no-op where files need no mark.
    virtual bool makeExecutable() = 0;
};
