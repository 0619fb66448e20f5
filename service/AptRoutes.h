#pragma once

#include "AptRepository.h"

#include <httplib.h>

// The publisher's apt repository under "/apt/", where the program's apt source looks for it.
class AptRoutes
{
public:
    static constexpr const char *RepositoryPath = "/apt/";

    explicit AptRoutes(const AptRepository &repository);
    void install(httplib::Server &server);

private:
    // What one package download holds in memory at a time.
    static constexpr qint64 PackagePiece = 64 * 1024;

    bool servePackage(const QString &path, httplib::Response &response) const;

    const AptRepository &m_repository;
};
