#pragma once

#include "Mailbox.h"
#include "VersionChannel.h"

#include <httplib.h>

// The service's own pages: the home page "/", the privacy policy, the disclaimers, the version
// notes, and the enquiry and feedback forms (whose messages the mailbox keeps).
class SiteRoutes
{
public:
    SiteRoutes(VersionChannel &version, Mailbox &messages);
    void install(httplib::Server &server);

private:
    void contactForm(const httplib::Request &request, httplib::Response &response,
                     const QString &title);

    VersionChannel &m_version;
    Mailbox &m_messages;
};
