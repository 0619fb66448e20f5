#pragma once

#include "MonitorFiles.h"
#include "VersionChannel.h"

#include <httplib.h>

// The files under "/monitor/" with their Last-Modified header, and the installer download.
// A query string (the client's "?D=..." that defeats caches) is accepted and ignored.
class MonitorRoutes
{
public:
    static constexpr const char *InstallerPath = "/download/OrvaneUpdate.exe";

    MonitorRoutes(MonitorFiles &files, VersionChannel &version);
    void install(httplib::Server &server);

private:
    MonitorFiles &m_files;
    VersionChannel &m_version;
};
