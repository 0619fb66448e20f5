#pragma once

#include <QString>

class Clock;
class HeaderRequestFactory;
class Pump;

// Server time stamps: the Last-Modified value of a watched file, kept and compared as text.
namespace ServerTimeStamp {

// A stamp read back from a stamp file is usable when it holds "GMT", ":" and ",".
bool storedStampUsable(const QString &stamp);
// A stamp just read from the service is usable when it holds "GMT", or both ":" and ",".
bool freshStampUsable(const QString &stamp);
// Equal after trimming spaces at both ends, letter case counting.
bool sameStamp(const QString &a, const QString &b);
// The stamp that stands in for an unusable stored one.
QString defaultStamp();

} // namespace ServerTimeStamp

// Reads a file's Last-Modified header without fetching the file.
class TimeStampProbe
{
public:
    TimeStampProbe(HeaderRequestFactory &requests, Pump &pump, const Clock &clock);

    // The stamp of `url`, or empty text. Waits ten seconds for an answer, and as much again
    // when the first attempt brings nothing; events keep running meanwhile.
    QString GetTimeStamp(const QString &url);

private:
    QString attempt(const QString &url, bool readUntilGmt);

    HeaderRequestFactory &m_requests;
    Pump &m_pump;
    const Clock &m_clock;
};
