#pragma once

#include "platform/SpecialFolders.h"

#include <QString>

struct AppState;
class ErrorTrap;
class LocalFiles;
class MessageBox;

// Finding and creating the folders the program works with.
class FolderHelpers
{
public:
    FolderHelpers(AppState &state, LocalFiles &files, MessageBox &messages,
                  SpecialFolders &folders, ErrorTrap &trap);

    // Creates the folder, asking the user to put things right after each failure; after three
    // attempts it gives up and reports the failure.
    void MakeFolder(const QString &path);
    // Sets the program's system folder.
    void ResolveSystemFolder();
    // Creates "Maravel Articles" in the documents folder when missing and makes it the download
    // folder in memory.
    void ResolveArticlesFolder();

private:
    bool answered(SpecialFolders::Status status);

    AppState &m_state;
    LocalFiles &m_files;
    MessageBox &m_messages;
    SpecialFolders &m_folders;
    ErrorTrap &m_trap;
};
