#pragma once

#include "../service/ServiceFixture.h"
#include "CountingErrorWindow.h"
#include "FakeDesktopNotifications.h"
#include "FakeDoNotDisturb.h"
#include "FakeInstanceLock.h"
#include "FakeLoginStart.h"
#include "FakeMessageBox.h"
#include "FakeSpecialFolders.h"
#include "FakeTrayHostWatch.h"
#include "FakeTrayIcon.h"
#include "FakeWindowSystem.h"
#include "FakeWorkingSet.h"
#include "MemoryCredentialStore.h"
#include "QuickPump.h"
#include "platform/Platform.h"
#include "platform/qt/BrowserCookieJar.h"
#include "platform/qt/DesktopProcessLauncher.h"
#include "platform/qt/DiskFiles.h"
#include "platform/qt/DpkgInstallation.h"
#include "platform/qt/NetworkConnectionState.h"
#include "platform/qt/NetworkContactWatch.h"
#include "platform/qt/NetworkHeaderRequestFactory.h"
#include "platform/qt/NetworkUrlDownloader.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/ReadingPaneBrowser.h"
#include "platform/qt/Qv3TokenComponents.h"
#include "platform/qt/SystemClock.h"
#include "platform/qt/SystemProxyNetwork.h"
#include "qv3/ComponentRegistry.h"
#include "qv3/TokenComponent.h"
#include "shell/AccountStore.h"
#include "app/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/StatusLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineProfile>

// The real main window, with the real browser, files and network, against a live demo
// service. Only what would need a person (message boxes, the keychain, the tray) is faked.
class MainWindowAgainstService : public ServiceFixture
{
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        ASSERT_TRUE(m_appFolder.isValid());
        QDir().mkpath(m_appFolder.filePath(QStringLiteral("local")));
        QFile page(m_appFolder.filePath(QStringLiteral("local/online.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body>Start page</body></html>");
        page.close();
        // Which start page shows depends on this machine's connection.
        QFile::copy(page.fileName(), m_appFolder.filePath(QStringLiteral("local/offline.html")));

        state.applicationFolder = m_appFolder.path();
        state.serviceBaseUrl = QString::fromStdString(baseUrl());
        settings.write(QStringLiteral("User Settings"), QStringLiteral("FirstReg"),
                       QStringLiteral("Complete"));
        trap.attachWindow(&errorWindow);
        // As the program does: downloads present the reading pane's cookies.
        network.setCookieJar(
            new BrowserCookieJar(*QWebEngineProfile::defaultProfile()->cookieStore()));
        // The token component as an installation leaves it: registered for the user.
        std::string error;
        ASSERT_TRUE(
            qv3::ComponentRegistry().registerClass(qv3::TokenClassId, QV3_LIBRARY_PATH, error))
            << error;
    }

    // The reading pane's browser as the program makes it, for a window to own.
    static ReadingPaneBrowser *makeBrowser()
    {
        return new ReadingPaneBrowser(QStringLiteral("MainBrowser"), [] {
            return new WebEngineBrowser(QStringLiteral("MainBrowserPage"));
        });
    }

    QTemporaryDir m_appFolder;
    QTemporaryDir m_settingsFolder;
    QtSettingsStore settings { m_settingsFolder.filePath(QStringLiteral("Orvane.conf")) };
    MemoryCredentialStore credentials;
    FakeMessageBox messages;
    SystemClock clock;
    QuickPump pump;
    FakeInstanceLock instance;
    NetworkConnectionState connection;
    DesktopProcessLauncher launcher;
    DiskFiles files;
    FakeSpecialFolders specialFolders;
    FakeTrayIcon tray;
    FakeWindowSystem windowSystem;
    FakeDesktopNotifications notifications;
    SystemProxyNetwork network;
    NetworkUrlDownloader downloader { network };
    NetworkHeaderRequestFactory headerRequests { network };
    Qv3TokenComponents tokens;
    FakeWorkingSet workingSet;
    // The test program in the build folder, as the program run from there: not packaged.
    DpkgInstallation installation { QCoreApplication::applicationFilePath() };
    FakeLoginStart loginStart;
    FakeDoNotDisturb doNotDisturb;
    FakeTrayHostWatch trayHosts;
    Platform platform { settings,       credentials,  messages,      clock,       pump,
                        instance,       connection,   launcher,      files,       specialFolders,
                        tray,           windowSystem, notifications, downloader,  downloader,
                        headerRequests, tokens,       workingSet,    installation, loginStart,
                        doNotDisturb,   trayHosts };
    AppState state;
    StatusLine status { connection, messages };
    NetworkContactWatch serviceContact { network, status };
    ErrorTrap trap { state.lastError, status };
    CountingErrorWindow errorWindow;
    AccountStore accounts { settings, credentials, messages, trap };
};

// The first report in the tree (a node under a day, in the archive under its year and month),
// shown with every node above it unfolded.
inline QTreeWidgetItem *firstReport(QTreeWidget &tree)
{
    for (QTreeWidgetItemIterator item(&tree); *item; ++item) {
        if ((*item)->parent() && (*item)->childCount() == 0) {
            for (QTreeWidgetItem *above = (*item)->parent(); above; above = above->parent())
                tree.expandItem(above);
            tree.scrollToItem(*item);
            return *item;
        }
    }
    return nullptr;
}

inline void clickOn(QTreeWidget &tree, QTreeWidgetItem *item)
{
    // The unfolded day lays its reports out in the next event round.
    QTest::qWait(100);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree.visualItemRect(item).center());
}
