#pragma once

#include "shell/LocalPaths.h"

#include <QString>

struct ReportDate;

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
