/*
 * Fills the probe's records straight from the Windows calls, passing their values through with
 * only casts to the record's types. The connection state given to the constructor goes unused,
 * since the network metric comes from the system.
 */
#include "platform/qt/HostSystemProbe.h"

#include <windows.h>

HostSystemProbe::HostSystemProbe(const ConnectionState &) { }

QByteArray HostSystemProbe::computerName(int bufferSize) const
{
    QByteArray buffer(bufferSize, '\0');
    DWORD size = static_cast<DWORD>(bufferSize);
    // The whole buffer is returned, zero past the name, and the length the call writes back into
    // size is not used.
    GetComputerNameA(buffer.data(), &size);
    return buffer;
}

qint32 HostSystemProbe::queryVersion(VersionRecord &record) const
{
    OSVERSIONINFOA info = {};
    // The call reads this size to know which form of the structure it was handed.
    info.dwOSVersionInfoSize = sizeof(info);
#ifdef _MSC_VER
#pragma warning(push)
#pragma warning(disable : 4996)
#endif
    // GetVersionExA is deprecated, so the compiler's deprecation warning is silenced around this
    // one call.
    const BOOL result = GetVersionExA(&info);
#ifdef _MSC_VER
#pragma warning(pop)
#endif
    record.platform = static_cast<qint32>(info.dwPlatformId);
    record.major = static_cast<qint32>(info.dwMajorVersion);
    record.minor = static_cast<qint32>(info.dwMinorVersion);
    record.build = static_cast<qint32>(info.dwBuildNumber);
    // Keeps every byte of szCSDVersion, trailing zeros included, not only the text up to its first
    // NUL.
    record.servicePack = QByteArray(info.szCSDVersion, sizeof(info.szCSDVersion));
    // The BOOL is passed on as is: nonzero when the call succeeded.
    return static_cast<qint32>(result);
}

SystemProbe::ProcessorRecord HostSystemProbe::processor() const
{
    SYSTEM_INFO info = {};
    GetSystemInfo(&info);
    ProcessorRecord record;
    record.oemId = static_cast<qint32>(info.dwOemId);
    record.processorType = static_cast<qint32>(info.dwProcessorType);
    record.level = static_cast<qint16>(info.wProcessorLevel);
    record.revision = static_cast<qint16>(info.wProcessorRevision);
    record.processorCount = static_cast<qint32>(info.dwNumberOfProcessors);
    return record;
}

qint32 HostSystemProbe::metric(Metric metric) const
{
    switch (metric) {
    case Metric::CleanBoot:
        return GetSystemMetrics(SM_CLEANBOOT);
    case Metric::ScreenWidth:
        return GetSystemMetrics(SM_CXSCREEN);
    case Metric::ScreenHeight:
        return GetSystemMetrics(SM_CYSCREEN);
    case Metric::Secure:
        return GetSystemMetrics(SM_SECURE);
    case Metric::Network:
        return GetSystemMetrics(SM_NETWORK);
    case Metric::SlowMachine:
        return GetSystemMetrics(SM_SLOWMACHINE);
    }
    return 0;
}
