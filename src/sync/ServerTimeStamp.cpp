/*
 * Checks and compares server stamps as plain text, and reads a file's Last-Modified header through
 * requests whose address carries the current time. GetTimeStamp makes at most two attempts, each
 * waiting through the pump so that events keep running: the first keeps re-reading while the value
 * lacks "GMT", and the second reads once.
 */
#include "sync/ServerTimeStamp.h"

#include "platform/Clock.h"
#include "platform/HeaderRequestFactory.h"
#include "platform/Pump.h"

#include <QUrl>

namespace {

constexpr int answerWaitMs = 10000;
// Reads after the first one while the value lacks "GMT".
constexpr int furtherReads = 25;

const QString lastModified = QStringLiteral("LAST-MODIFIED");
const QString gmt = QStringLiteral("GMT");

} // namespace

namespace ServerTimeStamp {

bool storedStampUsable(const QString &stamp)
{
    return stamp.contains(gmt) && stamp.contains(QLatin1Char(':'))
           && stamp.contains(QLatin1Char(','));
}

bool freshStampUsable(const QString &stamp)
{
    return stamp.contains(gmt)
           || (stamp.contains(QLatin1Char(':')) && stamp.contains(QLatin1Char(',')));
}

bool sameStamp(const QString &a, const QString &b)
{
    // Only spaces are cut, not tabs or line ends: " Sat, 01 GMT " equals "Sat, 01 GMT", but a
    // stamp ending in "\r" does not.
    const auto trimmed = [](const QString &text) {
        qsizetype first = 0;
        qsizetype last = text.size();
        while (first < last && text.at(first) == QLatin1Char(' '))
            ++first;
        while (last > first && text.at(last - 1) == QLatin1Char(' '))
            --last;
        return text.mid(first, last - first);
    };
    return trimmed(a) == trimmed(b);
}

QString defaultStamp()
{
    return QStringLiteral("Sat, 01 Jan 2000 00:00:00 GMT");
}

} // namespace ServerTimeStamp

TimeStampProbe::TimeStampProbe(HeaderRequestFactory &requests, Pump &pump, const Clock &clock)
    : m_requests(requests)
    , m_pump(pump)
    , m_clock(clock)
{
}

QString TimeStampProbe::GetTimeStamp(const QString &url)
{
    // An empty first answer, from a missing request or an absent header, brings a second attempt
    // that reads once.
    const QString first = attempt(url, true);
    if (!first.isEmpty())
        return first;
    return attempt(url, false);
}

// One request: open, send, wait, read. The request object is released on return.
QString TimeStampProbe::attempt(const QString &url, bool readUntilGmt)
{
    // The time only makes each address unique, so that no cache answers the probe.
    const QString when = m_clock.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    const std::unique_ptr<HeaderRequest> request = m_requests.create();
    if (request) {
        request->open(url + QStringLiteral("?D=")
                      + QString::fromLatin1(QUrl::toPercentEncoding(when)));
        request->send();
    }
    m_pump.waitFor(answerWaitMs);

    // Without a request the read gives empty text, yet the attempt has still waited its full ten
    // seconds.
    const auto read = [&request] {
        return request ? request->responseHeader(lastModified) : QString();
    };
    QString value = read();
    if (!readUntilGmt)
        return value;
    // With a value that never holds "GMT" there are 25 further reads, each after one event round;
    // the 26th round ends in the break, with no read after it.
    for (int reads = 0; !value.contains(gmt); ++reads) {
        // One round of pending events between two reads.
        m_pump.waitFor(0);
        if (reads == furtherReads)
            break;
        value = read();
    }
    return value;
}
