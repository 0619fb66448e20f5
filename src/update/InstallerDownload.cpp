/*
 * Fetches the installer named in the signed offer, writes it to the target file, hashes it as it
 * arrives, and starts it only when the digest matches. m_phase moves from Opening through
 * Connecting, WaitingForHead, Receiving and Received to Completed; any stop sets it to Stopped.
 * Connection callbacks and window timers check the phase before acting, so stray events are
 * ignored. Every failure goes through stop, which closes the socket, discards the target and
 * resets the counters before any message opens. Completion runs from the one-second timer, not
 * from a connection callback.
 */
#include "update/InstallerDownload.h"

#include "shell/ErrorNumbers.h"
#include "shell/LocalPaths.h"
#include "platform/DownloadFile.h"
#include "platform/LocalFiles.h"
#include "platform/MessageBox.h"
#include "platform/ProcessLauncher.h"
#include "platform/SettingsStore.h"
#include "platform/SizeLimits.h"
#include "platform/TcpConnection.h"
#include "shell/ErrorTrap.h"
#include "shell/Preferences.h"
#include "shell/RuntimeError.h"
#include "shell/SettingsKeys.h"
#include "shell/SharedFlags.h"
#include "shell/ValueText.h"
#include "update/DownloadTexts.h"
#include "update/DownloadWindowView.h"

namespace {

// This text is shown only for a 404 answer. It goes through stop, not fail, so it gets no "nothing
// was saved" suffix.
const QString notFoundText = QStringLiteral(
    "The file requested was not found on the server!\r\n\r\nPossible Reasons:\r\n"
    "- File Does Not Exist On Server\r\n"
    "- URL Given Was Script And Data Returned Was Invalid\r\n"
    "- URL Entered Was Incorrect\r\n- Server Is Excessively Busy\r\n\r\n"
    "You may reattempt to download.  If its still failure then most likely invalid url.");

const QString failedTitle = QStringLiteral("Software Update");

} // namespace

InstallerDownload::InstallerDownload(SharedFlags &flags, Preferences &preferences,
                                     const LocalPaths &paths, Services services,
                                     DownloadWindowView &view)
    : m_flags(flags)
    , m_preferences(preferences)
    , m_offerFile(paths.versionOfferFile())
    , m_targetFile(paths.installerFile())
    , m_services(services)
    , m_view(view)
    , m_progress(view)
{
    // The handlers capture this, so the connection calls back into this object for its whole life.
    TcpConnection::Handlers handlers;
    handlers.connected = [this] { onConnected(); };
    handlers.received = [this](const QByteArray &data) { onReceived(data); };
    handlers.closed = [this] { onClosed(); };
    handlers.failed = [this](TcpConnection::Failure failure, const QString &detail) {
        onFailed(failure, detail);
    };
    m_services.connection.setHandlers(std::move(handlers));
}

void InstallerDownload::windowLoaded()
{
    // Clears the cancel flag and marks an update in progress before the begin timer can start the
    // transfer.
    m_services.trap.trapErrors(QStringLiteral("AutoUpdate_FormLoad_Error"), [this](ErrorLine &) {
        m_flags.DownloadCancelled = false;
        m_flags.UpdateInProgress = true;
        m_receivedBytes = 0;
        m_progress.UpdateProgress(0);
    });
}

void InstallerDownload::beginDownload()
{
    m_services.trap.trapErrors(
        QStringLiteral("AutoUpdate_tmrBeginDownload_Error"), [this](ErrorLine &) {
            // Only the first run in Opening does the work; every later path changes the phase, so
            // repeated timer ticks do nothing.
            if (m_phase != Phase::Opening)
                return;
            const std::optional<QByteArray> content = m_services.files.read(m_offerFile);
            if (!content)
                throw RuntimeError(ErrorNumbers::FileNotFound);
            m_offer = VersionOffer::fromFileContent(*content);
            // The signature is checked before anything on disk is touched or any connection is
            // made.
            if (!m_offer.isSignedBy(m_services.trustedKeys)) {
                fail(QStringLiteral("Failed: offer not verified"),
                     QStringLiteral("The update offer could not be verified as coming from the "
                                    "publisher of Orvane."));
                return;
            }
            m_address = InstallerAddress::parse(m_offer.installerUrl);
            if (!m_address) {
                // An empty message makes stop show only the status, with no message box.
                stop(QStringLiteral("Unusable update address"), {}, {});
                return;
            }
            // Any older installer is removed before a fresh target is created, so appended bytes
            // never follow stale content.
            m_services.files.remove(m_targetFile);
            if (!m_services.target.create(m_targetFile))
                throw RuntimeError(ErrorNumbers::PathFileAccessError);
            // The phase is set before connecting so that onConnected accepts the callback. The
            // silence count restarts for the connect timeout.
            m_phase = Phase::Connecting;
            m_silentSeconds = 0;
            m_services.connection.connectToHost(m_address->host, m_address->port,
                                                m_address->encrypted);
            m_view.showProgressBar();
        });
}

