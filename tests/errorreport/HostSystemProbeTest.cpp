/*
 * Checks HostSystemProbe, the probe of the real machine, against what the host system reports
 * directly: uname, /etc/os-release, gethostname, sysconf and the primary screen. Through
 * SystemInformation the host is named as the unknown-platform case, with the kernel's major and
 * minor version and the distribution name in the service pack place. Further tests check the
 * Windows processor codes for each build architecture, and check that the network metric follows a
 * ConnectionState.
 */
#include "platform/qt/HostSystemProbe.h"

#include "FakeConnectionState.h"
#include "errorreport/SystemInformation.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

QString distributionName()
{
    QFile file(QStringLiteral("/etc/os-release"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // PRETTY_NAME may be quoted or bare; if it is missing, captured(1) is empty and the
    // distribution check is skipped.
    const QRegularExpression pretty(QStringLiteral("^PRETTY_NAME=\"?([^\"\\n]*)\"?$"),
                                    QRegularExpression::MultilineOption);
    return pretty.match(QString::fromUtf8(file.readAll())).captured(1);
}

TEST(HostSystemProbe, TheReportNamesThisSystemAndHost)
{
    FakeConnectionState connection;
    const HostSystemProbe probe(connection);
    const SystemInformation info(probe);

    utsname system {};
    ASSERT_EQ(uname(&system), 0);
    // A release such as "6.1.0-18-amd64" splits into "6" and "1" for the version; value() gives
    // empty strings if parts are missing.
    const QStringList release = QString::fromLatin1(system.release).split(QLatin1Char('.'));
    const QString text = info.OperatingSystemText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unknown or Windows 3.x with Win32s installed "
                                               "(Version %1.%2, build ")
                                    .arg(release.value(0), release.value(1))))
        << qPrintable(text);
    const QString distribution = distributionName();
    if (!distribution.isEmpty()) {
        EXPECT_TRUE(text.endsWith(QStringLiteral(", ") + distribution)) << qPrintable(text);
    }

    char host[256] = {};
    // One byte stays zero so the name always ends in a NUL, even when it is cut short.
    ASSERT_EQ(gethostname(host, sizeof(host) - 1), 0);
    // The computer name is the host name cut to 15 characters.
    EXPECT_EQ(info.ComputerName(), QString::fromLocal8Bit(host).left(15));

    EXPECT_EQ(info.ProcessorCount(), sysconf(_SC_NPROCESSORS_ONLN));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(info.ScreenResolution().width, screen.width());
    EXPECT_EQ(info.ScreenResolution().height, screen.height());
}

TEST(HostSystemProbe, GivesTheProcessorTheCodesWindowsWouldGiveIt)
{
    FakeConnectionState connection;
    const HostSystemProbe probe(connection);
    const SystemProbe::ProcessorRecord processor = probe.processor();
#if defined(__x86_64__)
    // On x86-64 the probe gives code 9 and type 8664, which the SystemInformation lookups leave
    // unnamed.
    EXPECT_EQ(processor.oemId, 9);
    EXPECT_EQ(processor.processorType, 8664);
    EXPECT_GT(processor.level, 0) << "the processor family";
#elif defined(__i386__)
    EXPECT_EQ(processor.oemId, 0);
    EXPECT_EQ(SystemInformation(probe).ProcessorArchitecture(), QStringLiteral("Intel"));
#endif
    EXPECT_GE(processor.processorCount, 1);
}

TEST(HostSystemProbe, TheNetworkMetricFollowsTheConnectionState)
{
    FakeConnectionState connection;
    const HostSystemProbe probe(connection);
    const SystemInformation info(probe);
    // The metric is read again at each call, so a change in connection shows without building a
    // new probe.
    connection.connected = true;
    EXPECT_TRUE(info.NetworkPresent());
    connection.connected = false;
    EXPECT_FALSE(info.NetworkPresent());
}

} // namespace
