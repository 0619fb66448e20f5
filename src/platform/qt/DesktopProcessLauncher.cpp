/*
 * Starts programs, either detached or watched until they end, and opens addresses in the desktop's
 * browser through Qt.
 */
#include "platform/qt/DesktopProcessLauncher.h"

#include <QDesktopServices>
#include <QProcess>

bool DesktopProcessLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DesktopProcessLauncher::startWatched(const QString &program, const QStringList &arguments,
                                          std::function<void()> ended)
{
    auto *process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, [process, ended = std::move(ended)] {
        process->deleteLater();
        ended();
    });
    process->start(program, arguments);
    // Blocks until the process has started or failed; a process that fails is deleted here, so its
    // ended callback never runs.
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
}

bool DesktopProcessLauncher::openInBrowser(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}
