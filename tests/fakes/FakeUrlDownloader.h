#pragma once

#include "MemoryFiles.h"
#include "platform/UrlDownloader.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <functional>

// Downloads into the in-memory files from a table of what each address serves. An address that
// is not in the table fails as `failures` says, leaving the file as it was.
class FakeUrlDownloader : public UrlDownloader
{
public:
    explicit FakeUrlDownloader(MemoryFiles &files)
        : m_files(files)
    {
    }

    Result fetch(const QString &address, const QString &localFile) override
    {
        calls.append({ address, localFile });
        if (duringDownload)
            duringDownload();
        if (!served.contains(address))
            return { failures.value(address, Outcome::Refused), QString() };
        if (!m_files.write(localFile, served.value(address)))
            return { Outcome::NotWritten, QString() };
        return { Outcome::Replaced, stamps.value(address) };
    }

    QMap<QString, QByteArray> served;
    // How an address that is not served fails; refused when not named here.
    QMap<QString, Outcome> failures;
    // The Last-Modified value each served address answers with.
    QMap<QString, QString> stamps;
    // Address and local file of each call.
    QList<QPair<QString, QString>> calls;
    // Stands in for the events that run while a download waits.
    std::function<void()> duringDownload;

private:
    MemoryFiles &m_files;
};
