#include "update/UpdateCheck.h"

#include "platform/Installation.h"
#include "platform/LocalFiles.h"
#include "platform/MessageBox.h"
#include "platform/Pump.h"
#include "platform/SettingsStore.h"
#include "platform/UrlDownloader.h"
#include "shell/CatalogueHold.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/Preferences.h"
#include "shell/RuntimeError.h"
#include "shell/SettingsKeys.h"
#include "shell/SharedFlags.h"
#include "shell/StatusLine.h"
#include "shell/ValueText.h"
#include "sync/ServerTimeStamp.h"
#include "update/NewerVersionAction.h"
#include "update/UpdateWindowOpener.h"
#include "update/VersionNumber.h"
#include "update/VersionOffer.h"

#include <utility>

UpdateCheck::UpdateCheck(SharedFlags &flags, Preferences &preferences, ServiceAddresses addresses,
                         LocalPaths paths, Services services, WindowSteps window,
                         UpdateWindowOpener &windows)
    : m_flags(flags)
    , m_preferences(preferences)
    , m_addresses(std::move(addresses))
    , m_paths(std::move(paths))
    , m_services(services)
    , m_stampFile(services.files, m_paths.versionStampFile())
    , m_window(std::move(window))
    , m_windows(windows)
{
}

void UpdateCheck::runCheck()
{
    m_window.stopCheckTimer();
    if (m_checking)
        return;
    m_checking = true;
    m_preferences.NewVersionUpgrade = upgradePending();
    if (m_preferences.NewVersionUpgrade && !pendingOfferVerifies())
        dropPendingOffer();
    if (m_preferences.NewVersionUpgrade)
        BeginDownloadProcess();
    else
        CheckNewerVersion();
    m_checking = false;
}

void UpdateCheck::CheckNewerVersion()
{
    m_services.trap.trapErrors(QStringLiteral("CheckNewerVersion_Error"), [this](ErrorLine &) {
        m_services.status.DisplayStatus(StatusKeyword::CheckVersion);
        if (!m_stampFile.exists())
            recordStamp(QString());
        const QString stored = m_stampFile.read();
        const QString fresh = m_services.probe.GetTimeStamp(m_addresses.versionFile());
        if (m_flags.ProgramEnding)
            return;
        const bool changed = !ServerTimeStamp::storedStampUsable(stored)
            || (ServerTimeStamp::freshStampUsable(fresh)
                && !ServerTimeStamp::sameStamp(fresh, stored));
        if (changed) {
            // The version file is no catalogue: new-report checks go on while it comes down.
            const UrlDownloader::Outcome outcome
                = m_services.downloader.fetch(m_addresses.versionFile(), m_paths.versionOfferFile())
                      .outcome;
            if (m_flags.ProgramEnding)
                return;
            // The stamp says which version file the program has read: after a failed transfer
            // the next check fetches the file again.
            if (outcome == UrlDownloader::Outcome::Replaced)
                recordStamp(fresh);
            else if (outcome == UrlDownloader::Outcome::NotWritten)
                reportOfferNotWritten();
        }
        // The package manager may not have installed the version announced before: the menu
        // tells of it again, from the version file at hand.
        if (changed || (m_askedFromMenu && m_services.installation.isPackaged())) {
            BeginDownloadProcess();
            if (m_offerRefused)
                return;
        }
        m_services.status.DisplayStatus(StatusKeyword::Idle);
    });
}

void UpdateCheck::BeginDownloadProcess()
{
    m_offerRefused = false;
    m_services.trap.trapErrors(QStringLiteral("BeginDownloadProcess_Error"), [this](ErrorLine &) {
        m_services.status.DisplayStatus(StatusKeyword::VersionFound);
        const std::optional<QByteArray> offerFile
            = m_services.files.read(m_paths.versionOfferFile());
        if (!offerFile) {
            writeUpgradePending(false);
            return;
        }
        const VersionOffer offer = VersionOffer::fromFileContent(*offerFile);
        // The signature comes first: whatever is not the publisher's (an empty answer, a login
        // page of the network in between) is refused, not read as a version.
        if (!offer.isSignedBy(m_services.trustedKeys)) {
            if (!VersionNumber::isReadable(offer.version)
                || VersionNumber::isNewer(offer.version, VersionNumber::ownVersion()))
                refuseUnverifiedOffer();
            else
                m_services.status.DisplayStatus(StatusKeyword::Idle);
            return;
        }
        if (VersionNumber::isNewer(offer.version, VersionNumber::ownVersion())) {
            const NewerVersionAction action = newerVersionAction(
                m_services.installation.isPackaged(), m_askedFromMenu, offer.version,
                SettingsKeys::AnnouncedVersion.read(m_services.settings));
            if (action == NewerVersionAction::AskToInstall) {
                if (askToInstall())
                    return;
            } else {
                leaveToPackageManager(offer.version, action == NewerVersionAction::Announce);
                if (m_flags.ProgramEnding)
                    return;
            }
        }
        m_services.status.DisplayStatus(StatusKeyword::Idle);
    });
}

