#include "catalogue/ServiceAddresses.h"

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

LocalPaths::LocalPaths(QString applicationFolder)
    : m_folder(std::move(applicationFolder))
{
}

QString LocalPaths::folder() const
{
    return m_folder;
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

QString LocalPaths::helpPage() const
{
    return m_folder + QStringLiteral("/local/help.html");
}
