/*
 * Serves reports and their PDFs. A page needs a token in its "e" field naming a known account, and
 * answering it grants a cookie for the matching PDF, which reportPdf demands instead of a token.
 * pdfAccessCheck reads a PDF token and, once the account and the target address check out, grants
 * that PDF and redirects to it on the public address. The report routes and the PDF check all look
 * the report up through reportAt and answer 404 for any report the catalogue does not list.
 */
#include "ReportRoutes.h"

#include "QueryFields.h"
#include "Replies.h"
#include "ReportContent.h"
#include "ReportHtml.h"
#include "ReportPdf.h"
#include "StockAnalysisPage.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The server's routes use this looser pattern and reportAt reapplies the stricter one, so e.g. a
// file name with a dot or a lower-case month reaches a handler and gets 404 there.
const char *const ReportPattern = R"(/reports/\d{4}/[A-Za-z]{3}/Monitor\d{2}/[A-Za-z0-9_.\-]+)";

const QRegularExpression &reportPath()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^/reports/(\\d{4})/([A-Z][a-z]{2})/Monitor(\\d{2})/([A-Za-z0-9_\\-]+)\\.(asp|PDF)$"));
    return pattern;
}

const QString NoToken = QStringLiteral(
    "This report is for subscribers. Enter your e-mail address and password in the program's "
    "account settings, or create a free account.");
const QString BadToken = QStringLiteral(
    "The access token of this address is not valid. Open the report again from the program.");
const QString UnknownAccount = QStringLiteral(
    "The e-mail address or the password is not recognised. Check your account settings.");
const QString NoGrant
    = QStringLiteral("This PDF opens from its report in the program, or from the report's page.");

// The value of the one "e" field; answers 400 and gives nothing for a malformed query.
std::optional<std::string> tokenOf(const httplib::Request &request, httplib::Response &response)
{
    const auto fields = QueryFields::fromTarget(request.target);
    // A repeated "e" is refused as malformed rather than one of its values being chosen; a missing
    // one becomes the empty string.
    if (!fields || fields->count("e") > 1) {
        Replies::badRequest(response, QStringLiteral("The address's query is malformed."));
        return std::nullopt;
    }
    return fields->value("e").value_or(std::string());
}

} // namespace

ReportRoutes::ReportRoutes(MonitorFiles &files, const AccessTokens &tokens,
                           const AccountBook &accounts, PdfGrants &grants, const QString &publicUrl)
    : m_files(files)
    , m_tokens(tokens)
    , m_accounts(accounts)
    , m_grants(grants)
    , m_publicUrl(publicUrl)
{
}

void ReportRoutes::install(httplib::Server &server)
{
    // The handlers capture this, so the object must outlive the server's use of them.
    server.Get(std::string(ReportPattern) + R"(\.asp)",
               [this](const httplib::Request &request, httplib::Response &response) {
                   reportPage(request, response);
               });
    server.Get(std::string(ReportPattern) + R"(\.PDF)",
               [this](const httplib::Request &request, httplib::Response &response) {
                   reportPdf(request, response);
               });
    server.Get("/monitor/DB_PDFcheckaccess.asp",
               [this](const httplib::Request &request, httplib::Response &response) {
                   pdfAccessCheck(request, response);
               });
    server.Get("/monitor/StockServicePage_Redirect.asp",
               [this](const httplib::Request &request, httplib::Response &response) {
                   stockAnalysis(request, response);
               });
}

std::optional<ReportRoutes::Report> ReportRoutes::reportAt(const std::string &path)
{
    const QRegularExpressionMatch match = reportPath().match(QString::fromStdString(path));
    if (!match.hasMatch())
        return std::nullopt;
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    int month = 0;
    // Matches the English short month name, e.g. "Mar" gives 3; an unknown name leaves month at 0,
    // which makes the date invalid.
    for (int m = 1; m <= 12 && month == 0; ++m) {
        if (english.monthName(m, QLocale::ShortFormat) == match.captured(2))
            month = m;
    }
    const QDate date(match.captured(1).toInt(), month, match.captured(3).toInt());
    // A PDF address maps to the same .asp page file, so both forms share one catalogue entry; e.g.
    // /reports/2024/Mar/Monitor05/bonds.PDF gives 5 March 2024 and bonds.asp.
    const QString pageFile = match.captured(4) + QStringLiteral(".asp");
    if (!date.isValid())
        return std::nullopt;
    const auto title = m_files.reports().title(date, pageFile);
    if (!title)
        return std::nullopt;
    return Report { date, pageFile, *title };
}

