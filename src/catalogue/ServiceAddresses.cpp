#include "catalogue/ServiceAddresses.h"

#include "catalogue/ReportDate.h"

#include <QDir>
#include <utility>

ServiceAddresses::ServiceAddresses(QString serviceBaseUrl)
    : m_base(std::move(serviceBaseUrl))
{
}

QString ServiceAddresses::home() const
{
    return m_base;
}

QString ServiceAddresses::monitorFile(const QString &name) const
{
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
    return reportPdf(date, pageFile) + QStringLiteral("?e=") + pageToken;
}

QString ServiceAddresses::reportPdf(const ReportDate &date, const QString &pdfFile) const
{
    return m_base + QStringLiteral("/reports/") + date.YYYY + QLatin1Char('/') + date.Mmm
        + QStringLiteral("/Monitor") + date.DD + QLatin1Char('/') + pdfFile;
}

QString ServiceAddresses::pdfAccessCheck(const QString &pdfToken) const
{
    return m_base + QStringLiteral("/monitor/DB_PDFcheckaccess.asp?e=") + pdfToken;
}

QString ServiceAddresses::stockAnalysisPage(const QString &pageToken) const
{
    return m_base + QStringLiteral("/monitor/StockServicePage_Redirect.asp?e=") + pageToken;
}

LocalPaths::LocalPaths(QString applicationFolder)
    : m_folder(std::move(applicationFolder))
{
}

QString LocalPaths::monitorCopy(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

QString LocalPaths::timeStampFile() const
{
    return m_folder + QStringLiteral("/Time.dmf");
}

QString LocalPaths::downloadsFolder() const
{
    return m_folder + QStringLiteral("/downloads");
}

QString LocalPaths::onlinePage() const
{
    return m_folder + QStringLiteral("/local/online.html");
}

QString LocalPaths::offlinePage() const
{
    return m_folder + QStringLiteral("/local/offline.html");
}

QString LocalPaths::notificationSound() const
{
    return m_folder + QStringLiteral("/sound/Notify.wav");
}

QString LocalPaths::tokenRegistrationScript() const
{
#ifdef Q_OS_WIN
    return m_folder + QStringLiteral("/DOScmd.bat");
#else
    return m_folder + QStringLiteral("/DOScmd.sh");
#endif
}

ProgramFiles::ProgramFiles(QString programFolder)
    : m_folder(std::move(programFolder))
{
}

QString ProgramFiles::tokenLibrary() const
{
#ifdef Q_OS_WIN
    return m_folder + QStringLiteral("/QV3.dll");
#else
    return m_folder + QStringLiteral("/QV3.so");
#endif
}

QString ProgramFiles::tokenKey() const
{
    return m_folder + QStringLiteral("/QV3.key");
}

QString ProgramFiles::registrationTool() const
{
#ifdef Q_OS_WIN
    return m_folder + QStringLiteral("/qv3-register.exe");
#else
    return m_folder + QStringLiteral("/qv3-register");
#endif
}

QString ProgramFiles::installedDataFolder() const
{
    return QDir::cleanPath(m_folder + QStringLiteral("/" ORVANE_INSTALLED_DATA_FROM_PROGRAM));
}

QString LocalPaths::helpPage() const
{
    return m_folder + QStringLiteral("/local/help.html");
}

QString ServiceAddresses::versionFile() const
{
    return monitorFile(QStringLiteral("version.txt"));
}

QString LocalPaths::versionStampFile() const
{
    return m_folder + QStringLiteral("/Version.DMF");
}

QString LocalPaths::versionOfferFile() const
{
    return m_folder + QStringLiteral("/V.DMF");
}

QString LocalPaths::updatesFolder() const
{
    return m_folder + QStringLiteral("/Updates");
}

QString LocalPaths::installerFile() const
{
#ifdef Q_OS_WIN
    return updatesFolder() + QStringLiteral("/OrvaneUpdate.exe");
#else
    return updatesFolder() + QStringLiteral("/OrvaneUpdate");
#endif
}
