/*
 * Keeps a served file's stamp strictly increasing and formats stamps as HTTP dates.
 */
#include "ServedFile.h"

#include <QLocale>

void replaceContent(ServedFile &file, QByteArray content)
{
    if (file.lastModified.isValid() && file.content == content)
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Whole seconds, as HTTP dates carry: a change at 12:00:05.7 after one stamped 12:00:05 gets
    // 12:00:06.
    QDateTime stamp = now.addMSecs(-now.time().msec());
    if (file.lastModified.isValid() && stamp <= file.lastModified)
        stamp = file.lastModified.addSecs(1);
    file.content = std::move(content);
    file.lastModified = stamp;
}

std::string httpDate(const QDateTime &time)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toStdString();
}
