/*
 * Serves the five files under /monitor/ by name. file looks first for a file of that name in the
 * data folder, and otherwise generates it from the catalogue, the version channel or one of the
 * two fixed announcement texts set in the constructor. facts gives the date and size the same way
 * but reads only metadata for a data-folder file. reports builds a report index from the two
 * catalogue files and keeps it until either file's date changes, guarded by its own mutex.
 */
#include "MonitorFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString MonitorFiles::RecentName = QStringLiteral("TreeViewLast7Days.txt");
const QString MonitorFiles::ArchiveName = QStringLiteral("TreeViewArchive.txt");
const QString MonitorFiles::VersionName = QStringLiteral("version.txt");

namespace {

const QString SpecialName = QStringLiteral("special_announcements.txt");
const QString SequentialName = QStringLiteral("sequential_announcements.txt");

} // namespace

MonitorFiles::MonitorFiles(Catalogue &catalogue, VersionChannel &version, const QString &dataFolder)
    : m_catalogue(catalogue)
    , m_version(version)
    , m_dataFolder(dataFolder)
{
    // The announcement texts use CRLF line ends.
    replaceContent(m_specialAnnouncements,
                   "Welcome to the Maravel demo service.\r\n"
                   "New reports appear in the recent catalogue as they are published.\r\n");
    replaceContent(m_sequentialAnnouncements,
                   "1||Markets reopen at the usual hours after the holiday.||\r\n"
                   "2||The weekend outlook is free for every subscriber.||\r\n");
}

const QStringList &MonitorFiles::names()
{
    static const QStringList all
        = { RecentName, ArchiveName, SpecialName, SequentialName, VersionName };
    return all;
}

std::optional<ServedFile> MonitorFiles::file(const QString &name)
{
    // Only the five known names are served, so a request cannot reach any other file in the data
    // folder.
    if (!names().contains(name))
        return std::nullopt;
    // A data file takes precedence whenever it exists; if it then cannot be opened, the result is
    // nothing, not the generated file.
    if (!m_dataFolder.isEmpty() && QFileInfo::exists(QDir(m_dataFolder).filePath(name)))
        return dataFile(name);
    if (name == RecentName)
        return m_catalogue.recent();
    if (name == ArchiveName)
        return m_catalogue.archive();
    if (name == VersionName)
        return m_version.versionFile();
    // Any name that is left is one of the two announcement files.
    return name == SpecialName ? m_specialAnnouncements : m_sequentialAnnouncements;
}

std::optional<ServedFileFacts> MonitorFiles::facts(const QString &name)
{
    if (!names().contains(name))
        return std::nullopt;
    const QFileInfo data(QDir(m_dataFolder).filePath(name));
    if (!m_dataFolder.isEmpty() && data.exists()) {
        // An entry that exists but is not a readable file gives nothing.
        if (!data.isFile() || !data.isReadable())
            return std::nullopt;
        return ServedFileFacts { data.lastModified().toUTC(), data.size() };
    }
    // For a generated file the content is built just to learn its size.
    const std::optional<ServedFile> generated = file(name);
    if (!generated)
        return std::nullopt;
    return ServedFileFacts { generated->lastModified, generated->content.size() };
}

std::optional<ServedFile> MonitorFiles::dataFile(const QString &name) const
{
    QFile file(QDir(m_dataFolder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    ServedFile served;
    served.content = file.readAll();
    served.lastModified = QFileInfo(file).lastModified().toUTC();
    return served;
}

ReportIndex MonitorFiles::reports()
{
    const auto recent = file(RecentName);
    const auto archive = file(ArchiveName);
    // A missing file gets an invalid date, so a file appearing or going away also makes the index
    // differ from the stamps.
    const QDateTime recentStamp = recent ? recent->lastModified : QDateTime();
    const QDateTime archiveStamp = archive ? archive->lastModified : QDateTime();

    const std::lock_guard<std::mutex> lock(m_indexMutex);
    // The index is rebuilt when it is empty or when either stamp differs from the one it was built
    // from; the rebuild uses the content fetched before the lock was taken.
    if (m_index.isEmpty() || recentStamp != m_indexedRecent || archiveStamp != m_indexedArchive) {
        m_index = ReportIndex();
        if (recent)
            m_index.addCatalogue(recent->content);
        if (archive)
            m_index.addCatalogue(archive->content);
        m_indexedRecent = recentStamp;
        m_indexedArchive = archiveStamp;
    }
    // The index is returned by value, so the caller holds a copy after the lock is released.
    return m_index;
}

bool MonitorFiles::isRecentGenerated() const
{
    // True when no data file overrides the recent catalogue, so what the recent file shows comes
    // from the catalogue itself.
    return m_dataFolder.isEmpty() || !QFileInfo::exists(QDir(m_dataFolder).filePath(RecentName));
}
