/*
 * Serves the account-creation and lost-password HTML pages. install binds two addresses to each
 * page for both GET and POST. A GET shows the form, whose action is the requested path, and a POST
 * is handled in place. Registration checks the fields, then a per-address throttle, and only then
 * hands the entry to the AccountBook, mapping each outcome to a status and a page.
 */
#include "AccountRoutes.h"

#include "HtmlPage.h"
#include "QueryFields.h"
#include "RegistrationEntry.h"
#include "Replies.h"

namespace {

// The notice and the action are HTML-escaped before insertion, and an empty notice leaves no
// paragraph at all.
QString registrationForm(const std::string &action, const QString &notice)
{
    return QStringLiteral(
               "<h1>Create a free account</h1>\n%1"
               "<p>A demo account opens every report of the demo service in Orvane. Enter the "
               "same e-mail address and password in Orvane's account settings.</p>\n"
               "<form method=\"post\" action=\"%2\">\n"
               "<label for=\"first\">First name</label><input id=\"first\" name=\"firstName\" "
               "maxlength=\"100\">\n"
               "<label for=\"last\">Last name</label><input id=\"last\" name=\"lastName\" "
               "maxlength=\"100\">\n"
               "<label for=\"email\">E-mail address</label><input id=\"email\" name=\"email\" "
               "type=\"email\" required maxlength=\"254\">\n"
               "<label for=\"password\">Password</label><input id=\"password\" name=\"password\" "
               "type=\"password\" required maxlength=\"256\">\n"
               "<button type=\"submit\">Create account</button>\n</form>")
        .arg(notice.isEmpty()
                 ? QString()
                 : QStringLiteral("<p class=\"notice\">%1</p>\n").arg(HtmlPage::escape(notice)),
             HtmlPage::escape(action));
}

// The form has only the address field, because the POST handler never reads the form's fields.
QString lostPasswordForm(const std::string &action)
{
    return QStringLiteral("<h1>Lost password</h1>\n"
                          "<p>Enter the e-mail address of your account and we will send you a "
                          "link to choose a new password.</p>\n"
                          "<form method=\"post\" action=\"%1\">\n"
                          "<label for=\"email\">E-mail address</label><input id=\"email\" "
                          "name=\"email\" type=\"email\" required maxlength=\"254\">\n"
                          "<button type=\"submit\">Send link</button>\n</form>")
        .arg(HtmlPage::escape(action));
}

// An absent field reads as an empty string rather than failing the request.
QString text(const QueryFields &fields, const char *name)
{
    const std::string value = fields.value(name).value_or(std::string());
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

} // namespace

AccountRoutes::AccountRoutes(AccountBook &accounts)
    : m_accounts(accounts)
{
}

void AccountRoutes::install(httplib::Server &server)
{
    // Both addresses share one handler, which tells the form from the submission by the method, so
    // each alias posts back to itself.
    for (const char *path : { "/orvane/register1.asp", "/orvane/register.aspx" }) {
        const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
            registration(request, response);
        };
        server.Get(path, handler);
        server.Post(path, handler);
    }
    for (const char *path : { "/orvane/forgotpw.aspx", "/orvane/LostPassword.asp" }) {
        const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
            lostPassword(request, response);
        };
        server.Get(path, handler);
        server.Post(path, handler);
    }
}

void AccountRoutes::registration(const httplib::Request &request, httplib::Response &response)
{
    // The form, with a notice above it when an entry was refused.
    const auto showForm = [&](int status, const QString &notice) {
        Replies::html(response, status,
                      HtmlPage::render(QStringLiteral("Create a free account"),
                                       registrationForm(request.path, notice)));
    };
    // Any method other than POST gets the blank form with status 200.
    if (request.method != "POST") {
        showForm(200, QString());
        return;
    }
    const auto fields = QueryFields::parse(request.body);
    // A body that QueryFields cannot decode gets a plain 400 page, not the form.
    if (!fields) {
        Replies::badRequest(response, QStringLiteral("The form's data is malformed."));
        return;
    }
    // Only the address is trimmed here. The names are trimmed when AccountBook stores them, and
    // the password is kept as raw bytes, spaces included.
    const QString email = text(*fields, "email").trimmed();
    const QString firstName = text(*fields, "firstName");
    const QString lastName = text(*fields, "lastName");
    const std::string password = fields->value("password").value_or(std::string());
    // AccountBook::add runs the same checks again. Running them here first means a refused entry
    // never reaches the throttle below.
    if (!RegistrationEntry::isAcceptableEmail(email)
        || !RegistrationEntry::isAcceptableName(firstName)
        || !RegistrationEntry::isAcceptableName(lastName)
        || !RegistrationEntry::isAcceptablePassword(password)) {
        showForm(400, QStringLiteral("Please enter a valid e-mail address and a password."));
        return;
    }
    // Only entries that passed the checks use up the throttle's allowance, so a mistyped form
    // costs the sender none of the RegistrationsPerMinute accounts.
    if (!m_registrations.admit(request.remote_addr)) {
        response.set_header("Retry-After", std::to_string(m_registrations.window().count()));
        showForm(429,
                 QStringLiteral("Too many accounts were made from your address. Please try "
                                "again in a minute."));
        return;
    }
    // Every Outcome value has its own case, and each case ends the request with its own status:
    // 200, 409, 400 or 500.
    switch (m_accounts.add(email, firstName, lastName, password)) {
    case AccountBook::Outcome::Added:
        Replies::page(response, 200, QStringLiteral("Your account is ready"),
                      QStringLiteral("Enter %1 and your password in Orvane's account settings "
                                     "to read every report.")
                          .arg(email));
        return;
    case AccountBook::Outcome::AlreadyExists:
        showForm(409, QStringLiteral("An account for this e-mail address exists already."));
        return;
    // Reached when the book's checks, which run on the lowercased address, reject an entry that
    // passed above.
    case AccountBook::Outcome::Invalid:
        showForm(400, QStringLiteral("Please enter a valid e-mail address and a password."));
        return;
    // The entry was already removed from the book again, so the same address can be tried later.
    case AccountBook::Outcome::NotSaved:
        Replies::page(response, 500, Replies::statusText(500),
                      QStringLiteral("The account could not be saved. Please try again later."));
        return;
    }
}

void AccountRoutes::lostPassword(const httplib::Request &request, httplib::Response &response)
{
    const QString title = QStringLiteral("Lost password");
    if (request.method != "POST") {
        Replies::html(response, 200, HtmlPage::render(title, lostPasswordForm(request.path)));
        return;
    }
    // The answer is the same whether or not the address has an account, so that the page
    // tells nobody which addresses are subscribers.
    Replies::page(response, 200, QStringLiteral("Check your e-mail"),
                  QStringLiteral("If an account exists for that address, a link to choose a new "
                                 "password is on its way. The demo service sends no e-mail; "
                                 "create a new account instead."));
}
