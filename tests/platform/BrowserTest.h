#pragma once

#include "LocalHttpServer.h"
#include "platform/Browser.h"
#include "platform/qt/EventLoopPump.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A browser under test, with local pages of the test's own, a web server on 127.0.0.1, and each
// completed navigation recorded with the markup and address its handler finds.
class BrowserTest : public ::testing::Test
{
protected:
    struct Completion
    {
        QString markup;
        QString address;
    };

    // Records the completions of `browser`, which the test shows.
    void record(Browser &browser)
    {
        browser.setNavigateCompleteHandler([this, &browser] {
            m_completions.append({ browser.markup(), browser.LocationURL() });
        });
    }

    QString writeLocalPage(const QString &name, const QByteArray &body)
    {
        QDir().mkpath(m_folder.filePath("local"));
        const QString path = m_folder.filePath("local/" + name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<!DOCTYPE html><html><head><title>Orvane</title></head><body>" + body
                   + "</body></html>");
        return path;
    }

    bool waitForCompletions(int count)
    {
        return m_pump.waitUntil([&] { return m_completions.size() >= count; }, 30000);
    }

    // Read when the engine starts. The engine will not run its sandbox as root, which is how the
    // build machines run the tests.
    const bool m_sandboxOff = qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Waits in an event loop that never sleeps, so the engine's many small round trips go fast.
    EventLoopPump m_pump;
    QTemporaryDir m_folder;
    LocalHttpServer m_server;
    QList<Completion> m_completions;
};
