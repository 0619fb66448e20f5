#pragma once

#include <QString>

// The files under "/monitor/" on the service that the program keeps copies of in its
// application folder, under the same names.
namespace MonitorFileNames {

inline const QString Recent = QStringLiteral("TreeViewLast7Days.txt");
inline const QString Archive = QStringLiteral("TreeViewArchive.txt");
inline const QString SpecialAnnouncements = QStringLiteral("special_announcements.txt");
inline const QString SequentialAnnouncements = QStringLiteral("sequential_announcements.txt");

} // namespace MonitorFileNames

// Every file the program keeps in its application folder (given without a trailing separator).
class LocalPaths
{
public:
    explicit LocalPaths(QString applicationFolder);

    // The local copy of one of MonitorFileNames.
    QString monitorCopy(const QString &name) const;
    QString timeStampFile() const;
    // Which reports are unread.
    QString readMarksFile() const;
    // The default folder for saved report PDFs.
    QString downloadsFolder() const;
    QString onlinePage() const;
    QString offlinePage() const;
    QString helpPage() const;
    // The sound that goes with the new-report alert.
    QString notificationSound() const;
    // The script that registers the token component, written and deleted by the program.
    QString tokenRegistrationScript() const;
    // The version file's last stamp ("Version.DMF") and its copy ("V.DMF").
    QString versionStampFile() const;
    QString versionOfferFile() const;
    // Where a downloaded installer is kept, and the installer itself.
    QString updatesFolder() const;
    QString installerFile() const;

private:
    QString m_folder;
};

// The files installed beside the program itself (given without a trailing separator).
class ProgramFiles
{
public:
    explicit ProgramFiles(QString programFolder);

    // The token component's library.
    QString tokenLibrary() const;
    // The key the token component reads from beside its library.
    QString tokenKey() const;
    // The tool that registers a component library for the user.
    QString registrationTool() const;
    // Where an installation keeps the program's local pages and sound (share/orvane beside the
    // program's own lib/orvane); a program run from its build folder has them beside itself.
    QString installedDataFolder() const;

private:
    QString m_folder;
};
