#include "platform/qt/DesktopProcessLauncher.h"

#include <QDesktopServices>
#include <QProcess>

bool DesktopProcessLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DesktopProcessLauncher::openInBrowser(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}
