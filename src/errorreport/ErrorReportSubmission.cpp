#include "errorreport/ErrorReportSubmission.h"

#include "errorreport/ErrorReport.h"
#include "errorreport/ErrorReportAddress.h"
#include "platform/HttpSender.h"
#include "platform/MessageBox.h"
#include "shell/AppState.h"

ErrorReportSubmission::ErrorReportSubmission(const AppState &state, HttpSender &http,
                                             MessageBox &messages)
    : m_state(state)
    , m_http(http)
    , m_messages(messages)
{
}

void ErrorReportSubmission::send(const QString &reportText)
{
    const QString emailAddress = m_state.account.EmailAddress;
    const QString routineTag = m_state.lastError.LastErrorRoutine;
    const QString html = ReportTextToHtml(reportText);
    m_http.sendGet(BuildErrorReportUrl(m_state.serviceBaseUrl, routineTag, html, emailAddress));
    m_messages.show(QStringLiteral("Thank you for reporting the error. We look forward to "
                                   "perfecting this software for your total satisfaction!"),
                    QStringLiteral("Orvane Error Reported"), MessageBox::Buttons::Ok);
}

bool ErrorReportSubmission::askToSend()
{
    return m_messages.show(QStringLiteral("An Error has occurred. Would you like to notify Maravel "
                                          "Technical Support?\r\nNOTE: An Internet Connection "
                                          "must be established to transfer the error report."),
                           QStringLiteral("Orvane Error Encountered."), MessageBox::Buttons::YesNo)
        == MessageBox::Yes;
}