void InstallerDownload::onConnected()
{
    m_services.trap.trapErrors(QStringLiteral("AutoUpdate_sckDownload_Connect_Error"),
                               [this](ErrorLine &) {
                                   // A connect callback that arrives after a stop or a failure is
                                   // ignored.
                                   if (m_phase != Phase::Connecting)
                                       return;
                                   m_services.connection.send(installerRequest(*m_address));
                                   // Timing starts when the request is sent, so rateK measures
                                   // from the request, not from the connect.
                                   m_requestTime.start();
                                   m_phase = Phase::WaitingForHead;
                                   m_silentSeconds = 0;
                               });
}

void InstallerDownload::onReceived(const QByteArray &data)
{
    m_services.trap.trapErrors(QStringLiteral("AutoUpdate_sckDownload_DataArrival_Error"),
                               [&](ErrorLine &) {
                                   // Any arriving chunk, even an ignored one, resets the silence
                                   // count that secondElapsed checks.
                                   m_silentSeconds = 0;
                                   if (m_phase == Phase::WaitingForHead) {
                                       m_head.feed(data);
                                       takeHead();
                                   } else if (m_phase == Phase::Receiving) {
                                       writeBody(data);
                                   } else if (m_phase == Phase::Received && !data.isEmpty()) {
                                       fail(QStringLiteral("Failed: more data than announced"),
                                            QStringLiteral("The server sent more than the size "
                                                           "it announced."));
                                   }
                               });
}

void InstallerDownload::takeHead()
{
    // The head is still incomplete, so nothing is done until more data arrives.
    if (m_head.state() == ResponseHeadReader::State::Collecting)
        return;
    if (m_head.state() == ResponseHeadReader::State::TooLarge) {
        fail(QStringLiteral("Failed: answer not understood"),
             QStringLiteral("The update server's answer was not understood."));
        return;
    }
    const ResponseHead head = ResponseHead::parse(m_head.head());
    // A 404 that parsed cleanly gets its own explanation and title instead of the generic failure
    // suffix.
    if (head.problem.isEmpty() && head.status == 404) {
        stop(QStringLiteral("File Not Found"), notFoundText, QStringLiteral("File Not Found"));
        return;
    }
    if (!head.problem.isEmpty()) {
        fail(QStringLiteral("Failed: answer not understood"), head.problem);
    } else if (head.status != 200) {
        fail(QStringLiteral("Failed: server answered %1").arg(head.status),
             QStringLiteral("The update server answered with status %1 instead of the update.")
                 .arg(head.status));
    } else if (!head.contentLength) {
        fail(QStringLiteral("Failed: size not announced"),
             QStringLiteral("The update server did not say how large the update is."));
    } else if (*head.contentLength == 0) {
        fail(QStringLiteral("Failed: empty download"),
             QStringLiteral("The update server sent an empty file in place of the update."));
    } else if (*head.contentLength > installerSizeLimit) {
        fail(QStringLiteral("Failed: update too large"),
             QStringLiteral("The update announced by the server is too large."));
    } else {
        // m_totalBytes is set here, before writeBody, because writeBody checks every chunk against
        // it.
        m_totalBytes = *head.contentLength;
        m_phase = Phase::Receiving;
        // The body bytes the head reader already holds are written like any later chunk. This can
        // already complete a small download.
        writeBody(m_head.bodyStart());
    }
}

