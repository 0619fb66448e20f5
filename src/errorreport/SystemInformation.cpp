/*
 * Turns the raw readings of a SystemProbe into the texts and numbers of the error report. Names
 * come from NUL-terminated 8-bit buffers; version, architecture and processor codes go through
 * static lookup tables; system metrics become numbers or flags. The class keeps only a reference
 * to the probe, which must outlive it, and each accessor queries the probe again on every call.
 * describe gathers all the readings into one MachineDescription.
 */
#include "errorreport/SystemInformation.h"

#include "platform/SystemProbe.h"

namespace {

// The size of the name buffer handed to the system, terminating NUL included.
constexpr int ComputerNameBufferSize = 16;

// Platform identifiers of the version record, tested in operatingSystemName; any other value falls
// through to the last text there.
constexpr qint32 Windows9xPlatform = 1;
constexpr qint32 NtPlatform = 2;

QByteArray upToFirstNul(const QByteArray &buffer)
{
    // Example: "PC\0\0" gives "PC"; a buffer with no NUL is kept whole.
    const qsizetype nul = buffer.indexOf('\0');
    return nul < 0 ? buffer : buffer.left(nul);
}

} // namespace

SystemInformation::SystemInformation(const SystemProbe &probe)
    : m_probe(probe)
{
}

QString SystemInformation::ComputerName() const
{
    // fromLocal8Bit decodes the name with the system's 8-bit encoding.
    return QString::fromLocal8Bit(upToFirstNul(m_probe.computerName(ComputerNameBufferSize)));
}

QString SystemInformation::OperatingSystemText() const
{
    SystemProbe::VersionRecord record;
    // A failed query gives an empty text, and the report writes it as it is.
    if (m_probe.queryVersion(record) != SystemProbe::VersionQuerySucceeded)
        return QString();
    // Example: platform 2, version 5.1, build 100 and service pack "SP" give "Windows XP (Version
    // 5.1, build 100, SP"; the report line adds the closing parenthesis.
    return operatingSystemName(record.platform, record.major, record.minor)
        + QStringLiteral(" (Version ") + QString::number(record.major) + QLatin1Char('.')
        + QString::number(record.minor) + QStringLiteral(", build ") + QString::number(record.build)
        + QStringLiteral(", ") + QString::fromLocal8Bit(upToFirstNul(record.servicePack));
}

qint16 SystemInformation::BootMode() const
{
    // The cast keeps only the low 16 bits of the metric.
    return static_cast<qint16>(m_probe.metric(SystemProbe::Metric::CleanBoot));
}

QString SystemInformation::ProcessorArchitecture() const
{
    // Each processor accessor asks the probe for a fresh processor record.
    return architectureText(m_probe.processor().oemId);
}

QString SystemInformation::ProcessorType() const
{
    return processorTypeText(m_probe.processor().processorType);
}

QString SystemInformation::ProcessorRevision() const
{
    const SystemProbe::ProcessorRecord record = m_probe.processor();
    // Example: level 6 and revision 10 give "6.10".
    return QString::number(record.level) + QLatin1Char('.') + QString::number(record.revision);
}

qint32 SystemInformation::ProcessorCount() const
{
    return m_probe.processor().processorCount;
}

SystemInformation::Resolution SystemInformation::ScreenResolution() const
{
    return { m_probe.metric(SystemProbe::Metric::ScreenWidth),
             m_probe.metric(SystemProbe::Metric::ScreenHeight) };
}

bool SystemInformation::SecurityPresent() const
{
    return m_probe.metric(SystemProbe::Metric::Secure) != 0;
}

bool SystemInformation::NetworkPresent() const
{
    // Only the lowest bit counts: 3 gives true, 2 gives false.
    return (m_probe.metric(SystemProbe::Metric::Network) & 1) == 1;
}

bool SystemInformation::SlowMachine() const
{
    return m_probe.metric(SystemProbe::Metric::SlowMachine) != 0;
}

MachineDescription SystemInformation::describe() const
{
    MachineDescription machine;
    machine.ComputerName = ComputerName();
    machine.OperatingSystemText = OperatingSystemText();
    machine.BootMode = BootMode();
    machine.ProcessorArchitecture = ProcessorArchitecture();
    machine.ProcessorType = ProcessorType();
    machine.ProcessorRevision = ProcessorRevision();
    machine.ProcessorCount = ProcessorCount();
    // The width and the height each come from a reading of their own.
    machine.ScreenWidth = ScreenResolution().width;
    machine.ScreenHeight = ScreenResolution().height;
    machine.SecurityPresent = SecurityPresent();
    machine.NetworkPresent = NetworkPresent();
    machine.SlowMachine = SlowMachine();
    return machine;
}

QString SystemInformation::operatingSystemName(qint32 platform, qint32 major, qint32 minor)
{
    // The exact 4.0 and 4.90 checks come before the catch-all, so 4.10 is named Windows 98, and
    // any major version below 4 gives an empty name.
    if (platform == Windows9xPlatform) {
        if (major == 4 && minor == 0)
            return QStringLiteral("Windows 95");
        if (major == 4 && minor == 90)
            return QStringLiteral("Windows Me");
        if (major >= 4)
            return QStringLiteral("Windows 98");
        return QString();
    }
    if (platform == NtPlatform) {
        if (major == 3 || major == 4)
            return QStringLiteral("Windows NT");
        // 5.0 is Windows 2000; every other minor of major 5 is named Windows XP.
        if (major == 5)
            return minor == 0 ? QStringLiteral("Windows 2000") : QStringLiteral("Windows XP");
        // Any major version other than 3, 4 or 5 lands here.
        return QStringLiteral("Newer than Windows XP");
    }
    // Reached for any platform other than the two constants.
    return QStringLiteral("Unknown or Windows 3.x with Win32s installed");
}

QString SystemInformation::architectureText(qint32 oemId)
{
    switch (oemId) {
    case 0:
        return QStringLiteral("Intel");
    case 1:
        return QStringLiteral("MIPS");
    case 2:
        return QStringLiteral("Alpha");
    case 3:
        return QStringLiteral("PPC");
    // -1 has a text of its own; any code not listed gives an empty text.
    case -1:
        return QStringLiteral("Unknown");
    default:
        return QString();
    }
}

QString SystemInformation::processorTypeText(qint32 processorType)
{
    switch (processorType) {
    case 386:
        return QStringLiteral("Intel 386 or compatible");
    case 486:
        return QStringLiteral("Intel 486 or compatible");
    case 586:
        return QStringLiteral("Intel Pentium or compatible");
    case 4000:
        return QStringLiteral("MIPS");
    case 21064:
        return QStringLiteral("ALPHA");
    // Any processor code not listed gives an empty text.
    default:
        return QString();
    }
}
