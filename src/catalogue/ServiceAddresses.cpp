/*
 * Builds every service address by appending fixed paths to the base address and, where one is
 * needed, a token or a report's date parts. The class holds only that base.
 */
#include "catalogue/ServiceAddresses.h"

#include "catalogue/ReportDate.h"

#include <utility>

ServiceAddresses::ServiceAddresses(QString serviceBaseUrl)
    : m_base(std::move(serviceBaseUrl))
{
}

QString ServiceAddresses::home() const
{
    // The base itself, with no path added.
    return m_base;
}

QString ServiceAddresses::monitorFile(const QString &name) const
{
    // Example: "version.txt" gives base + "/monitor/version.txt".
    return m_base + QStringLiteral("/monitor/") + name;
}

QString ServiceAddresses::recentCatalogue() const
{
    return monitorFile(MonitorFileNames::Recent);
}

QString ServiceAddresses::registrationPage() const
{
    return m_base + QStringLiteral("/orvane/register1.asp");
}

QString ServiceAddresses::lostPasswordPage() const
{
    return m_base + QStringLiteral("/orvane/LostPassword.asp");
}

QString ServiceAddresses::freeAccountPage() const
{
    return m_base + QStringLiteral("/orvane/register.aspx");
}

QString ServiceAddresses::forgotPasswordPage() const
{
    return m_base + QStringLiteral("/orvane/forgotpw.aspx");
}

QString ServiceAddresses::customerServicePage() const
{
    return m_base + QStringLiteral("/orvane/enquiry.aspx?cat=Orvane");
}

QString ServiceAddresses::developerSupportPage() const
{
    return m_base + QStringLiteral("/orvane/enquiry.aspx?cat=Technical");
}

QString ServiceAddresses::feedbackPage() const
{
    return m_base + QStringLiteral("/orvane/feedback.aspx?cat=Orvane");
}

QString ServiceAddresses::privacyPolicyPage() const
{
    return m_base + QStringLiteral("/orvane/privacy.html");
}

QString ServiceAddresses::disclaimersPage() const
{
    return m_base + QStringLiteral("/pop_up/Disclaimers.asp");
}

QString ServiceAddresses::versionNotesPage() const
{
    return m_base + QStringLiteral("/orvane/version.html");
}

QString ServiceAddresses::errorReportSink() const
{
    return m_base + QStringLiteral("/Fenwray/cs/senderror.aspx");
}

// Tokens go into addresses as the token component makes them: lowercase hexadecimal digits and,
// for PDFs, capital letters, none of which needs escaping.
QString ServiceAddresses::reportPage(const ReportDate &date, const QString &pageFile,
                                     const QString &pageToken) const
{
    // The page address is the PDF address built with the page file name, with the token added as
    // the "e" query value.
    return reportPdf(date, pageFile) + QStringLiteral("?e=") + pageToken;
}

QString ServiceAddresses::reportPdf(const ReportDate &date, const QString &pdfFile) const
{
    // Example: the date "2004", "Nov", "05" and the file "A.PDF" give base +
    // "/reports/2004/Nov/Monitor05/A.PDF".
    return m_base + QStringLiteral("/reports/") + date.YYYY + QLatin1Char('/') + date.Mmm
        + QStringLiteral("/Monitor") + date.DD + QLatin1Char('/') + pdfFile;
}

QString ServiceAddresses::pdfAccessCheck(const QString &pdfToken) const
{
    // Only the token goes into this address, as its "e" value; the PDF's own address does not
    // appear in it.
    return m_base + QStringLiteral("/monitor/DB_PDFcheckaccess.asp?e=") + pdfToken;
}

QString ServiceAddresses::stockAnalysisPage(const QString &pageToken) const
{
    return m_base + QStringLiteral("/monitor/StockServicePage_Redirect.asp?e=") + pageToken;
}

QString ServiceAddresses::versionFile() const
{
    // Lies in the same monitor folder as the recent catalogue.
    return monitorFile(QStringLiteral("version.txt"));
}
