/*
 * Collects one fake or in-memory object for each platform service, and the Platform bundle that
 * code under test receives. Tests set or read the members directly while the code works through
 * the bundle. Some fakes depend on others: the pump takes the clock and the downloader takes the
 * files.
 */
#pragma once

#include "FakeClock.h"
#include "FakeConnectionState.h"
#include "FakeDesktopNotifications.h"
#include "FakeDoNotDisturb.h"
#include "FakeInstallation.h"
#include "FakeInstanceLock.h"
#include "FakeLoginStart.h"
#include "FakeMessageBox.h"
#include "FakeProcessLauncher.h"
#include "FakePump.h"
#include "MemoryCredentialStore.h"
#include "FakeHeaderRequestFactory.h"
#include "FakeSpecialFolders.h"
#include "FakeTrayHostWatch.h"
#include "FakeTrayIcon.h"
#include "FakeTokenComponents.h"
#include "FakeUrlDownloader.h"
#include "FakeWindowSystem.h"
#include "FakeWorkingSet.h"
#include "MemoryFiles.h"
#include "MemorySettingsStore.h"
#include "platform/Platform.h"

// Every platform service as a fake, and the bundle over them.
struct FakePlatform
{
    MemorySettingsStore settings;
    MemoryCredentialStore credentials;
    FakeMessageBox messages;
    FakeClock clock;
    // Members are built in declaration order, so clock must come before the pump that uses it.
    FakePump pump{clock};
    FakeInstanceLock instance;
    FakeConnectionState connection;
    FakeProcessLauncher launcher;
    MemoryFiles files;
    FakeSpecialFolders specialFolders;
    FakeTrayIcon tray;
    FakeWindowSystem windowSystem;
    FakeDesktopNotifications notifications;
    // files is declared above, so it exists when the downloader takes it.
    FakeUrlDownloader downloader{files};
    FakeHeaderRequestFactory headerRequests;
    FakeTokenComponents tokens;
    FakeWorkingSet workingSet;
    FakeInstallation installation;
    FakeLoginStart loginStart;
    FakeDoNotDisturb doNotDisturb;
    FakeTrayHostWatch trayHosts;

    // Declared last so that every service exists before the bundle refers to it. The downloader
    // fills two slots of the bundle.
    Platform bundle { settings,       credentials,  messages,      clock,       pump,
                      instance,       connection,   launcher,      files,       specialFolders,
                      tray,           windowSystem, notifications, downloader,  downloader,
                      headerRequests, tokens,       workingSet,    installation, loginStart,
                      doNotDisturb,   trayHosts };
};
