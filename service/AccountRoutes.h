#pragma once

#include "AccountBook.h"
#include "PeerThrottle.h"

#include <httplib.h>

// The registration pages "/orvane/register1.asp" and "/orvane/register.aspx" (a form that
// creates a demo account) and the lost-password pages "/orvane/forgotpw.aspx" and
// "/orvane/LostPassword.asp". Forms are posted back to their own address. Each address may make
// a few accounts a minute, as each one costs a password hash.
class AccountRoutes
{
public:
    explicit AccountRoutes(AccountBook &accounts);
    static constexpr int RegistrationsPerMinute = 5;
    void install(httplib::Server &server);

private:
    void registration(const httplib::Request &request, httplib::Response &response);
    void lostPassword(const httplib::Request &request, httplib::Response &response);

    AccountBook &m_accounts;
    PeerThrottle m_registrations { RegistrationsPerMinute, std::chrono::minutes(1) };
};
