/*
 * Declares the borderless download dialog as a QDialog that is also, through private inheritance,
 * the DownloadWindowView its download logic reports to. The view overrides are private, so outside
 * code reaches them only through a DownloadWindowView reference and never on the dialog itself.
 * The connection, the download target, the logic object and the SVG renderer are owned through
 * unique_ptr and end with the dialog; the labels, the progress bar and the timers are plain
 * pointers.
 */
#pragma once

#include "update/DownloadWindowView.h"

#include <QDialog>
#include <memory>

class DiskDownloadFile;
class InstallerDownload;
class LocalPaths;
class QLabel;
class QProgressBar;
class QSvgRenderer;
class QTimer;
class SocketTcpConnection;
class ErrorTrap;
class LocalFiles;
class MessageBox;
class ProcessLauncher;
class SettingsStore;
struct Preferences;
struct SharedFlags;

// The borderless download window: fetches the installer, shows the progress and, once the
// installer has been checked and started, closes. Its logic is InstallerDownload.
class NewVersionProgressBar : public QDialog, private DownloadWindowView
{
    Q_OBJECT

public:
    NewVersionProgressBar(SharedFlags &flags, Preferences &preferences, const LocalPaths &paths,
                          LocalFiles &files, MessageBox &messages, ProcessLauncher &launcher,
                          SettingsStore &settings, ErrorTrap &trap, QWidget *owner);
    // Declared out of line, so the unique_ptr members are destroyed where their forward-declared
    // types are complete.
    ~NewVersionProgressBar() override;

    void done(int result) override;
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showStatusText(const QString &text) override;
    void showProgressBar() override;
    void setPercent(int percent) override;
    void setSpeedText(const QString &text) override;
    void setReceivedText(const QString &text) override;
    void setSizeText(const QString &text) override;
    void setRemainingText(const QString &text) override;
    void setElapsedText(const QString &text) override;
    void closeWindow() override;

    QLabel *m_lblSpeed;
    QLabel *m_lblStatus;
    QLabel *m_lblRecieve;
    QLabel *m_lblSize;
    QLabel *m_lblRemaining;
    QLabel *m_lblElapsed;
    QProgressBar *m_picDownloadProgress;
    QTimer *m_tmrBeginDownload;
    QTimer *m_tmrUpdateProgress;
    QTimer *m_tmrTimeLeft;
    std::unique_ptr<SocketTcpConnection> m_connection;
    std::unique_ptr<DiskDownloadFile> m_target;
    std::unique_ptr<InstallerDownload> m_logic;
    std::unique_ptr<QSvgRenderer> m_mark;
    bool m_unloaded = false;
};
