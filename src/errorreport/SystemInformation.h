#pragma once

#include "errorreport/MachineDescription.h"

#include <QString>

class SystemProbe;

// The machine probes of the error report: each asks the system once and turns its raw codes and
// numbers into the value the report writes.
class SystemInformation
{
public:
    struct Resolution
    {
        qint32 width = 0;
        qint32 height = 0;
    };

    explicit SystemInformation(const SystemProbe &probe);

    QString ComputerName() const;
    QString OperatingSystemText() const;
    qint16 BootMode() const;
    QString ProcessorArchitecture() const;
    QString ProcessorType() const;
    QString ProcessorRevision() const;
    qint32 ProcessorCount() const;
    Resolution ScreenResolution() const;
    bool SecurityPresent() const;
    bool NetworkPresent() const;
    bool SlowMachine() const;

    // Runs the probes in the order of the report's lines.
    MachineDescription describe() const;

    // The lookup tables behind the probes.
    static QString operatingSystemName(qint32 platform, qint32 major, qint32 minor);
    static QString architectureText(qint32 oemId);
    static QString processorTypeText(qint32 processorType);

private:
    const SystemProbe &m_probe;
};
