#include "update/UpdateCheck.h"

#include "FakeHeaderRequestFactory.h"
#include "FakeUrlDownloader.h"
#include "RecordingMainFormView.h"
#include "ShellFixture.h"
#include "shell/MainFormView.h"
#include "sync/ServerTimeStamp.h"
#include "update/UpdateWindowOpener.h"

#include <gtest/gtest.h>

namespace {

const QString service = QStringLiteral("http://127.0.0.1:8750");
const QString folder = QStringLiteral("/opt/orvane");
const QString stamp = QStringLiteral("Sun, 13 Dec 2026 09:00:00 GMT");

class RecordingUpdateWindows : public UpdateWindowOpener
{
public:
    void showDownloadWindow() override { ++downloads; }
    void closeMainWindow() override { ++closes; }

    int downloads = 0;
    int closes = 0;
};

// The service offers `offered` in its version file, stamped with `stamp`.
struct Updates : ShellFixture
{
    explicit Updates(const char *offered)
    {
        downloader.served.insert(service + QStringLiteral("/monitor/version.txt"),
                                 QByteArray(offered) + "||" + service.toUtf8()
                                     + "/updates/OrvaneUpdate||");
        requests.exchanges.emplace_back();
        requests.exchanges[0].headers.insert(QStringLiteral("Last-Modified"), stamp);
    }

    QString stored(const char *key) const
    {
        return fake.settings.read(QStringLiteral("Options"), QString::fromLatin1(key),
                                  QStringLiteral("<absent>"));
    }

    FakeHeaderRequestFactory requests;
    TimeStampProbe probe { requests, fake.pump, fake.clock };
    FakeUrlDownloader downloader { fake.files };
    RecordingMainFormView view;
    RecordingUpdateWindows windows;
    UpdateCheck check { state.flags,
                        state.preferences,
                        ServiceAddresses(service),
                        LocalPaths(folder),
                        UpdateCheck::Services { fake.settings, fake.files, downloader, probe,
                                                fake.pump, fake.messages, status, trap },
                        view,
                        windows };
};

TEST(UpdateCheck, ANewerVersionIsOfferedAndYesDownloadsItAndCloses)
{
    Updates f("1.10.1002");
    f.fake.messages.answers = { MessageBox::Yes };
    f.check.NewVersionTimer_Timer();

    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("New Software Alert!"));
    EXPECT_EQ(f.windows.downloads, 1);
    EXPECT_EQ(f.windows.closes, 1);
    EXPECT_TRUE(f.state.flags.UpgradeInstall);
    EXPECT_FALSE(f.state.flags.CatalogueBusy);
    EXPECT_TRUE(f.fake.files.files.value(folder + QStringLiteral("/Version.DMF"))
                    .startsWith(stamp.toLatin1()));
}

TEST(UpdateCheck, NoIsRememberedAndTheNextStartAsksAgainWithoutProbing)
{
    Updates f("2.0.0");
    f.fake.messages.answers = { MessageBox::No };
    f.check.NewVersionTimer_Timer();
    EXPECT_EQ(f.windows.downloads, 0);
    EXPECT_EQ(f.stored("NewVersionUpgrade"), QStringLiteral("True"));

    Updates next("2.0.0");
    next.fake.settings.values = f.fake.settings.values;
    next.fake.files.files = f.fake.files.files;
    next.fake.messages.answers = { MessageBox::No };
    next.check.NewVersionTimer_Timer();
    EXPECT_EQ(next.fake.messages.shown.size(), 1);
    EXPECT_EQ(next.requests.exchanges.size(), 1u);
    EXPECT_TRUE(next.downloader.calls.isEmpty());
}

TEST(UpdateCheck, TheSameOrAnOlderVersionAsksNothing)
{
    for (const char *offered : { "1.10.1001", "1.9.9999" }) {
        Updates f(offered);
        f.check.NewVersionTimer_Timer();
        EXPECT_TRUE(f.fake.messages.shown.isEmpty()) << offered;
        EXPECT_EQ(f.windows.downloads, 0);
    }
}

} // namespace
