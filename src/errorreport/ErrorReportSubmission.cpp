/*
 * Sends the report as an HTML query to the service's error sink, and offers the question
 * beforehand, both through the HTTP sender and message box it is given. The account and the last
 * error are held by reference, so send reads their values at the moment it runs, not at
 * construction. Both referenced objects must outlive this one.
 */
#include "errorreport/ErrorReportSubmission.h"

#include "errorreport/ErrorReport.h"
#include "errorreport/ErrorReportAddress.h"
#include "platform/HttpSender.h"
#include "platform/MessageBox.h"
#include "shell/ErrorRecord.h"
#include "shell/UserAccount.h"

ErrorReportSubmission::ErrorReportSubmission(ServiceAddresses service, const UserAccount &account,
                                             const ErrorRecord &lastError, HttpSender &http,
                                             MessageBox &messages)
    : m_service(std::move(service))
    , m_account(account)
    , m_lastError(lastError)
    , m_http(http)
    , m_messages(messages)
{
}

void ErrorReportSubmission::send(const QString &reportText)
{
    const QString html = ReportTextToHtml(reportText);
    m_http.sendGet(BuildErrorReportUrl(m_service.errorReportSink(), m_lastError.LastErrorRoutine,
                                       html, m_account.EmailAddress));
    // The thanks are shown as soon as sendGet returns, whatever becomes of the request.
    m_messages.show(QStringLiteral("Thank you for reporting the error. We look forward to "
                                   "perfecting this software for your total satisfaction!"),
                    QStringLiteral("Orvane Error Reported"), MessageBox::Buttons::Ok);
}

bool ErrorReportSubmission::askToSend()
{
    // Only Yes gives true; any other answer gives false.
    return m_messages.show(QStringLiteral("An Error has occurred. Would you like to notify Maravel "
                                          "Technical Support?\r\nNOTE: An Internet Connection "
                                          "must be established to transfer the error report."),
                           QStringLiteral("Orvane Error Encountered."), MessageBox::Buttons::YesNo)
        == MessageBox::Yes;
}
