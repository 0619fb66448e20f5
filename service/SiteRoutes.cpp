/*
 * Registers the service's own pages on the server: three fixed pages wrapped by HtmlPage, a
 * version page built per request from VersionChannel, and two contact forms. Each form address
 * answers GET with the form and POST by handing the sender's address and the posted fields to the
 * Mailbox, whose outcome chooses the status and the page shown. Every text taken from the request
 * or the version is HTML-escaped before it enters a page.
 */
#include "SiteRoutes.h"

#include "HtmlPage.h"
#include "QueryFields.h"
#include "Replies.h"

namespace {

const char *const Home = R"(<h1>Market reports and forecasts</h1>
<p>Maravel publishes market reports every trading day: a morning brief, desk reports on
equities, bonds, currencies and commodities, technical analysis and a closing summary. Orvane
brings them to your desktop and tells you the moment a new one is out.</p>
<p><a href="/orvane/register.aspx">Create a free account</a> to read the reports, or
<a href="/orvane/version.html">see what is new in Orvane</a>.</p>)";

const char *const Privacy = R"(<h1>Privacy policy</h1>
<p>We keep the e-mail address, name and a salted hash of the password of each account. We never
keep a password itself.</p>
<p>Error reports that you choose to send contain the program's settings and a description of
your computer; we use them only to correct faults.</p>
<p>This demo service keeps its data on the computer it runs on and shares it with nobody.</p>)";

const char *const Disclaimers = R"(<h1>Required disclaimers</h1>
<p>The reports are for information only. They are not an offer or a recommendation to buy or
sell any security.</p>
<p>Past performance is no guide to future returns. Prices and figures in the demo reports are
generated and do not describe any real market.</p>)";

} // namespace

SiteRoutes::SiteRoutes(VersionChannel &version, Mailbox &messages)
    : m_version(version)
    , m_messages(messages)
{
}

void SiteRoutes::install(httplib::Server &server)
{
    // The outer lambda captures the server by reference and is used only inside install; each
    // handler it registers copies the title and the pointer to a string literal, which lives for
    // the whole program.
    const auto fixed = [&server](const char *path, const QString &title, const char *body) {
        server.Get(path, [title, body](const httplib::Request &, httplib::Response &response) {
            Replies::html(response, 200, HtmlPage::render(title, QString::fromUtf8(body)));
        });
    };
    fixed("/", QStringLiteral("Maravel"), Home);
    fixed("/orvane/privacy.html", QStringLiteral("Privacy policy"), Privacy);
    fixed("/pop_up/Disclaimers.asp", QStringLiteral("Required disclaimers"), Disclaimers);

    server.Get("/orvane/version.html",
               [this](const httplib::Request &, httplib::Response &response) {
                   // The version is read at each request, not at install, so the page shows what
                   // the channel holds when asked.
                   const QString body
                       = QStringLiteral(
                             "<h1>Version information</h1>\n"
                             "<p>The current version of Orvane is <strong>%1</strong>.</p>\n"
                             "<p>Orvane checks for a new version shortly after it starts, and "
                             "whenever you choose Tools &gt; Check Free Software Upgrades. A "
                             "downloaded update is started only when its digest matches the one "
                             "the service publishes.</p>")
                             .arg(HtmlPage::escape(m_version.version()));
                   Replies::html(response, 200,
                                 HtmlPage::render(QStringLiteral("Version information"), body));
               });

    // The same handler serves both methods for each form; contactForm tells them apart by
    // request.method.
    for (const auto &[path, title] : { std::pair { "/orvane/enquiry.aspx", "Contact us" },
                                       std::pair { "/orvane/feedback.aspx", "Feedback" } }) {
        const QString heading = QString::fromLatin1(title);
        const auto handler
            = [this, heading](const httplib::Request &request, httplib::Response &response) {
                  contactForm(request, response, heading);
              };
        server.Get(path, handler);
        server.Post(path, handler);
    }
}

void SiteRoutes::contactForm(const httplib::Request &request, httplib::Response &response,
                             const QString &title)
{
    // The query is checked on both methods, since the topic under "cat" comes from it even when
    // the form's fields come in the body.
    const auto query = QueryFields::fromTarget(request.target);
    if (!query) {
        Replies::badRequest(response, QStringLiteral("The address's query is malformed."));
        return;
    }
    // A missing "cat" falls back to "General"; "/orvane/feedback.aspx?cat=Reports" gives the topic
    // "Reports".
    const std::string category = query->value("cat").value_or("General");
    if (request.method == "POST") {
        // The body is parsed with the same parser as queries; a malformed body gets 400 and
        // nothing is kept.
        const auto fields = QueryFields::parse(request.body);
        if (!fields) {
            Replies::badRequest(response, QStringLiteral("The form's data is malformed."));
            return;
        }
        // The form's title and topic go first, then the posted fields in the order that
        // fields->all() gives them.
        std::vector<std::pair<QString, QString>> message { { QStringLiteral("form"), title },
                                                           { QStringLiteral("cat"),
                                                             QString::fromStdString(category) } };
        for (const auto &[name, value] : fields->all())
            message.emplace_back(QString::fromStdString(name), QString::fromStdString(value));
        // The client's address is passed so the mailbox can judge each sender alone, which its
        // SenderFull outcome reports as 429.
        switch (m_messages.keep(QString::fromStdString(request.remote_addr), message)) {
        case Mailbox::Outcome::Kept:
            Replies::page(response, 200, QStringLiteral("Thank you"),
                          QStringLiteral("Your message has reached us. We answer within two "
                                         "working days."));
            return;
        case Mailbox::Outcome::TooLarge:
            Replies::page(response, 413, Replies::statusText(413),
                          QStringLiteral("Your message is too long. Please shorten it."));
            return;
        case Mailbox::Outcome::SenderFull:
            Replies::page(response, 429, Replies::statusText(429),
                          QStringLiteral("We take no more messages from your address for now. "
                                         "Please try again later."));
            return;
        case Mailbox::Outcome::Full:
            Replies::page(response, 503, Replies::statusText(503),
                          QStringLiteral("We take no more messages for now. Please try again "
                                         "later."));
            return;
        case Mailbox::Outcome::NotWritten:
            Replies::page(response, 500, Replies::statusText(500),
                          QStringLiteral("Your message could not be kept. Please try again "
                                         "later."));
            return;
        }
        return;
    }
    // The form posts back to the address it was fetched from, query included, so the topic carries
    // over into the POST; the target is escaped since it is the client's text. The maxlength
    // limits hold only in the browser; a post is judged by the mailbox alone.
    const QString body
        = QStringLiteral("<h1>%1</h1>\n<p>Topic: %2</p>\n"
                         "<form method=\"post\" action=\"%3\">\n"
                         "<label for=\"email\">Your e-mail address</label><input id=\"email\" "
                         "name=\"email\" type=\"email\" maxlength=\"254\">\n"
                         "<label for=\"message\">Message</label><textarea id=\"message\" "
                         "name=\"message\" rows=\"8\" maxlength=\"4000\" required></textarea>\n"
                         "<button type=\"submit\">Send</button>\n</form>")
              .arg(HtmlPage::escape(title), HtmlPage::escape(category),
                   HtmlPage::escape(request.target));
    Replies::html(response, 200, HtmlPage::render(title, body));
}
