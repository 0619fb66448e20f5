#pragma once

#include <QString>

class ErrorTrap;
class LocalFiles;
class MessageBox;
class ProcessLauncher;
class Pump;
class StatusLine;

// Looks for the uninstaller of an outdated earlier installation at every start and offers to
// run it.
class OldVersionCheck
{
public:
    // `oldInstallFolder` is where the earlier generation of the program was installed.
    OldVersionCheck(QString oldInstallFolder, const LocalFiles &files, MessageBox &messages,
                    ProcessLauncher &launcher, Pump &pump, StatusLine &status, ErrorTrap &trap);

    void CheckForOldVersion();
    // The name of the first file in `path` whose name holds `find` and ".exe" (both
    // case-sensitive), or "NOT HERE".
    QString FindUninstaller(const QString &path, const QString &find);

private:
    const QString m_oldInstallFolder;
    const LocalFiles &m_files;
    MessageBox &m_messages;
    ProcessLauncher &m_launcher;
    Pump &m_pump;
    StatusLine &m_status;
    ErrorTrap &m_trap;
};
