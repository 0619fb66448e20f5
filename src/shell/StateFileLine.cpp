/*
 * Cuts the content at the first LF and drops one trailing CR, so "ab\r\ncd" gives "ab".
 */
#include "shell/StateFileLine.h"

QString stateFileLine(const QByteArray &content)
{
    QByteArray line = content;
    const qsizetype end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromLatin1(line);
}
