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

private:
    QString m_base;
};

// Every file the program keeps in its application folder (given without a trailing separator).
class LocalPaths
{
public:
    explicit LocalPaths(QString applicationFolder);

    QString folder() const;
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

private:
    QString m_folder;
};
