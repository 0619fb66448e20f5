#pragma once

#include "shell/LocalPaths.h"

class FolderHelpers;
class LocalFiles;
class ProcessLauncher;
class Pump;
class StatusLine;

// Registers the token component for the user when it cannot be created: the library and its key
// are copied to the system folder and a small script registers the copy silently; once it has
// ended, or after five seconds at most, the script is deleted.
class TokenRegistration
{
public:
    // `systemFolder` is the one the folder helpers resolve.
    TokenRegistration(const QString &systemFolder, FolderHelpers &folders, LocalFiles &files,
                      ProcessLauncher &launcher, Pump &pump, StatusLine &status, LocalPaths local,
                      ProgramFiles program);

    // Fails with a run-time error when the library cannot be copied or the script written.
    void RegisterTokenComponent();

    // The script's three lines: quiet, register the copied library silently, end. Every path is
    // quoted, so no folder name can change what the script does.
    static QByteArray registrationScript(const QString &registrationTool, const QString &library);

private:
    // The copy's path.
    QString copyToSystemFolder(const QString &file, bool secret);

    const QString &m_systemFolder;
    FolderHelpers &m_folders;
    LocalFiles &m_files;
    ProcessLauncher &m_launcher;
    Pump &m_pump;
    StatusLine &m_status;
    const LocalPaths m_local;
    const ProgramFiles m_program;
};
