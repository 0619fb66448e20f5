/*
 * At start, looks in the old installation folder for an uninstaller and offers to run it. The
 * status line shows each step and always ends at Idle. FindUninstaller returns the sentinel "NOT
 * HERE" when nothing matches. The uninstaller is only launched, inside the error trap, and is not
 * waited for.
 */
#include "update/OldVersionCheck.h"

#include "platform/LocalFiles.h"
#include "platform/MessageBox.h"
#include "platform/ProcessLauncher.h"
#include "platform/Pump.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/RuntimeError.h"
#include "shell/StatusLine.h"

namespace {

const QString notHere = QStringLiteral("NOT HERE");

} // namespace

OldVersionCheck::OldVersionCheck(QString oldInstallFolder, const LocalFiles &files,
                                 MessageBox &messages, ProcessLauncher &launcher, Pump &pump,
                                 StatusLine &status, ErrorTrap &trap)
    : m_oldInstallFolder(std::move(oldInstallFolder))
    , m_files(files)
    , m_messages(messages)
    , m_launcher(launcher)
    , m_pump(pump)
    , m_status(status)
    , m_trap(trap)
{
}

void OldVersionCheck::CheckForOldVersion()
{
    m_status.DisplayStatus(StatusKeyword::CheckOldVersion);
    const QString name = FindUninstaller(m_oldInstallFolder, QStringLiteral("UnInstall"));
    // The sentinel, not an empty string, marks that nothing was found.
    if (name != notHere) {
        m_status.DisplayStatus(StatusKeyword::OldVersionFound);
        const int answer = m_messages.show(
            QStringLiteral("An outdated version of the Orvane Alert software has been detected. "
                           "Would you like to uninstall it now?\r\nNOTE: This will not affect "
                           "your new software or access account"),
            QStringLiteral("UnInstall Older Version"), MessageBox::Buttons::YesNo);
        // Declining, or any answer other than Yes, starts nothing.
        if (answer == MessageBox::Yes) {
            m_status.DisplayStatus(StatusKeyword::UninstallOld);
            // The uninstaller is only started, never watched; one that cannot start is said.
            m_trap.trapErrors(QStringLiteral("Uninstall Old Version"), [&](ErrorLine &) {
                // The program path is the trimmed folder and the found name, joined by '/'.
                if (!m_launcher.startProgram(m_oldInstallFolder + QLatin1Char('/') + name, {}))
                    throw RuntimeError(ErrorNumbers::FileNotFound);
            });
        }
    }
    // Idle is set whether or not anything was found or started.
    m_status.DisplayStatus(StatusKeyword::Idle);
}

QString OldVersionCheck::FindUninstaller(const QString &path, const QString &find)
{
    // The trap returns the lambda's result, so the name found leaves through it.
    return m_trap.trapErrors(QStringLiteral("Uninstall Old Version"), [&](ErrorLine &) {
        for (const QString &name : m_files.fileNames(path.trimmed())) {
            // The pump yields once per name, so a large folder does not freeze the interface.
            m_pump.yield();
            // Both parts may appear anywhere in the name, so a name like "UnInstall.exe.bak" also
            // matches.
            if (name.contains(find) && name.contains(QStringLiteral(".exe")))
                return name;
        }
        return notHere;
    });
}
