#pragma once

#include "catalogue/ServiceAddresses.h"

#include <QString>

struct ErrorRecord;
struct UserAccount;
class HttpSender;
class MessageBox;

// Sending the error report to the service, and the question that offers it.
class ErrorReportSubmission
{
public:
    // The report names the account's e-mail address and the last error's routine.
    ErrorReportSubmission(ServiceAddresses service, const UserAccount &account,
                          const ErrorRecord &lastError, HttpSender &http, MessageBox &messages);

    // Sends the report as the box holds it now, under a subject naming the routine of the last
    // trapped error, then thanks the user. The answer of the service is not awaited.
    void send(const QString &reportText);

    // Asks whether to notify support; true on Yes.
    bool askToSend();

private:
    const ServiceAddresses m_service;
    const UserAccount &m_account;
    const ErrorRecord &m_lastError;
    HttpSender &m_http;
    MessageBox &m_messages;
};
