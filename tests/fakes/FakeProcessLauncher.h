/*
 * Process launcher that records started programs and opened addresses and answers every call with
 * succeed.
 */
#pragma once

#include "platform/ProcessLauncher.h"

#include <QList>
#include <QPair>

class FakeProcessLauncher : public ProcessLauncher
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return succeed;
    }
    // A watched program ends at once unless `watchedRunOn` is set.
    bool startWatched(const QString &program, const QStringList &arguments,
                      std::function<void()> ended) override
    {
        // A watched start goes through startProgram, so it is recorded too and fails when succeed
        // is false.
        if (!startProgram(program, arguments))
            return false;
        // ended runs before startWatched returns, unless watchedRunOn keeps the program running.
        if (!watchedRunOn)
            ended();
        return true;
    }
    bool openInBrowser(const QUrl &address) override
    {
        opened.append(address);
        return succeed;
    }

    QList<QPair<QString, QStringList>> started;
    QList<QUrl> opened;
    bool succeed = true;
    bool watchedRunOn = false;
};
