#pragma once

#include "platform/TokenComponents.h"

#include <QString>
#include <functional>

struct Preferences;
class ErrorTrap;
class MessageBox;
class TokenRegistration;

// The subscriber's access tokens, made by the token component: the page token for report and
// stock-analysis pages, and the PDF token for the PDF access check.
class AccessToken
{
public:
    // `showUserSettings` opens the account settings without waiting, for missing credentials.
    AccessToken(TokenComponents &components, TokenRegistration &registration,
                const Preferences &preferences, MessageBox &messages, ErrorTrap &trap,
                std::function<void()> showUserSettings);

    // Empty after telling the user when the credentials are missing, and empty when the
    // component cannot be made even after registering it once (reported under "Encrypt").
    QString Encrypt(const QString &emailAddress, const QString &password);
    // The component is registered once when it cannot be made, as for the page token; a failure
    // is reported under "PDFEncrypt".
    QString PDFEncrypt(const QString &emailAddress, const QString &password,
                       const QString &pdfAddress);

    // An address or password of spaces only, or the password placeholder, counts as missing.
    static bool credentialsMissing(const QString &emailAddress, const QString &password);

private:
    TokenComponents::Result madeRegisteringOnce(const QString &first, const QString &second);

    TokenComponents &m_components;
    TokenRegistration &m_registration;
    const Preferences &m_preferences;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
    std::function<void()> m_showUserSettings;
};
