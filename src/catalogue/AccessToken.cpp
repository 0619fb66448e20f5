/*
 * Makes the access tokens through the token components. When a component cannot be made, it is
 * registered once and the call is retried. Every other failure goes to the error trap. The page
 * token first checks for missing credentials. The PDF token does no such check, and when the
 * preferences ask for PDF viewing it passes the token through the PDF digit table.
 */
#include "catalogue/AccessToken.h"

#include "catalogue/TokenRegistration.h"
#include "platform/MessageBox.h"
#include "platform/TokenComponents.h"
#include "qv3/PdfDigitTable.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/Preferences.h"
#include "shell/RuntimeError.h"
#include "shell/UserAccount.h"

namespace {

// A failed call goes to the error trap with line 0: the token routines do not count lines.
void reportFailure(ErrorTrap &trap, const TokenComponents::Result &result, const QString &tag)
{
    // The result's own description is used when it has one. Otherwise the classic description for
    // its error number is used.
    const QString description = result.errorDescription.isEmpty()
        ? RuntimeError::classicDescription(result.errorNumber)
        : result.errorDescription;
    trap.report(description, result.errorNumber, 0, tag);
}

} // namespace

AccessToken::AccessToken(TokenComponents &components, TokenRegistration &registration,
                         const Preferences &preferences, MessageBox &messages, ErrorTrap &trap,
                         std::function<void()> showUserSettings)
    : m_components(components)
    , m_registration(registration)
    , m_preferences(preferences)
    , m_messages(messages)
    , m_trap(trap)
    , m_showUserSettings(std::move(showUserSettings))
{
}

bool AccessToken::credentialsMissing(const QString &emailAddress, const QString &password)
{
    const QString trimmedPassword = password.trimmed();
    // For example, an address of "   " counts as missing, and so does a password equal to the
    // placeholder. Surrounding spaces are trimmed before the password is compared.
    return emailAddress.trimmed().isEmpty() || trimmedPassword.isEmpty()
        || trimmedPassword == QLatin1String(PasswordPlaceholder);
}

QString AccessToken::Encrypt(const QString &emailAddress, const QString &password)
{
    if (credentialsMissing(emailAddress, password)) {
        // The account settings open first, and the message about the missing credentials follows
        // them.
        m_showUserSettings();
        m_messages.show(
            QStringLiteral("Username or Password is Missing. Please re-enter your Username and "
                           "Password.\r\n\r\n   - If you do not have an account you may register "
                           "for FREE by clicking HELP/REGISTER FREE ACCOUNT menu item.\r\n   - If "
                           "you have an account and do not know your access information you may "
                           "retieve it by clicking HELP/RETRIEVE LOST PASWORD menu item"),
            QStringLiteral("Username or Password Missing"), MessageBox::Buttons::Ok);
        return QString();
    }
    const TokenComponents::Result made = madeRegisteringOnce(emailAddress, password);
    // After a failure is reported, the result's token is still returned as it stands.
    if (made.errorNumber != 0)
        reportFailure(m_trap, made, QStringLiteral("Encrypt"));
    return made.token;
}

QString AccessToken::PDFEncrypt(const QString &emailAddress, const QString &password,
                                const QString &pdfAddress)
{
    // The address and password are joined with "||" as the first input and the PDF address is the
    // second. For example, "a@b" and "pw" give "a@b||pw".
    const TokenComponents::Result made
        = madeRegisteringOnce(emailAddress + QStringLiteral("||") + password, pdfAddress);
    if (made.errorNumber != 0) {
        reportFailure(m_trap, made, QStringLiteral("PDFEncrypt"));
        return made.token;
    }
    // The digit table is applied only on success and only when `ViewAsPDF` is set. Otherwise the
    // component's token is returned unchanged.
    if (!m_preferences.ViewAsPDF)
        return made.token;
    return QString::fromStdString(qv3::applyPdfDigitTable(made.token.toStdString()));
}

// One registration per call: a component that still cannot be made is the caller's to report.
TokenComponents::Result AccessToken::madeRegisteringOnce(const QString &first,
                                                         const QString &second)
{
    TokenComponents::Result made = m_components.GetEncryptedString(first, second);
    // Only this error number triggers the single registration and retry. Any other error, or a
    // second failure, goes back to the caller unchanged.
    if (made.errorNumber == ErrorNumbers::ComponentCannotBeCreated) {
        m_registration.RegisterTokenComponent();
        made = m_components.GetEncryptedString(first, second);
    }
    return made;
}
