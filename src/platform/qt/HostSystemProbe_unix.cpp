#include "platform/ConnectionState.h"
#include "platform/qt/HostSystemProbe.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStringList>
#include <QSysInfo>
#include <algorithm>
#include <unistd.h>

namespace {

// Not a Windows platform: the report names no Windows version for it.
constexpr qint32 NonWindowsPlatform = -1;

// The codes Windows gives these processors (architecture, and the processor type where Windows
// has one).
struct ProcessorCodes
{
    qint32 architecture;
    qint32 type;
};

constexpr qint32 UnknownArchitecture = -1;

ProcessorCodes codesOf(const QString &architecture, int x86Family)
{
    if (architecture == QLatin1String("i386"))
        return { 0, x86Family <= 3 ? 386 : x86Family == 4 ? 486 : 586 };
    if (architecture == QLatin1String("x86_64"))
        return { 9, 8664 };
    if (architecture == QLatin1String("ia64"))
        return { 6, 2200 };
    if (architecture.startsWith(QLatin1String("mips")))
        return { 1, 0 };
    if (architecture == QLatin1String("alpha"))
        return { 2, 0 };
    if (architecture.startsWith(QLatin1String("power")))
        return { 3, 0 };
    if (architecture == QLatin1String("arm64"))
        return { 12, 0 };
    if (architecture == QLatin1String("arm"))
        return { 5, 0 };
    return { UnknownArchitecture, 0 };
}

// The fields of the first processor in the kernel's processor list.
QHash<QString, QString> firstProcessorFields()
{
    QHash<QString, QString> fields;
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return fields;
    // The kernel gives the file no size, so it is read whole rather than tested for its end.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty())
            break;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return fields;
}

} // namespace

HostSystemProbe::HostSystemProbe(const ConnectionState &connection)
    : m_connection(connection)
{
}

QByteArray HostSystemProbe::computerName(int bufferSize) const
{
    // The buffer keeps what fits before its terminating NUL.
    QByteArray buffer(bufferSize, '\0');
    const QByteArray name = QSysInfo::machineHostName().toLocal8Bit();
    const qsizetype length = qMin<qsizetype>(name.size(), bufferSize - 1);
    std::copy(name.cbegin(), name.cbegin() + length, buffer.begin());
    return buffer;
}

qint32 HostSystemProbe::queryVersion(VersionRecord &record) const
{
    const QString kernel = QSysInfo::kernelVersion();
    if (kernel.isEmpty())
        return 0;
    // "6.1.0-18-amd64": major, minor, and the patch level as the build number.
    const QStringList numbers = kernel.section(QLatin1Char('-'), 0, 0).split(QLatin1Char('.'));
    record.platform = NonWindowsPlatform;
    record.major = numbers.value(0).toInt();
    record.minor = numbers.value(1).toInt();
    record.build = numbers.value(2).toInt();
    record.servicePack = QSysInfo::prettyProductName().toLocal8Bit();
    return VersionQuerySucceeded;
}

SystemProbe::ProcessorRecord HostSystemProbe::processor() const
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    const bool x86
        = architecture == QLatin1String("i386") || architecture == QLatin1String("x86_64");
    const QHash<QString, QString> fields = x86 ? firstProcessorFields() : QHash<QString, QString>();
    const int family = fields.value(QStringLiteral("cpu family")).toInt();
    const int model = fields.value(QStringLiteral("model")).toInt();
    const int stepping = fields.value(QStringLiteral("stepping")).toInt();
    const ProcessorCodes codes = codesOf(architecture, family);

    ProcessorRecord record;
    record.oemId = codes.architecture;
    record.processorType = codes.type;
    // As Windows words them on x86: the family, and the model and stepping in one 16-bit field.
    record.level = static_cast<qint16>(family);
    record.revision = static_cast<qint16>(static_cast<quint16>((model << 8) | (stepping & 0xFF)));
    record.processorCount = static_cast<qint32>(qMax(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    return record;
}

qint32 HostSystemProbe::metric(Metric metric) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    switch (metric) {
    case Metric::ScreenWidth:
        return screen ? qRound(screen->geometry().width() * screen->devicePixelRatio()) : 0;
    case Metric::ScreenHeight:
        return screen ? qRound(screen->geometry().height() * screen->devicePixelRatio()) : 0;
    case Metric::Network:
        return m_connection.isConnected() ? 1 : 0;
    // The system starts one way only, knows no secure mode of this kind and never calls itself
    // slow.
    case Metric::CleanBoot:
    case Metric::Secure:
    case Metric::SlowMachine:
        break;
    }
    return 0;
}
