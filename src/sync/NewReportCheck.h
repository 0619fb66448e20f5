#pragma once

#include "catalogue/ServiceAddresses.h"

struct Preferences;
struct SharedFlags;
class CatalogueTrees;
class Clock;
class ErrorTrap;
class LocalFiles;
class MessageBox;
class NewReportAlert;
class SoundPlayer;
class TimeStampProbe;
class TimeStampFile;
class UrlDownloader;

// Watching the service for new reports: the periodic check of the recent catalogue's stamp, and
// the refresh the user asks for from the Tools menu. A change brings both catalogue files down
// again, rebuilds both trees, alerts with the popup and the sound as the preferences allow, and
// records the new stamp in "Time.dmf".
class NewReportCheck
{
public:
    NewReportCheck(SharedFlags &flags, Preferences &preferences, ServiceAddresses service,
                   LocalPaths local, LocalFiles &files, TimeStampProbe &probe,
                   UrlDownloader &downloader, CatalogueTrees &trees, const Clock &clock,
                   MessageBox &messages, NewReportAlert &alert, SoundPlayer &sound,
                   ErrorTrap &trap);

    // The tick of the window's 30-second timer: a check once `NextCheckTime` is reached.
    void Timer1_Timer();
    void CheckTimeStamp();
    // 1: the recent catalogue; 2: the archive. No probe, and the alert always comes.
    void RefreshCatalogue(int which);

    // The Tools menu's "Search For New Reports" and "Refresh Archives".
    void RefreshRecent();
    void RefreshArchives();

private:
    void alert();
    void writeStamp(TimeStampFile &file, const QString &stamp);

    SharedFlags &m_flags;
    Preferences &m_preferences;
    const ServiceAddresses m_service;
    const LocalPaths m_local;
    LocalFiles &m_files;
    TimeStampProbe &m_probe;
    UrlDownloader &m_downloader;
    CatalogueTrees &m_trees;
    const Clock &m_clock;
    MessageBox &m_messages;
    NewReportAlert &m_alert;
    SoundPlayer &m_sound;
    ErrorTrap &m_trap;
    // A check is under way, perhaps waiting in its probe.
    bool m_checking = false;
};
