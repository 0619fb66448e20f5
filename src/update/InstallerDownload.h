#pragma once

#include "platform/TcpConnection.h"
#include "update/DownloadProgress.h"
#include "update/InstallerRequest.h"
#include "update/ResponseHead.h"
#include "update/Sha256.h"
#include "update/UpdateKeys.h"
#include "update/VersionOffer.h"

#include <QElapsedTimer>
#include <QString>

class DownloadFile;
class DownloadWindowView;
class ErrorTrap;
class LocalFiles;
class LocalPaths;
class MessageBox;
class ProcessLauncher;
class SettingsStore;
struct Preferences;
struct SharedFlags;

// The download window's logic: fetches the installer named in the publisher's signed offer in
// "V.DMF" over its own HTTP/1.0 connection (TLS for an "https://" address), hands its counts to
// DownloadProgress for showing, checks the installer against the signed digest, and starts it
// only when it matches. Every failure leaves its reason in the window's status box and nothing on
// disk. The window forwards its opening and closing, its timers and its Cancel button here.
class InstallerDownload
{
public:
    struct Services
    {
        LocalFiles &files;
        DownloadFile &target;
        TcpConnection &connection;
        MessageBox &messages;
        ProcessLauncher &launcher;
        SettingsStore &settings;
        ErrorTrap &trap;
        // Only an offer signed with one of these keys is downloaded.
        QList<QByteArray> trustedKeys = builtInUpdateKeys();
    };

    // Silent seconds after which a connection attempt or a transfer is given up.
    static constexpr int silenceLimitSeconds = 30;

    InstallerDownload(SharedFlags &flags, Preferences &preferences, const LocalPaths &paths,
                      Services services, DownloadWindowView &view);

    void windowLoaded();
    // `tmrBeginDownload`: reads the offer and connects.
    void beginDownload();
    // `tmrUpdateProgress`, every millisecond: the sizes and the bar.
    void showProgress();
    // `tmrTimeLeft`: completes a download that has arrived whole, gives up on a silent server,
    // and otherwise shows the times and the rate.
    void secondElapsed();
    // `CancelButton` and Escape.
    void cancel();
    // The window is closing by any means.
    void windowClosing();

private:
    enum class Phase {
        Opening,
        Connecting,
        WaitingForHead,
        Receiving,
        Received,
        Completed,
        Stopped
    };

    void onConnected();
    void onReceived(const QByteArray &data);
    void onClosed();
    void onFailed(TcpConnection::Failure failure, const QString &detail);
    void fail(const QString &status, const QString &reason);
    bool transferring() const;
    void takeHead();
    void writeBody(const QByteArray &bytes);
    void complete();
    void finishUpgrade();
    void stop(const QString &status, const QString &message, const QString &title);
    void CloseSocket();
    void Reset();

    SharedFlags &m_flags;
    Preferences &m_preferences;
    QString m_offerFile;
    QString m_targetFile;
    Services m_services;
    DownloadWindowView &m_view;

    Phase m_phase = Phase::Opening;
    VersionOffer m_offer;
    std::optional<InstallerAddress> m_address;
    ResponseHeadReader m_head;
    Sha256 m_hash;
    QElapsedTimer m_requestTime;
    qint64 m_receivedBytes = 0;
    qint64 m_totalBytes = 0;
    double m_rateK = 0;
    int m_silentSeconds = 0;
    DownloadProgress m_progress;
};
