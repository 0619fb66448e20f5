/*
 * Fixture for synchronising the catalogue against a live demo service, using the real disk,
 * network and system clock, a quick pump and an application folder of its own. SetUp first runs
 * the service fixture's own setup, then points the shell state at the temporary folder and at the
 * service's base URL. The probe reads headers through the network request factory, while the
 * catalogue trees take the shell's state, status and views, the same disk and pump, two memory
 * sinks for recent and archive trees, and the report marks.
 */
#pragma once

#include "../catalogue/MemoryTreeSink.h"
#include "../service/ServiceFixture.h"
#include "QuickPump.h"
#include "ShellFixture.h"
#include "catalogue/CatalogueTrees.h"
#include "catalogue/ReportMarks.h"
#include "platform/qt/DiskFiles.h"
#include "platform/qt/NetworkHeaderRequestFactory.h"
#include "platform/qt/NetworkUrlDownloader.h"
#include "platform/qt/SystemClock.h"
#include "platform/qt/SystemProxyNetwork.h"
#include "sync/ServerTimeStamp.h"

#include <QTemporaryDir>

// Catalogue synchronisation with the real files, network and probe against a live demo service,
// in an application folder of its own.
class SyncAgainstService : public ServiceFixture
{
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        // Stops the test before any path is taken from a folder that could not be created.
        ASSERT_TRUE(m_appFolder.isValid());
        shell.state.applicationFolder = m_appFolder.path();
        shell.state.serviceBaseUrl = QString::fromStdString(baseUrl());
    }

    // Declared before marks and trees, because their initialisers read its path and members are
    // built in declaration order.
    QTemporaryDir m_appFolder;
    ShellFixture shell;
    DiskFiles files;
    QuickPump pump;
    SystemClock clock;
    SystemProxyNetwork network;
    NetworkUrlDownloader downloader { network };
    NetworkHeaderRequestFactory requests { network };
    TimeStampProbe probe { requests, pump, clock };
    MemoryTreeSink recent;
    MemoryTreeSink archive;
    // The marks file sits inside the temporary folder, so every test reads and writes its own
    // copy.
    ReportMarks marks { files, LocalPaths(m_appFolder.path()).readMarksFile() };
    CatalogueTrees trees { shell.state.reportKinds,
                           LocalPaths(m_appFolder.path()),
                           files,
                           pump,
                           shell.status,
                           shell.trap,
                           shell.statusView,
                           recent,
                           archive,
                           marks };
};
