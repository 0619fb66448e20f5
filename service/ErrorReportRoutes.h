#pragma once

#include "Mailbox.h"

#include <httplib.h>

// The error report sink "/Fenwray/cs/senderror.aspx": the four fields "errorSubject",
// "errorMsg", "mailFormat" and "user" arrive in the query string; each report is kept in the
// mailbox (and, like every request, in the request log) and thanked for.
class ErrorReportRoutes
{
public:
    explicit ErrorReportRoutes(Mailbox &reports);
    void install(httplib::Server &server);

private:
    void receive(const httplib::Request &request, httplib::Response &response);

    Mailbox &m_reports;
};
