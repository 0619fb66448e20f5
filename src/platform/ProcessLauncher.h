#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// Starts another program, or opens an address in the user's outside browser, without waiting
// for it. Both return false when nothing could be started.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Starts a program as startProgram does and calls `ended` on the window thread once it has
    // ended, however long that takes; `ended` is not called when nothing could be started.
    virtual bool startWatched(const QString &program, const QStringList &arguments,
                              std::function<void()> ended)
        = 0;
    virtual bool openInBrowser(const QUrl &address) = 0;
};
