#pragma once

#include "AccessTokens.h"
#include "AccountBook.h"
#include "MonitorFiles.h"

#include <httplib.h>

#include <QDate>

#include <optional>

// The report pages and PDFs under "/reports/YYYY/Mmm/MonitorDD/", the PDF access check and the
// stock-analysis page. Pages and the access check need the subscriber's token; the PDF itself is
// served to anyone, as the client downloads it without one.
class ReportRoutes
{
public:
    ReportRoutes(MonitorFiles &files, const AccessTokens &tokens, const AccountBook &accounts);
    void install(httplib::Server &server);

    // The day and page file of a report address's path, when it is one that the catalogue lists.
    struct Report
    {
        QDate date;
        QString pageFile;
        QString title;
    };
    std::optional<Report> reportAt(const std::string &path);

private:
    void reportPage(const httplib::Request &request, httplib::Response &response);
    void reportPdf(const httplib::Request &request, httplib::Response &response);
    void pdfAccessCheck(const httplib::Request &request, httplib::Response &response);
    void stockAnalysis(const httplib::Request &request, httplib::Response &response);
    // The page token of the request, checked against the accounts; answers and gives false when
    // it does not let the request through.
    bool admitPageToken(const httplib::Request &request, httplib::Response &response);

    MonitorFiles &m_files;
    const AccessTokens &m_tokens;
    const AccountBook &m_accounts;
};
