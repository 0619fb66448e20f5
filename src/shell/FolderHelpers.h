#pragma once

#include "platform/SpecialFolders.h"

#include <QString>

class ErrorTrap;
class LocalFiles;
class MessageBox;

// Finding and creating the folders the program works with.
class FolderHelpers
{
public:
    // The two resolvers set `systemFolder` and `pdfDownloadPath`.
    FolderHelpers(QString &systemFolder, QString &pdfDownloadPath, LocalFiles &files,
                  MessageBox &messages, SpecialFolders &folders, ErrorTrap &trap);

    // Creates the folder, asking the user to put things right after each failure; after three
    // attempts it gives up and reports the failure. A file in the folder's place is beyond
    // asking again: the user is told once which path to clear.
    void MakeFolder(const QString &path);
    // Sets the program's system folder.
    void ResolveSystemFolder();
    // Creates "Maravel Articles" in the documents folder when missing and makes it the download
    // folder in memory.
    void ResolveArticlesFolder();

private:
    bool answered(SpecialFolders::Status status);

    QString &m_systemFolder;
    QString &m_pdfDownloadPath;
    LocalFiles &m_files;
    MessageBox &m_messages;
    SpecialFolders &m_folders;
    ErrorTrap &m_trap;
};
