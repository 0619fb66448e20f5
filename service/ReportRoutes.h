#pragma once

#include "AccessTokens.h"
#include "AccountBook.h"
#include "MonitorFiles.h"
#include "PdfGrants.h"

#include <QDate>
#include <QUrl>
#include <httplib.h>
#include <optional>

// The report pages and PDFs under "/reports/YYYY/Mmm/MonitorDD/", the PDF access check and the
// stock-analysis page. Pages and the access check need the subscriber's token; a PDF needs the
// grant cookie that the access check (or its report page) hands out. The access check sends the
// browser on to the PDF at the service's public address, never at one the request names.
class ReportRoutes
{
public:
    ReportRoutes(MonitorFiles &files, const AccessTokens &tokens, const AccountBook &accounts,
                 PdfGrants &grants, const QString &publicUrl);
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
    PdfGrants &m_grants;
    const QUrl m_publicUrl;
};
