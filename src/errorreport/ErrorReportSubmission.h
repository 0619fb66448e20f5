#pragma once

#include <QString>

struct AppState;
class HttpSender;
class MessageBox;

// Sending the error report to the service, and the question that offers it.
class ErrorReportSubmission
{
public:
    ErrorReportSubmission(const AppState &state, HttpSender &http, MessageBox &messages);

    // Sends the report as the box holds it now, under a subject naming the routine of the last
    // trapped error, then thanks the user. The answer of the service is not awaited.
    void send(const QString &reportText);

    // Asks whether to notify support; true on Yes.
    bool askToSend();

private:
    const AppState &m_state;
    HttpSender &m_http;
    MessageBox &m_messages;
};
