#include "AptRoutes.h"

#include "Replies.h"
#include "ServedFile.h"

AptRoutes::AptRoutes(const AptRepository &repository)
    : m_repository(repository)
{
}

void AptRoutes::install(httplib::Server &server)
{
    // apt asks for the index files of a flat repository ("Suites: ./") under "./".
    server.Get(std::string(RepositoryPath) + R"((?:\./)?([A-Za-z0-9][A-Za-z0-9_.+~-]*))",
               [this](const httplib::Request &request, httplib::Response &response) {
                   const QString name = QString::fromStdString(request.matches[1].str());
                   const auto file = m_repository.file(name);
                   if (!file) {
                       Replies::notFound(response);
                       return;
                   }
                   response.set_header("Last-Modified", httpDate(m_repository.made()));
                   response.set_content(file->toStdString(),
                                        name.endsWith(QLatin1String(".deb"))
                                            ? "application/vnd.debian.binary-package"
                                            : "text/plain");
               });
}
