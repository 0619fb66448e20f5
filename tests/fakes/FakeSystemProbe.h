/*
 * Answers the machine queries from public fields that the test fills in; each query hands back its
 * field, and `computerName` also notes the buffer size it was given.
 */
#pragma once

#include "platform/SystemProbe.h"

#include <QMap>

// A machine described by fixed codes; every metric not set reads 0.
class FakeSystemProbe : public SystemProbe
{
public:
    QByteArray computerName(int bufferSize) const override
    {
        // The size only gets recorded: the whole `nameBuffer` comes back even when it is longer,
        // and a test checks the size asked for through `requestedNameBuffer`.
        requestedNameBuffer = bufferSize;
        return nameBuffer;
    }

    qint32 queryVersion(VersionRecord &record) const override
    {
        record = version;
        return versionResult;
    }

    ProcessorRecord processor() const override { return processorRecord; }

    qint32 metric(Metric metric) const override { return metrics.value(metric, 0); }

    QByteArray nameBuffer;
    mutable int requestedNameBuffer = 0;
    qint32 versionResult = VersionQuerySucceeded;
    VersionRecord version;
    ProcessorRecord processorRecord;
    QMap<Metric, qint32> metrics;
};
