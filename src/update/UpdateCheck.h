#pragma once

#include "catalogue/ServiceAddresses.h"
#include "update/UpdateKeys.h"

#include <QByteArray>
#include <QList>

class ErrorTrap;
class LocalFiles;
class MainFormView;
class MessageBox;
class Pump;
class SettingsStore;
class StatusLine;
class TimeStampProbe;
class UpdateWindowOpener;
class UrlDownloader;
struct Preferences;
struct SharedFlags;

// Finds out whether the service offers a newer version, offers it, and hands an accepted upgrade
// to the download window; after a completed download the program closes for the installer.
class UpdateCheck
{
public:
    struct Services
    {
        SettingsStore &settings;
        LocalFiles &files;
        UrlDownloader &downloader;
        TimeStampProbe &probe;
        Pump &pump;
        MessageBox &messages;
        StatusLine &status;
        ErrorTrap &trap;
        // Only offers signed with one of these keys are made to the user.
        QList<QByteArray> trustedKeys = builtInUpdateKeys();
    };

    UpdateCheck(SharedFlags &flags, Preferences &preferences, ServiceAddresses addresses,
                LocalPaths paths, Services services, MainFormView &view,
                UpdateWindowOpener &windows);

    // The automatic check once per start, and what both menu commands run.
    void NewVersionTimer_Timer();
    void CheckNewerVersion();
    void BeginDownloadProcess();
    // Tools > "Check Free Software Upgrades".
    void CheckFreeUpgrade_Click();

private:
    void waitForCatalogue();
    bool upgradePending();
    void writeUpgradePending(bool pending);
    void refuseUnverifiedOffer();

    SharedFlags &m_flags;
    Preferences &m_preferences;
    ServiceAddresses m_addresses;
    LocalPaths m_paths;
    Services m_services;
    MainFormView &m_view;
    UpdateWindowOpener &m_windows;
    // A check already under way (the probe and the question wait) is not started again.
    bool m_checking = false;
    // The check was asked for from the Tools menu, which reports an offer it refused.
    bool m_askedFromMenu = false;
    // The offer just read was refused: the status line keeps saying so.
    bool m_offerRefused = false;
};
