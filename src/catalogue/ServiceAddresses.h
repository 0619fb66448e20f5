#pragma once

#include <QString>

struct ReportDate;

// The files under "/monitor/" on the service that the program keeps copies of in its
// application folder, under the same names.
namespace MonitorFileNames {

inline const QString Recent = QStringLiteral("TreeViewLast7Days.txt");
inline const QString Archive = QStringLiteral("TreeViewArchive.txt");
inline const QString SpecialAnnouncements = QStringLiteral("special_announcements.txt");
inline const QString SequentialAnnouncements = QStringLiteral("sequential_announcements.txt");

} // namespace MonitorFileNames

// Every address the program asks of the service, built on its base address (scheme and host,
// without a trailing slash).
class ServiceAddresses
{
public:
    explicit ServiceAddresses(QString serviceBaseUrl);

    QString home() const;
    // One of MonitorFileNames.
    QString monitorFile(const QString &name) const;
    QString recentCatalogue() const;
    QString registrationPage() const;
    QString lostPasswordPage() const;
    // The service's pages that the Help menu opens.
    QString freeAccountPage() const;
    QString forgotPasswordPage() const;
    QString customerServicePage() const;
    QString developerSupportPage() const;
    QString feedbackPage() const;
    QString privacyPolicyPage() const;
    QString disclaimersPage() const;
    QString versionNotesPage() const;
    // The error sink, without its query.
    QString errorReportSink() const;
    // A report's page; `pageFile` is the report's file name as a page (".asp").
    QString reportPage(const ReportDate &date, const QString &pageFile,
                       const QString &pageToken) const;
    // A report's PDF file; `pdfFile` is the report's file name as a PDF (".PDF").
    QString reportPdf(const ReportDate &date, const QString &pdfFile) const;
    // The access check that leads on to a PDF when the token grants it.
    QString pdfAccessCheck(const QString &pdfToken) const;
    QString stockAnalysisPage(const QString &pageToken) const;
    // The file that names the version on offer and its installer.
    QString versionFile() const;

private:
    QString m_base;
};

// Every file the program keeps in its application folder (given without a trailing separator).
class LocalPaths
{
public:
    explicit LocalPaths(QString applicationFolder);

    // The local copy of one of MonitorFileNames.
    QString monitorCopy(const QString &name) const;
    QString timeStampFile() const;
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