bool UpdateCheck::askToInstall()
{
    const int answer = m_services.messages.show(
        QStringLiteral("A newer version of the Orvane Market Alert Software has been "
                       "detected.\r\nWould you like to Download/Upgrade it now?"),
        QStringLiteral("New Software Alert!"), MessageBox::Buttons::YesNo,
        MessageBox::Icon::Question);
    if (m_flags.ProgramEnding)
        return true;
    if (answer != MessageBox::Yes) {
        m_flags.NewVersionDetected = true;
        writeUpgradePending(true);
        return false;
    }
    m_services.status.DisplayStatus(StatusKeyword::DLUpdate);
    if (!m_services.files.isFolder(m_paths.updatesFolder())
        && !m_services.files.createFolder(m_paths.updatesFolder()))
        throw RuntimeError(ErrorNumbers::PathFileAccessError);
    waitForCatalogue();
    if (m_flags.ProgramEnding)
        return true;
    {
        const CatalogueHold hold(m_flags);
        m_windows.showDownloadWindow();
    }
    if (m_flags.DownloadCancelled || m_flags.ProgramEnding)
        return false;
    m_flags.NewVersionDetected = false;
    m_window.removeTrayIcon();
    m_flags.UpgradeInstall = true;
    m_windows.closeMainWindow();
    return true;
}

// The program cannot replace files that the package manager installed; the package manager
// installs the newer version from the publisher's repository, so the program only tells of it
// and downloads and starts nothing. An upgrade left pending by an earlier question is settled.
void UpdateCheck::leaveToPackageManager(const QString &version, bool announce)
{
    if (m_preferences.NewVersionUpgrade)
        writeUpgradePending(false);
    if (!announce)
        return;
    m_services.messages.show(
        QStringLiteral("Version %1 of the Orvane Market Alert Software is available.\r\nIt is "
                       "installed by your system's package manager: with your other system "
                       "updates, or now from your software updater.")
            .arg(version),
        QStringLiteral("New Software Alert!"), MessageBox::Buttons::Ok,
        MessageBox::Icon::Information);
    SettingsKeys::AnnouncedVersion.write(m_services.settings, version);
    if (!m_services.settings.sync())
        throw RuntimeError(ErrorNumbers::PathFileAccessError);
}

void UpdateCheck::checkFreeUpgrade()
{
    if (m_checking) {
        m_services.messages.show(QStringLiteral("Orvane is already checking the Maravel Network "
                                                "for updates.\r\nYou will be notified if an "
                                                "update is located."),
                                 QStringLiteral("Search: Orvane Updates"));
        return;
    }
    m_services.messages.show(QStringLiteral("Orvane will now check the Maravel Network for "
                                            "updates.\r\nYou will be notified if an update is "
                                            "located."),
                             QStringLiteral("Search: Orvane Updates"));
    m_askedFromMenu = true;
    runCheck();
    m_askedFromMenu = false;
}

// An offer that the publisher's key does not vouch for may come from anyone between the user and
// the service: it is not made, and the user learns that one was refused.
void UpdateCheck::refuseUnverifiedOffer()
{
    m_offerRefused = true;
    m_services.status.DisplayStatus(StatusKeyword::UpdateUnverified);
    if (m_askedFromMenu)
        m_services.messages.show(
            QStringLiteral("An update was offered, but it could not be verified as coming from "
                           "the publisher of Orvane, so it was not downloaded."),
            QStringLiteral("Search: Orvane Updates"), MessageBox::Buttons::Ok,
            MessageBox::Icon::Warning);
}

// A catalogue rebuild and the download window never overlap.
void UpdateCheck::waitForCatalogue()
{
    while (m_flags.CatalogueBusy && !m_flags.ProgramEnding)
        m_services.pump.waitUntil(
            [this] { return !m_flags.CatalogueBusy || m_flags.ProgramEnding; }, 1000);
}

// The offer kept for a declined upgrade is checked again with the keys of this version, which may
// have changed since: an offer they no longer vouch for is not made.
bool UpdateCheck::pendingOfferVerifies() const
{
    const std::optional<QByteArray> offerFile = m_services.files.read(m_paths.versionOfferFile());
    return !offerFile
        || VersionOffer::fromFileContent(*offerFile).isSignedBy(m_services.trustedKeys);
}

// The stale offer is forgotten with the version file's stamp, so that the check that follows
// fetches the version file afresh.
void UpdateCheck::dropPendingOffer()
{
    m_services.trap.trapErrors(QStringLiteral("CheckNewerVersion_Error"),
                               [this](ErrorLine &) { writeUpgradePending(false); });
    recordStamp(QString());
}

// "Version.DMF" that will not take its line keeps it for the run; the user hears of it once.
void UpdateCheck::recordStamp(const QString &stamp)
{
    if (const std::optional<RuntimeError> failure = m_stampFile.write(stamp))
        m_services.trap.reportException(*failure, 0, QStringLiteral("CheckNewerVersion_Error"));
}

// A version file that cannot be kept is no offer; the user hears of it once in a run rather than
// missing updates without a word.
void UpdateCheck::reportOfferNotWritten()
{
    if (m_offerNotWrittenReported)
        return;
    m_offerNotWrittenReported = true;
    m_services.trap.reportException(fileNotWritten(m_paths.versionOfferFile()), 0,
                                    QStringLiteral("CheckNewerVersion_Error"));
}

// A declined upgrade is remembered across starts: the store says whether one is pending. A value
// that is no Boolean is reported and counts as none.
bool UpdateCheck::upgradePending()
{
    return m_services.trap.trapErrors(
        QStringLiteral("CheckNewerVersion_Error"), [this](ErrorLine &) {
            return ValueText::toBool(SettingsKeys::NewVersionUpgrade.read(m_services.settings));
        });
}

void UpdateCheck::writeUpgradePending(bool pending)
{
    m_preferences.NewVersionUpgrade = pending;
    SettingsKeys::NewVersionUpgrade.write(m_services.settings, ValueText::fromBool(pending));
    if (!m_services.settings.sync())
        throw RuntimeError(ErrorNumbers::PathFileAccessError);
}
