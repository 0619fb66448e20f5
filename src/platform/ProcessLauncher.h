#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Starts another program, or opens an address in the user's outside browser, without waiting
// for it. Both return false when nothing could be started.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    virtual bool openInBrowser(const QUrl &address) = 0;
};
