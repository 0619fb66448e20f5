#pragma once

#include <QByteArray>
#include <QtGlobal>

// The raw facts the system gives about the machine, as codes and numbers; the error report turns
// them into its texts. Every call is a fresh query and none can fail in a way the caller sees,
// except the version query, which reports its own result.
class SystemProbe
{
public:
    // The version record: platform code (1 for the Windows 9x family, 2 for the NT family, any
    // other value for another system), version numbers, and the service-pack text as the system
    // fills its 128-byte field (NUL-terminated, possibly followed by anything).
    struct VersionRecord
    {
        qint32 platform = 0;
        qint32 major = 0;
        qint32 minor = 0;
        qint32 build = 0;
        QByteArray servicePack;
    };

    // The processor record: the OEM identifier (its low half is the architecture code), the
    // processor type code, level and revision, and the number of processors.
    struct ProcessorRecord
    {
        qint32 oemId = 0;
        qint32 processorType = 0;
        qint16 level = 0;
        qint16 revision = 0;
        qint32 processorCount = 0;
    };

    enum class Metric { CleanBoot, ScreenWidth, ScreenHeight, Secure, Network, SlowMachine };

    // The value the version query succeeds with.
    static constexpr qint32 VersionQuerySucceeded = 1;

    virtual ~SystemProbe() = default;
    // The buffer of `bufferSize` characters the system fills with the computer's name (ANSI),
    // NUL-terminated when the name is shorter than the buffer.
    virtual QByteArray computerName(int bufferSize) const = 0;
    // Fills the record and returns the system's result: VersionQuerySucceeded on success.
    virtual qint32 queryVersion(VersionRecord &record) const = 0;
    virtual ProcessorRecord processor() const = 0;
    virtual qint32 metric(Metric metric) const = 0;
};
