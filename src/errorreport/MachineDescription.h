#pragma once

#include <QString>

// The machine as the error report describes it, in the texts and numbers the report writes.
struct MachineDescription
{
    QString ComputerName;
    QString OperatingSystemText;
    qint16 BootMode = 0;
    QString ProcessorArchitecture;
    QString ProcessorType;
    QString ProcessorRevision;
    qint32 ProcessorCount = 0;
    qint32 ScreenWidth = 0;
    qint32 ScreenHeight = 0;
    bool SecurityPresent = false;
    bool NetworkPresent = false;
    bool SlowMachine = false;
};
