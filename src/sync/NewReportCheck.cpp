#include "sync/NewReportCheck.h"

#include "catalogue/CatalogueTrees.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/SoundPlayer.h"
#include "platform/UrlDownloader.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/NextCheckTime.h"
#include "shell/Preferences.h"
#include "shell/RuntimeError.h"
#include "shell/SharedFlags.h"
#include "sync/NewReportAlert.h"
#include "sync/ServerTimeStamp.h"
#include "sync/TimeStampFile.h"

namespace {

// Writes of "Time.dmf" tried before giving up.
constexpr int stampWriteAttempts = 3;

// Sets a flag for as long as it lives, whichever way the scope is left.
class FlagScope
{
public:
    explicit FlagScope(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
};

} // namespace

NewReportCheck::NewReportCheck(SharedFlags &flags, Preferences &preferences,
                               ServiceAddresses service, LocalPaths local, LocalFiles &files,
                               TimeStampProbe &probe, UrlDownloader &downloader,
                               CatalogueTrees &trees, const Clock &clock, MessageBox &messages,
                               NewReportAlert &alert, SoundPlayer &sound, ErrorTrap &trap)
    : m_flags(flags)
    , m_preferences(preferences)
    , m_service(std::move(service))
    , m_local(std::move(local))
    , m_files(files)
    , m_probe(probe)
    , m_downloader(downloader)
    , m_trees(trees)
    , m_clock(clock)
    , m_messages(messages)
    , m_alert(alert)
    , m_sound(sound)
    , m_trap(trap)
{
}

void NewReportCheck::Timer1_Timer()
{
    m_trap.trapErrors(QStringLiteral("MainFormTimer"), [this](ErrorLine &) {
        // A tick inside a running check's probe wait leaves that check alone.
        if (m_flags.CatalogueBusy || m_checking || m_flags.ProgramEnding)
            return;
        // An empty time sorts first: the check is due.
        if (m_preferences.NextCheckTime > checkTimeText(m_clock.now()))
            return;
        CheckTimeStamp();
        m_preferences.NextCheckTime = nextCheckTime(m_clock.now(), m_preferences.DelayTime);
    });
}

void NewReportCheck::CheckTimeStamp()
{
    if (m_flags.CatalogueBusy || m_checking)
        return;
    const FlagScope checking(m_checking);
    QString tag = QStringLiteral("CheckTimeStamp");
    m_trap.trapErrors(
        [&tag] { return tag; },
        [&](ErrorLine &) {
            TimeStampFile file(m_files, m_local.timeStampFile());
            if (!file.exists())
                writeStamp(file, QString());
            QString stored = file.read();
            if (!ServerTimeStamp::storedStampUsable(stored)) {
                stored = ServerTimeStamp::defaultStamp();
                writeStamp(file, stored);
            }

            const QString fresh = m_probe.GetTimeStamp(m_service.recentCatalogue());
            if (m_flags.ProgramEnding || !ServerTimeStamp::freshStampUsable(fresh)
                || ServerTimeStamp::sameStamp(fresh, stored))
                return;
            // Another check or the update may have taken the catalogue during the probe's wait.
            if (m_flags.CatalogueBusy)
                return;

            const FlagScope busy(m_flags.CatalogueBusy);
            tag = QStringLiteral("CheckTimeStamp_URL DOWNLOAD");
            const bool recent = m_downloader.download(
                m_service.recentCatalogue(), m_local.monitorCopy(MonitorFileNames::Recent));
            const bool archive
                = m_downloader.download(m_service.monitorFile(MonitorFileNames::Archive),
                                        m_local.monitorCopy(MonitorFileNames::Archive));
            tag = QStringLiteral("CheckTimeStamp");
            // A catalogue that did not come down is no change applied: the earlier copies stay, and
            // with the old stamp kept the next check tries again.
            if (!recent || !archive || m_flags.ProgramEnding)
                return;

            m_trees.ReadIn7DayMenu();
            m_trees.ReadInArchiveMenu();
            if (m_flags.ProgramEnding)
                return;
            alert();
            writeStamp(file, fresh);
        });
}

void NewReportCheck::RefreshCatalogue(int which)
{
    m_trap.trapErrors(QStringLiteral("RefreshCatalogue"), [&](ErrorLine &) {
        // The archive refresh leaves the flag as it found it, clear in the end all the same.
        struct ClearAtEnd
        {
            bool &flag;
            ~ClearAtEnd() { flag = false; }
        } clearBusy { m_flags.CatalogueBusy };

        if (which == 1) {
            m_flags.CatalogueBusy = true;
            QString stamp;
            const bool fetched = m_downloader.downloadStamped(
                m_service.recentCatalogue(), m_local.monitorCopy(MonitorFileNames::Recent), stamp);
            m_trees.ReadIn7DayMenu();
            if (m_flags.ProgramEnding)
                return;
            alert();
            // The stamp of the copy just fetched, so that the next periodic check does not
            // announce the same reports again.
            if (fetched && ServerTimeStamp::freshStampUsable(stamp)) {
                TimeStampFile file(m_files, m_local.timeStampFile());
                writeStamp(file, stamp);
            }
        } else if (which == 2) {
            m_downloader.download(m_service.monitorFile(MonitorFileNames::Archive),
                                  m_local.monitorCopy(MonitorFileNames::Archive));
            m_trees.ReadInArchiveMenu();
            if (m_flags.ProgramEnding)
                return;
            alert();
        }
    });
}

void NewReportCheck::RefreshRecent()
{
    m_messages.show(QStringLiteral("Orvane will now search for new reports."),
                    QStringLiteral("Search: Recent Reports."));
    RefreshCatalogue(1);
}

void NewReportCheck::RefreshArchives()
{
    m_messages.show(
        QStringLiteral("Orvane will now synchronize your archives with our central server."),
        QStringLiteral("Refresh Archives."));
    RefreshCatalogue(2);
}

void NewReportCheck::alert()
{
    if (m_preferences.DisplayNewReportPopUp)
        m_alert.showMSNPopup();
    if (m_preferences.PlayNewReportSound)
        m_sound.PlaySoundFile(m_local.notificationSound());
}

// A file that will not take its line fails the check after a few tries, rather than holding
// the program in a loop.
void NewReportCheck::writeStamp(TimeStampFile &file, const QString &stamp)
{
    for (int attempt = 0; attempt < stampWriteAttempts; ++attempt) {
        if (file.write(stamp))
            return;
    }
    throw RuntimeError(ErrorNumbers::PathFileAccessError);
}
