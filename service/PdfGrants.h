#pragma once

#include <chrono>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>

// Short-lived grants to read one report PDF, handed out as a cookie scoped to the PDF's path by
// the PDF access check (and by the report page, which links its PDF). The PDF address admits a
// request only with a live grant for that very path.
class PdfGrants
{
public:
    static constexpr const char *CookieName = "OrvanePdfGrant";
    static constexpr std::chrono::seconds Lifetime { 300 };
    // Grants kept at most; the one closest to its end makes room for a new one.
    static constexpr std::size_t MaxGrants = 10000;

    // A new grant for the PDF at the path, as the Set-Cookie value to send.
    std::string grant(const std::string &pdfPath);
    // Whether the request carries a live grant for its path.
    bool admits(const httplib::Request &request);

private:
    struct Grant
    {
        std::string pdfPath;
        std::chrono::steady_clock::time_point end;
    };
    void forgetEnded(std::chrono::steady_clock::time_point now);

    std::mutex m_mutex;
    std::map<std::string, Grant> m_grants;
};
