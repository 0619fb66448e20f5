/*
 * Receives error reports sent as GET requests. install registers one route, and its handler reads
 * the query fields from the request target. Each of four named fields must appear exactly once and
 * be valid UTF-8, or the request gets a bad-request reply and nothing is kept. The fields, with
 * the peer's address, then go to the mailbox, whose outcome picks the reply: a thank-you page, or
 * a 413, 429, 503 or 500 page for each kind of refusal.
 */
#include "ErrorReportRoutes.h"

#include "QueryFields.h"
#include "Replies.h"

#include <QStringDecoder>

namespace {

// The fields a report must carry, in the order they are stored; receive checks them in this order,
// so the reply names the earliest bad field in this list.
const char *const FieldNames[] = { "errorSubject", "errorMsg", "mailFormat", "user" };

// The UTF-8 text, or nothing when the bytes are not UTF-8.
std::optional<QString> utf8(const std::string &bytes)
{
    // Stateless makes each call decode the whole buffer on its own, so an incomplete sequence at
    // the end counts as an error instead of being held for a later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text
        = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

ErrorReportRoutes::ErrorReportRoutes(Mailbox &reports)
    : m_reports(reports)
{
}

void ErrorReportRoutes::install(httplib::Server &server)
{
    server.Get("/Fenwray/cs/senderror.aspx",
               [this](const httplib::Request &request, httplib::Response &response) {
                   receive(request, response);
               });
}

void ErrorReportRoutes::receive(const httplib::Request &request, httplib::Response &response)
{
    const auto fields = QueryFields::fromTarget(request.target);
    if (!fields) {
        Replies::badRequest(response, QStringLiteral("The report's query is malformed."));
        return;
    }
    std::vector<std::pair<QString, QString>> report;
    for (const char *name : FieldNames) {
        const auto value = fields->value(name);
        // A missing field and a field given more than once are refused alike.
        if (!value || fields->count(name) != 1) {
            Replies::badRequest(response,
                                QStringLiteral("The report needs exactly one field "
                                               "\"%1\".")
                                    .arg(QLatin1String(name)));
            return;
        }
        const auto text = utf8(*value);
        if (!text) {
            Replies::badRequest(
                response,
                QStringLiteral("The field \"%1\" is not UTF-8 text.").arg(QLatin1String(name)));
            return;
        }
        // The names are ASCII literals, so converting them from Latin-1 keeps them unchanged.
        report.emplace_back(QString::fromLatin1(name), *text);
    }
    // The sender is the peer address as the server saw it, and the mailbox charges its per-address
    // quota to it.
    switch (m_reports.keep(QString::fromStdString(request.remote_addr), report)) {
    case Mailbox::Outcome::Kept:
        Replies::page(response, 200, QStringLiteral("Thank you"),
                      QStringLiteral("Your error report has reached Maravel Technical Support. "
                                     "Thank you for helping us improve Orvane."));
        return;
    case Mailbox::Outcome::TooLarge:
        Replies::page(response, 413, Replies::statusText(413),
                      QStringLiteral("The report is too large to keep. Please shorten it."));
        return;
    case Mailbox::Outcome::SenderFull:
        Replies::page(response, 429, Replies::statusText(429),
                      QStringLiteral("The service keeps no more reports from your address for "
                                     "now. Please send it again later."));
        return;
    case Mailbox::Outcome::Full:
        Replies::page(response, 503, Replies::statusText(503),
                      QStringLiteral("The service keeps no more reports for now. Please send it "
                                     "again later."));
        return;
    case Mailbox::Outcome::NotWritten:
        Replies::page(response, 500, Replies::statusText(500),
                      QStringLiteral("The report could not be kept. Please send it again later."));
        return;
    }
}
