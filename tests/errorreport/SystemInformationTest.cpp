/*
 * Tests SystemInformation over FakeSystemProbe. It names the operating system from platform, major
 * and minor version, and builds the operating system text from the version record, which is empty
 * when the version query fails. It looks up processor codes and reduces raw name buffers and
 * metrics to a MachineDescription. Each test sets fields on the fake and reads the derived text or
 * values back.
 */
#include "errorreport/SystemInformation.h"

#include "FakeSystemProbe.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemInformation, NamesTheOperatingSystemByPlatformAndVersion)
{
    const struct
    {
        qint32 platform, major, minor;
        const char *name;
    } cases[] = {
        { 1, 4, 0, "Windows 95" },
        { 1, 4, 90, "Windows Me" },
        { 1, 4, 10, "Windows 98" },
        { 1, 5, 0, "Windows 98" },
        { 1, 3, 95, "" },
        { 2, 3, 51, "Windows NT" },
        { 2, 4, 0, "Windows NT" },
        { 2, 5, 0, "Windows 2000" },
        { 2, 5, 1, "Windows XP" },
        { 2, 5, 2, "Windows XP" },
        { 2, 6, 0, "Newer than Windows XP" },
        { 2, 10, 0, "Newer than Windows XP" },
        { 0, 3, 10, "Unknown or Windows 3.x with Win32s installed" },
        { -1, 6, 1, "Unknown or Windows 3.x with Win32s installed" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemInformation::operatingSystemName(c.platform, c.major, c.minor),
                  QString::fromLatin1(c.name))
            << c.platform << " " << c.major << "." << c.minor;
}

TEST(SystemInformation, OperatingSystemTextEndsWithTheServicePackUpToItsNul)
{
    FakeSystemProbe probe;
    const SystemInformation info(probe);

    // The service pack text stops at its first NUL, and the text carries no closing parenthesis.
    probe.version = { 2, 5, 1, 2600, QByteArray("Service Pack 2\0Service Pack 1", 29) };
    EXPECT_EQ(info.OperatingSystemText(),
              QStringLiteral("Windows XP (Version 5.1, build 2600, Service Pack 2"));

    // A buffer of nothing but NULs leaves the text ending in ", ".
    probe.version = { 1, 4, 10, 67766446, QByteArray(128, '\0') };
    EXPECT_EQ(info.OperatingSystemText(),
              QStringLiteral("Windows 98 (Version 4.10, build 67766446, "));

    // A buffer with no NUL is used whole.
    probe.version = { -1, 6, 1, 0, QByteArray("Debian GNU/Linux 12 (bookworm)") };
    EXPECT_EQ(info.OperatingSystemText(),
              QStringLiteral("Unknown or Windows 3.x with Win32s installed (Version 6.1, build 0, "
                             "Debian GNU/Linux 12 (bookworm)"));
}

TEST(SystemInformation, OperatingSystemTextIsEmptyUnlessTheQueryAnswersOne)
{
    FakeSystemProbe probe;
    probe.version = { 2, 5, 1, 2600, QByteArray("Service Pack 2") };
    // Each of these failing results gives an empty text, even though the version record is
    // complete.
    for (const qint32 result : { 0, 2, -1 }) {
        probe.versionResult = result;
        EXPECT_EQ(SystemInformation(probe).OperatingSystemText(), QString()) << result;
    }
}

TEST(SystemInformation, LooksUpProcessorCodesAndLeavesOthersEmpty)
{
    const struct
    {
        qint32 code;
        const char *architecture;
        const char *type;
    } cases[] = {
        { 0, "Intel", "" },
        { 1, "MIPS", "" },
        { 2, "Alpha", "" },
        { 3, "PPC", "" },
        { -1, "Unknown", "" },
        { 9, "", "" },
        { 65535, "", "" },
        { 386, "", "Intel 386 or compatible" },
        { 486, "", "Intel 486 or compatible" },
        { 586, "", "Intel Pentium or compatible" },
        { 4000, "", "MIPS" },
        { 21064, "", "ALPHA" },
        { 8664, "", "" },
    };
    FakeSystemProbe probe;
    const SystemInformation info(probe);
    for (const auto &c : cases) {
        // Both fields get the same code, so each lookup is shown to ignore codes meant for the
        // other; e.g. 586 names a type but no architecture.
        probe.processorRecord.oemId = c.code;
        probe.processorRecord.processorType = c.code;
        EXPECT_EQ(info.ProcessorArchitecture(), QString::fromLatin1(c.architecture)) << c.code;
        EXPECT_EQ(info.ProcessorType(), QString::fromLatin1(c.type)) << c.code;
    }
}

TEST(SystemInformation, DescribesTheMachineFromItsRawFacts)
{
    FakeSystemProbe probe;
    // The name ends at the NUL inside the 16 bytes, so "XYZW" after it is ignored.
    probe.nameBuffer = QByteArray("WORKSTATION\0XYZW", 16);
    probe.processorRecord = { 0, 586, 6, -25078, 4 };
    probe.metrics
        = { { SystemProbe::Metric::CleanBoot, 2 },       { SystemProbe::Metric::ScreenWidth, 1920 },
            { SystemProbe::Metric::ScreenHeight, 1080 }, { SystemProbe::Metric::Secure, 5 },
            { SystemProbe::Metric::Network, 2 },         { SystemProbe::Metric::SlowMachine, 1 } };

    const MachineDescription machine = SystemInformation(probe).describe();
    // The probe must be asked for a 16-byte buffer.
    EXPECT_EQ(probe.requestedNameBuffer, 16);
    EXPECT_EQ(machine.ComputerName, QStringLiteral("WORKSTATION"));
    EXPECT_EQ(machine.BootMode, 2);
    EXPECT_EQ(machine.ProcessorRevision, QStringLiteral("6.-25078"));
    EXPECT_EQ(machine.ProcessorCount, 4);
    EXPECT_EQ(machine.ScreenWidth, 1920);
    EXPECT_EQ(machine.ScreenHeight, 1080);
    // Secure 5 and SlowMachine 1, both nonzero, read as present.
    EXPECT_TRUE(machine.SecurityPresent);
    EXPECT_FALSE(machine.NetworkPresent) << "only the lowest bit of the network metric counts";
    EXPECT_TRUE(machine.SlowMachine);

    // Setting the lowest bit turns network presence on.
    probe.metrics[SystemProbe::Metric::Network] = 3;
    EXPECT_TRUE(SystemInformation(probe).NetworkPresent());
}

} // namespace
