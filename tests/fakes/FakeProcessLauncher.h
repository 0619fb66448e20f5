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
    bool openInBrowser(const QUrl &address) override
    {
        opened.append(address);
        return succeed;
    }

    QList<QPair<QString, QStringList>> started;
    QList<QUrl> opened;
    bool succeed = true;
};
