/*
 * Registers two GET routes. One serves a monitor file matched by name, with Last-Modified and
 * no-cache headers. The other serves the installer bytes, dated by the version file. Both read
 * through the shared MonitorFiles and VersionChannel on every request.
 */
#include "MonitorRoutes.h"

#include "Replies.h"

MonitorRoutes::MonitorRoutes(MonitorFiles &files, VersionChannel &version)
    : m_files(files)
    , m_version(version)
{
}

void MonitorRoutes::install(httplib::Server &server)
{
    // The pattern admits only letters, digits and underscores before .txt, so no slash or dot-dot
    // reaches the name lookup; only the path is matched, not the query.
    server.Get(R"(/monitor/([A-Za-z0-9_]+\.txt))",
               [this](const httplib::Request &request, httplib::Response &response) {
                   const QString name = QString::fromStdString(request.matches[1].str());
                   // A header probe gets the headers of the file as it is, uncompressed, without
                   // the file being read.
                   if (request.method == "HEAD") {
                       const auto facts = m_files.facts(name);
                       if (!facts) {
                           Replies::notFound(response);
                           return;
                       }
                       response.set_header("Last-Modified", httpDate(facts->lastModified));
                       response.set_header("Cache-Control", "no-cache");
                       response.set_header("Content-Type", "text/plain");
                       // The length is set by hand because no content is set, and it is the size a
                       // GET would send.
                       response.set_header("Content-Length", std::to_string(facts->size));
                       return;
                   }
                   const auto file = m_files.file(name);
                   if (!file) {
                       Replies::notFound(response);
                       return;
                   }
                   response.set_header("Last-Modified", httpDate(file->lastModified));
                   response.set_header("Cache-Control", "no-cache");
                   response.set_content(file->content.toStdString(), "text/plain");
               });

    server.Get(InstallerPath, [this](const httplib::Request &, httplib::Response &response) {
        const QByteArray installer = m_version.installer();
        // The installer is dated by the version file's time of change, not by a date of its own.
        response.set_header("Last-Modified", httpDate(m_version.versionFile().lastModified));
        response.set_content(installer.toStdString(), "application/octet-stream");
    });
}