void InstallerDownload::writeBody(const QByteArray &bytes)
{
    // The overrun check comes before writing, so the file never exceeds the announced size. For
    // example, with a total of 1000 and 900 received, a 200-byte chunk gives 1100 and fails.
    if (m_receivedBytes + bytes.size() > m_totalBytes) {
        fail(QStringLiteral("Failed: more data than announced"),
             QStringLiteral("The server sent more than the size it announced."));
        return;
    }
    // An empty chunk writes nothing but still reaches the completion test and the rate update.
    if (!bytes.isEmpty()) {
        if (!m_services.target.append(bytes))
            throw RuntimeError(ErrorNumbers::PathFileAccessError);
        m_hash.addData(bytes);
        m_receivedBytes += bytes.size();
    }
    // Received only marks the download whole. complete runs on the next secondElapsed tick.
    if (m_receivedBytes == m_totalBytes)
        m_phase = Phase::Received;
    m_rateK = DownloadTexts::rateK(m_receivedBytes, m_requestTime.nsecsElapsed() / 1e9);
}

void InstallerDownload::onClosed()
{
    m_services.trap.trapErrors(QStringLiteral("AutoUpdate_sckDownload_Close_Error"),
                               [this](ErrorLine &) {
                                   // A close after every byte has arrived is normal for HTTP/1.0
                                   // and only updates the status.
                                   if (m_phase == Phase::Received) {
                                       m_view.showStatusText(QStringLiteral("Download Completed"));
                                       return;
                                   }
                                   // Closes outside a transfer are ignored, including the one that
                                   // stop itself causes.
                                   if (transferring())
                                       fail(QStringLiteral("Failed: download cut short"),
                                            QStringLiteral("The connection to the update server "
                                                           "closed before the whole update "
                                                           "arrived."));
                               });
}

void InstallerDownload::onFailed(TcpConnection::Failure failure, const QString &detail)
{
    // Errors after a stop or a completion come from the socket being closed on purpose, so they
    // are dropped.
    if (!transferring())
        return;
    switch (failure) {
    case TcpConnection::Failure::NoConnection:
        fail(QStringLiteral("Failed: no connection"),
             QStringLiteral("The update server could not be reached (%1).").arg(detail));
        break;
    case TcpConnection::Failure::Reset:
        fail(QStringLiteral("Failed: connection reset"),
             QStringLiteral("The connection to the update server broke (%1).").arg(detail));
        break;
    case TcpConnection::Failure::CertificateRefused:
        fail(QStringLiteral("Failed: certificate refused"),
             QStringLiteral("The update server's certificate was refused (%1), so the server "
                            "could not be trusted.")
                 .arg(detail));
        break;
    }
}

bool InstallerDownload::transferring() const
{
    return m_phase == Phase::Connecting || m_phase == Phase::WaitingForHead
        || m_phase == Phase::Receiving;
}

// A failed transfer: `status` stays in the window until Cancel, the message says more.
void InstallerDownload::fail(const QString &status, const QString &reason)
{
    // Every failure gets the same closing sentence and title.
    stop(status,
         reason
             + QStringLiteral(" Nothing was saved and nothing was installed; you may try again "
                              "later."),
         failedTitle);
}

void InstallerDownload::showProgress()
{
    // Counts are read without a phase check; after Reset they are zero.
    m_services.trap.trapErrors(
        QStringLiteral("AutoUpdate_tmrUpdateProgress_Timer_Error"),
        [this](ErrorLine &) { m_progress.showCounts(m_receivedBytes, m_totalBytes); });
}

void InstallerDownload::secondElapsed()
{
    m_services.trap.trapErrors(QStringLiteral("AutoUpdate_TimeLeft_Error"), [this](ErrorLine &) {
        if (m_phase == Phase::Received) {
            complete();
            return;
        }
        // The count rises only while transferring, and connects and data reset it. So 30 silent
        // ticks in a row give up.
        if (transferring() && ++m_silentSeconds >= silenceLimitSeconds) {
            if (m_phase == Phase::Connecting)
                fail(QStringLiteral("Failed: no connection"),
                     QStringLiteral("The update server could not be reached."));
            else
                fail(QStringLiteral("Failed: no answer for %1 s").arg(silenceLimitSeconds),
                     QStringLiteral("The update server stopped answering."));
            return;
        }
        // A tick that neither completes nor gives up refreshes the times and the rate.
        m_progress.showTimes(m_receivedBytes, m_totalBytes, m_rateK);
    });
}

