#include "update/ResponseHead.h"

#include <QList>
#include <limits>

ResponseHeadReader::State ResponseHeadReader::feed(const QByteArray &piece)
{
    if (m_state != State::Collecting) {
        if (m_state == State::Complete)
            m_bodyStart += piece;
        return m_state;
    }
    // The blank line may straddle two pieces: look again from a little before the new piece.
    qsizetype from = std::max<qsizetype>(0, m_head.size() - 2);
    m_head += piece;
    // A line end is LF, with or without a CR before it; the head ends at the first empty line.
    for (qsizetype lf = m_head.indexOf('\n', from); lf >= 0; lf = m_head.indexOf('\n', from)) {
        qsizetype next = lf + 1;
        if (next < m_head.size() && m_head[next] == '\r')
            ++next;
        if (next >= m_head.size())
            break;
        if (m_head[next] == '\n') {
            finish(lf, next + 1);
            return m_state;
        }
        from = lf + 1;
    }
    if (m_head.size() >= headLimit) {
        m_state = State::TooLarge;
        m_head.clear();
    }
    return m_state;
}

// The head with its blank line takes the first `bodyOffset` bytes.
void ResponseHeadReader::finish(qsizetype headEnd, qsizetype bodyOffset)
{
    if (bodyOffset > headLimit) {
        m_state = State::TooLarge;
        m_head.clear();
        return;
    }
    m_bodyStart = m_head.mid(bodyOffset);
    m_head.truncate(headEnd);
    if (m_head.endsWith('\r'))
        m_head.chop(1);
    m_state = State::Complete;
}

namespace {

// The digits after the colon and any spaces; nothing for a sign, another character or overflow.
std::optional<qint64> lengthValue(const QByteArray &value)
{
    const QByteArray digits = value.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    qint64 length = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        if (length > (std::numeric_limits<qint64>::max() - (c - '0')) / 10)
            return std::nullopt;
        length = length * 10 + (c - '0');
    }
    return length;
}

} // namespace

ResponseHead ResponseHead::parse(const QByteArray &head)
{
    ResponseHead result;
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    const QList<QByteArray> statusLine = lines.value(0).split(' ');
    bool numeric = false;
    const int status = statusLine.value(1).toInt(&numeric);
    if (!lines.value(0).startsWith("HTTP/") || !numeric || statusLine.value(1).size() != 3) {
        result.problem = QStringLiteral("The server's answer was not understood.");
        return result;
    }
    result.status = status;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0 || lines[i].left(colon).trimmed().toLower() != "content-length")
            continue;
        const std::optional<qint64> length = lengthValue(lines[i].mid(colon + 1));
        if (!length || (result.contentLength && *result.contentLength != *length)) {
            result.problem = QStringLiteral("The server announced an invalid file size.");
            result.contentLength.reset();
            return result;
        }
        result.contentLength = length;
    }
    return result;
}
