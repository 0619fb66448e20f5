/*
 * Finds the program's system and article folders and creates folders on demand. The results go
 * into strings the caller owns. Each special-folder answer passes through answered, which shows a
 * message for a known failure and decides whether the path is used. MakeFolder reports to the
 * shared error trap only after its retries run out, while ResolveArticlesFolder throws error 75
 * for its caller.
 */
#include "shell/FolderHelpers.h"

#include "platform/LocalFiles.h"
#include "platform/MessageBox.h"
#include "platform/SpecialFolders.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/RuntimeError.h"

#include <QDir>

namespace {

constexpr int makeFolderAttempts = 3;

} // namespace

FolderHelpers::FolderHelpers(QString &systemFolder, QString &pdfDownloadPath, LocalFiles &files,
                             MessageBox &messages, SpecialFolders &folders, ErrorTrap &trap)
    : m_systemFolder(systemFolder)
    , m_pdfDownloadPath(pdfDownloadPath)
    , m_files(files)
    , m_messages(messages)
    , m_folders(folders)
    , m_trap(trap)
{
}

void FolderHelpers::MakeFolder(const QString &path)
{
    const QString errorText = QStringLiteral("Error creating Directory");
    const QString folderPath = QDir::cleanPath(path);
    if (m_files.exists(folderPath) && !m_files.isFolder(folderPath)) {
        // When a file already occupies the path, the three attempts run without prompting, and one
        // message then names the path; no error report follows.
        for (int attempt = 0; attempt < makeFolderAttempts; ++attempt) {
            if (m_files.createFolder(path))
                return;
        }
        m_messages.show(errorText + QStringLiteral("\r\n\r\nA file is in its place: ")
                            + QDir::toNativeSeparators(folderPath),
                        QString());
        return;
    }
    // Each failed attempt shows the error message so the user can fix the cause before the next
    // try; after the third failure, error 75 is reported with the path.
    for (int attempt = 0; attempt < makeFolderAttempts; ++attempt) {
        if (m_files.createFolder(path))
            return;
        m_messages.show(errorText, QString());
    }
    m_trap.report(RuntimeError::classicDescription(75) + QStringLiteral(": ")
                      + QDir::toNativeSeparators(path),
                  75, 0, QStringLiteral("MakeFolder"));
}

// Shows the message for a failed query; true when the answer holds a folder.
bool FolderHelpers::answered(SpecialFolders::Status status)
{
    switch (status) {
    case SpecialFolders::Status::Ok:
        return true;
    case SpecialFolders::Status::DoesNotExist:
        m_messages.show(QStringLiteral("The folder does not exist"), QString());
        return false;
    case SpecialFolders::Status::InvalidFolder:
        m_messages.show(QStringLiteral("An invalid folder ID was specified"), QString());
        return false;
    // Failed shows no message, but like the other failures it returns false, so the caller keeps
    // its previous path.
    case SpecialFolders::Status::Failed:
        break;
    }
    return false;
}

void FolderHelpers::ResolveSystemFolder()
{
    const SpecialFolders::Answer answer = m_folders.systemFolder();
    if (answered(answer.status))
        m_systemFolder = answer.path;
}

void FolderHelpers::ResolveArticlesFolder()
{
    const SpecialFolders::Answer answer = m_folders.documentsFolder();
    if (!answered(answer.status))
        return;
    const QString articles
        = QDir::toNativeSeparators(answer.path + QStringLiteral("/Maravel Articles"));
    // An existing folder is used as it is; if creating a missing one fails, the throw comes before
    // the download path changes.
    if (!m_files.exists(articles) && !m_files.createFolder(articles))
        throw RuntimeError(ErrorNumbers::PathFileAccessError);
    m_pdfDownloadPath = articles;
}