// The whole announced length has arrived: check it against the signed digest, and only on a
// match let it run.
void InstallerDownload::complete()
{
    // The size, the digest and the finish result are taken before Reset clears the counters and
    // the hash.
    const qint64 size = m_totalBytes;
    m_progress.showStopped();
    // The socket closes first, so no late data can reach onReceived while the file is finished.
    CloseSocket();
    const QString digest = QString::fromLatin1(m_hash.hexResult());
    const bool written = m_services.target.finish(size);
    Reset();
    if (!written) {
        fail(QStringLiteral("Failed: could not be saved"),
             QStringLiteral("The update could not be saved completely."));
        return;
    }
    // An offer without a digest is treated as a mismatch. stop then discards the installer.
    if (m_offer.sha256.isEmpty() || digest.compare(m_offer.sha256, Qt::CaseInsensitive) != 0) {
        stop(QStringLiteral("Verification failed"),
             QStringLiteral("The downloaded update does not match the checksum its publisher "
                            "signed for it. It was deleted and nothing was installed; you may "
                            "try again later."),
             failedTitle);
        return;
    }
    // Completed is set before the message box, so windowClosing keeps the installer, and late
    // events find no transfer.
    m_phase = Phase::Completed;
    m_view.showStatusText(QStringLiteral("Download Completed"));
    m_services.messages.show(
        QStringLiteral("Download complete. Orvane will now close so your Upgrade may continue."),
        QStringLiteral("Download Complete"));
    // If the installer cannot be made executable or started, the error is thrown and finishUpgrade
    // is skipped.
    if (!m_services.target.makeExecutable() || !m_services.launcher.startProgram(m_targetFile, {}))
        throw RuntimeError(ErrorNumbers::FileNotFound, QStringLiteral("The update could not be started"));
    finishUpgrade();
}

// What follows a completed download: the upgrade is no longer pending and the window closes.
void InstallerDownload::finishUpgrade()
{
    // The pending-upgrade setting is cleared in the store and in memory, and synced before the
    // window closes.
    SettingsKeys::NewVersionUpgrade.write(m_services.settings, ValueText::fromBool(false));
    m_preferences.NewVersionUpgrade = false;
    if (!m_services.settings.sync())
        throw RuntimeError(ErrorNumbers::PathFileAccessError);
    m_flags.UpdateInProgress = false;
    m_view.closeWindow();
}

// Ends the transfer without installing anything; the window waits for Cancel. All is settled
// before the message opens, so that nothing arriving while it waits starts a second one.
void InstallerDownload::stop(const QString &status, const QString &message, const QString &title)
{
    // Stopped is set first so that callbacks arriving during the cleanup or the message box find
    // no transfer.
    m_phase = Phase::Stopped;
    CloseSocket();
    m_services.target.discard();
    Reset();
    m_view.showStatusText(status);
    if (!message.isEmpty())
        m_services.messages.show(message, title);
}

void InstallerDownload::cancel()
{
    // Marks the download cancelled and no longer in progress before closing the window.
    m_flags.DownloadCancelled = true;
    m_flags.UpdateInProgress = false;
    m_view.closeWindow();
}

void InstallerDownload::windowClosing()
{
    CloseSocket();
    // A completed installer is kept because it has already been started; any other target is
    // discarded.
    if (m_phase != Phase::Completed)
        m_services.target.discard();
    m_flags.UpdateInProgress = false;
}

void InstallerDownload::CloseSocket()
{
    m_services.trap.trapErrors(QStringLiteral("AutoUpdate_CloseSocket_Error"),
                               [this](ErrorLine &) { m_services.connection.close(); });
}

void InstallerDownload::Reset()
{
    m_services.trap.trapErrors(QStringLiteral("AutoUpdate_Reset_Error"), [this](ErrorLine &) {
        // Reset also closes the socket and swaps in a fresh head reader, so a later transfer
        // starts from an empty head.
        CloseSocket();
        m_head = ResponseHeadReader();
        m_hash.reset();
        m_receivedBytes = 0;
        m_totalBytes = 0;
        m_progress.UpdateProgress(0);
    });
}