bool ReportRoutes::admitPageToken(const httplib::Request &request, httplib::Response &response)
{
    const auto token = tokenOf(request, response);
    if (!token)
        return false;
    // Each failure writes its own 403 before returning false, so callers only need to stop.
    if (token->empty()) {
        Replies::accessDenied(response, NoToken);
        return false;
    }
    const auto credentials = m_tokens.readPageToken(*token);
    if (!credentials) {
        Replies::accessDenied(response, BadToken);
        return false;
    }
    if (!m_accounts.verify(credentials->email, credentials->password)) {
        Replies::accessDenied(response, UnknownAccount);
        return false;
    }
    return true;
}

void ReportRoutes::reportPage(const httplib::Request &request, httplib::Response &response)
{
    const auto report = reportAt(request.path);
    // An unlisted report answers 404 before any token is looked at.
    if (!report) {
        Replies::notFound(response);
        return;
    }
    if (!admitPageToken(request, response))
        return;
    // reportPath allows ".asp" only at the end of the path, so only the extension changes.
    const QString pdfPath = QString::fromStdString(request.path)
                                .replace(QStringLiteral(".asp"), QStringLiteral(".PDF"));
    // The cookie admits this report's PDF, so the link on the page opens without a token.
    response.set_header("Set-Cookie", m_grants.grant(pdfPath.toStdString()));
    Replies::html(response, 200,
                  ReportHtml::render(
                      ReportContent::make(report->date, report->pageFile, report->title), pdfPath));
}

void ReportRoutes::reportPdf(const httplib::Request &request, httplib::Response &response)
{
    const auto report = reportAt(request.path);
    if (!report) {
        Replies::notFound(response);
        return;
    }
    if (!m_grants.admits(request)) {
        Replies::accessDenied(response, NoGrant);
        return;
    }
    const QByteArray pdf
        = ReportPdf::render(ReportContent::make(report->date, report->pageFile, report->title));
    // reportAt has limited the last segment to letters, digits, '_' and '-' before ".PDF", so it
    // needs no quoting in the header.
    const std::string fileName = request.path.substr(request.path.rfind('/') + 1);
    response.set_header("Content-Disposition", "inline; filename=\"" + fileName + "\"");
    response.set_content(pdf.toStdString(), "application/pdf");
}

void ReportRoutes::pdfAccessCheck(const httplib::Request &request, httplib::Response &response)
{
    const auto token = tokenOf(request, response);
    if (!token)
        return;
    if (token->empty()) {
        Replies::accessDenied(response, NoToken);
        return;
    }
    const auto access = m_tokens.readPdfToken(*token);
    if (!access) {
        Replies::accessDenied(response, BadToken);
        return;
    }
    if (!m_accounts.verify(access->credentials.email, access->credentials.password)) {
        Replies::accessDenied(response, UnknownAccount);
        return;
    }
    // Only a report PDF of this very service is a target: the check never sends a browser on
    // to an address that the token's maker or the request's Host header chose elsewhere.
    const QUrl address(QString::fromStdString(access->pdfAddress), QUrl::StrictMode);
    // The address must parse in strict mode, have the public URL's scheme and, ignoring case, its
    // authority, and carry no query or fragment.
    if (!address.isValid() || address.scheme() != m_publicUrl.scheme()
        || address.authority().compare(m_publicUrl.authority(), Qt::CaseInsensitive) != 0
        || address.hasQuery() || address.hasFragment()) {
        Replies::badRequest(response,
                            QStringLiteral("The PDF address does not belong to this "
                                           "service."));
        return;
    }
    const std::string path = address.path(QUrl::FullyEncoded).toStdString();
    const auto report = reportAt(path);
    // reportAt also accepts page addresses; only one ending in ".PDF" is granted.
    if (!report || path.size() < 4 || path.compare(path.size() - 4, 4, ".PDF") != 0) {
        Replies::notFound(response);
        return;
    }
    // The redirect is rebuilt from the public URL with the checked path put in place of its own,
    // and the grant covers that same path.
    QUrl target = m_publicUrl;
    target.setPath(QString::fromStdString(path));
    response.set_header("Set-Cookie", m_grants.grant(path));
    response.set_redirect(target.toString(QUrl::FullyEncoded).toStdString(), 302);
}

void ReportRoutes::stockAnalysis(const httplib::Request &request, httplib::Response &response)
{
    // When admission fails, admitPageToken has already written the answer; the page is drawn for
    // today's date.
    if (admitPageToken(request, response))
        Replies::html(response, 200, StockAnalysisPage::render(QDate::currentDate()));
}
