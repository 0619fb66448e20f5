/*
 * Exposes the apt repository with one GET route for every name: packages stream from disk through
 * a content provider, and index files come from memory. Both carry the repository's making time as
 * Last-Modified.
 */
#include "AptRoutes.h"

#include "Replies.h"
#include "ServedFile.h"

#include <QFile>
#include <memory>

AptRoutes::AptRoutes(const AptRepository &repository)
    : m_repository(repository)
{
}

void AptRoutes::install(httplib::Server &server)
{
    // apt asks for the index files of a flat repository ("Suites: ./") under "./".
    server.Get(std::string(RepositoryPath) + R"((?:\./)?()" + AptRepository::FileNamePattern + ")",
               [this](const httplib::Request &request, httplib::Response &response) {
                   const QString name = QString::fromStdString(request.matches[1].str());
                   if (const auto path = m_repository.packagePath(name)) {
                       if (!servePackage(*path, response))
                           Replies::notFound(response);
                       return;
                   }
                   const auto file = m_repository.file(name);
                   if (!file) {
                       Replies::notFound(response);
                       return;
                   }
                   response.set_header("Last-Modified", httpDate(m_repository.made()));
                   response.set_content(file->toStdString(), "text/plain");
               });
}

// A piece at a time from the disk, so that each download costs a piece of memory, not the file.
bool AptRoutes::servePackage(const QString &path, httplib::Response &response) const
{
    // The pointer is shared so that the provider's copy keeps the file open for as long as the
    // server holds the provider.
    const auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    response.set_header("Last-Modified", httpDate(m_repository.made()));
    response.set_content_provider(
        std::size_t(file->size()), "application/vnd.debian.binary-package",
        [file](std::size_t offset, std::size_t length, httplib::DataSink &sink) {
            if (!file->seek(qint64(offset)))
                return false;
            // Each call seeks to the server's offset and reads at most PackagePiece bytes; an
            // empty read or a failed write returns false and ends the transfer.
            const QByteArray piece = file->read(qMin(qint64(length), PackagePiece));
            return !piece.isEmpty() && sink.write(piece.constData(), std::size_t(piece.size()));
        });
    return true;
}
