#pragma once

#include <QDate>
#include <QHashFunctions>
#include <QString>

// A report of a catalogue: the day it is listed under and its file name. Non-report nodes carry
// an invalid day.
struct ReportId
{
    QDate Day;
    QString FileName;

    bool isValid() const { return Day.isValid() && !FileName.isEmpty(); }
};

inline bool operator==(const ReportId &a, const ReportId &b)
{
    return a.Day == b.Day && a.FileName == b.FileName;
}

inline size_t qHash(const ReportId &id, size_t seed = 0)
{
    return qHashMulti(seed, id.Day.toJulianDay(), id.FileName);
}
