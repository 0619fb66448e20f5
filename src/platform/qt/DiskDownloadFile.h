#pragma once

#include "platform/DownloadFile.h"

#include <QFile>

// A download written straight to disk.
class DiskDownloadFile : public DownloadFile
{
public:
    bool create(const QString &path) override;
    bool append(const QByteArray &bytes) override;
    bool finish(qint64 expectedSize) override;
    void discard() override;
    bool makeExecutable() override;

private:
    QFile m_file;
};
