#pragma once

#include "MemoryFiles.h"
#include "platform/UrlDownloader.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <functional>

// Downloads into the in-memory files from a table of what each address serves. An address that
// is not in the table fails, leaving the file as it was.
class FakeUrlDownloader : public UrlDownloader
{
public:
    explicit FakeUrlDownloader(MemoryFiles &files)
        : m_files(files)
    {
    }

    bool download(const QString &address, const QString &localFile) override
    {
        calls.append({ address, localFile });
        if (duringDownload)
            duringDownload();
        if (!served.contains(address))
            return false;
        return m_files.write(localFile, served.value(address));
    }
    bool downloadStamped(const QString &address, const QString &localFile,
                         QString &lastModified) override
    {
        const bool replaced = download(address, localFile);
        lastModified = replaced ? stamps.value(address) : QString();
        return replaced;
    }

    QMap<QString, QByteArray> served;
    // The Last-Modified value each served address answers with.
    QMap<QString, QString> stamps;
    // Address and local file of each call.
    QList<QPair<QString, QString>> calls;
    // Stands in for the events that run while a download waits.
    std::function<void()> duringDownload;

private:
    MemoryFiles &m_files;
};
