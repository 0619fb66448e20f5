#pragma once

#include "catalogue/ServiceAddresses.h"
#include "platform/UrlDownloader.h"
#include "sync/NewReportNotice.h"

#include <memory>

struct Preferences;
struct SharedFlags;
class CatalogueTrees;
class Clock;
class ErrorTrap;
class LocalFiles;
class MessageBox;
class StateFile;
class StatusLine;
class TimeStampProbe;

// Watching the service for new reports: the periodic check of the recent catalogue's stamp, and
// the refresh the user asks for from the Tools menu. A change brings both catalogue files down
// again, rebuilds both trees, tells the user of the new reports, and records the new stamp in
// "Time.dmf". What did not come down changes nothing and tells of nothing: the status line says
// why, and the refresh the user asked for tells it in a message too.
class NewReportCheck
{
public:
    NewReportCheck(SharedFlags &flags, Preferences &preferences, ServiceAddresses service,
                   LocalPaths local, LocalFiles &files, StateFile &stampFile, TimeStampProbe &probe,
                   UrlDownloader &downloader, CatalogueTrees &trees, const Clock &clock,
                   MessageBox &messages, std::unique_ptr<NewReportNotice> notice,
                   StatusLine &status, ErrorTrap &trap);

    // The tick of the window's 30-second timer: a check once `NextCheckTime` is reached.
    void checkIfDue();
    void CheckTimeStamp();
    // 1: the recent catalogue; 2: the archive. No probe, and the alert always comes.
    void RefreshCatalogue(int which);

    // The Tools menu's "Search For New Reports" and "Refresh Archives".
    void refreshRecent();
    void refreshArchives();

private:
    // How a catalogue download ended, and with which file.
    struct Fetched
    {
        UrlDownloader::Result result;
        QString address;
        QString localFile;
    };

    Fetched fetchBothCatalogues();
    static QString arrivalOf(const QString &copy);
    void checkFailed(const Fetched &fetched, const QString &stamp);
    void refreshFailed(const Fetched &fetched, const QString &title);
    void report(const Fetched &fetched, const QString &tag);
    void writeStamp(const QString &stamp);

    SharedFlags &m_flags;
    Preferences &m_preferences;
    const ServiceAddresses m_service;
    const LocalPaths m_local;
    LocalFiles &m_files;
    // "Time.dmf".
    StateFile &m_stampFile;
    TimeStampProbe &m_probe;
    UrlDownloader &m_downloader;
    CatalogueTrees &m_trees;
    const Clock &m_clock;
    MessageBox &m_messages;
    const std::unique_ptr<NewReportNotice> m_notice;
    StatusLine &m_status;
    ErrorTrap &m_trap;
    // A check is under way, perhaps waiting in its probe.
    bool m_checking = false;
    // The stamp at which a catalogue too large to take was last reported.
    QString m_tooLargeReportedFor;
};
