#pragma once

#include "platform/DownloadFile.h"

#include <QFile>

// A download written to disk in blocks: many small pieces cost one write.
class DiskDownloadFile : public DownloadFile
{
public:
    bool create(const QString &path) override;
    bool append(const QByteArray &bytes) override;
    bool finish(qint64 expectedSize) override;
    void discard() override;
    bool makeExecutable() override;

private:
    bool writePending();

    QFile m_file;
    // Bytes appended but not yet written.
    QByteArray m_pending;
};
