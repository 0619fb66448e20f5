/*
 * Carries out launcher requests on a desktop through Qt: detached or watched programs, and
 * addresses opened in the default browser.
 */
#pragma once

#include "platform/ProcessLauncher.h"

class DesktopProcessLauncher : public ProcessLauncher
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool startWatched(const QString &program, const QStringList &arguments,
                      std::function<void()> ended) override;
    bool openInBrowser(const QUrl &address) override;
};
