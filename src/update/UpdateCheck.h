#pragma once

#include "catalogue/ServiceAddresses.h"
#include "shell/StateFile.h"
#include "update/UpdateKeys.h"

#include <QByteArray>
#include <QList>
#include <functional>

class ErrorTrap;
class Installation;
class LocalFiles;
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
// to the download window; after a completed download the program closes for the installer. A
// program that the system's package manager installed only announces the newer version, which
// the package manager installs.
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
        const Installation &installation;
        // Only offers signed with one of these keys are made to the user.
        QList<QByteArray> trustedKeys = builtInUpdateKeys();
    };

    // What the check asks of the main window.
    struct WindowSteps
    {
        std::function<void()> stopCheckTimer;
        // Before the program closes for the installer.
        std::function<void()> removeTrayIcon;
    };

    UpdateCheck(SharedFlags &flags, Preferences &preferences, ServiceAddresses addresses,
                LocalPaths paths, Services services, WindowSteps window,
                UpdateWindowOpener &windows);

    // The automatic check once per start, and what both menu commands run.
    void runCheck();
    void CheckNewerVersion();
    void BeginDownloadProcess();
    // Tools > "Check Free Software Upgrades".
    void checkFreeUpgrade();

private:
    void waitForCatalogue();
    void recordStamp(const QString &stamp);
    void reportOfferNotWritten();
    bool upgradePending();
    bool pendingOfferVerifies() const;
    void dropPendingOffer();
    void writeUpgradePending(bool pending);
    void refuseUnverifiedOffer();
    // Asks whether to install the offered version and, on yes, runs the download window; true
    // when the check ends there (the program closes for the installer, or is ending).
    bool askToInstall();
    void leaveToPackageManager(const QString &version, bool announce);

    SharedFlags &m_flags;
    Preferences &m_preferences;
    ServiceAddresses m_addresses;
    LocalPaths m_paths;
    Services m_services;
    // "Version.DMF".
    StateFile m_stampFile;
    WindowSteps m_window;
    UpdateWindowOpener &m_windows;
    // A check already under way (the probe and the question wait) is not started again.
    bool m_checking = false;
    // The check was asked for from the Tools menu, which reports an offer it refused and
    // announces a newer version every time.
    bool m_askedFromMenu = false;
    // The offer just read was refused: the status line keeps saying so.
    bool m_offerRefused = false;
    bool m_offerNotWrittenReported = false;
};
