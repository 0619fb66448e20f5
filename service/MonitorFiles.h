#pragma once

#include "Catalogue.h"
#include "ReportIndex.h"
#include "ServedFile.h"
#include "VersionChannel.h"

#include <QString>
#include <QStringList>
#include <mutex>
#include <optional>

// The files under "/monitor/": the two catalogue files, the two announcement files and the
// version file. Each is generated, unless the data folder holds a file of that name: then that
// file is served as it is on disk, read anew for each request, dated by its time of change.
class MonitorFiles
{
public:
    static const QString RecentName;
    static const QString ArchiveName;
    static const QString VersionName;

    MonitorFiles(Catalogue &catalogue, VersionChannel &version, const QString &dataFolder);

    static const QStringList &names();
    // Nothing for a name that is not one of the files, or a data file that cannot be read.
    std::optional<ServedFile> file(const QString &name);
    // A file's time of change and size, as `file` would serve it, without reading a data file.
    std::optional<ServedFileFacts> facts(const QString &name);
    // The reports that the two catalogue files now list.
    ReportIndex reports();
    // Whether publishing a report changes what the recent file shows.
    bool isRecentGenerated() const;

private:
    std::optional<ServedFile> dataFile(const QString &name) const;

    Catalogue &m_catalogue;
    VersionChannel &m_version;
    const QString m_dataFolder;
    ServedFile m_specialAnnouncements;
    ServedFile m_sequentialAnnouncements;

    std::mutex m_indexMutex;
    QDateTime m_indexedRecent;
    QDateTime m_indexedArchive;
    ReportIndex m_index;
};
