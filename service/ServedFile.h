#pragma once

#include <QByteArray>
#include <QDateTime>
#include <string>

// A file the service hands out with its time of last change.
struct ServedFile
{
    QByteArray content;
    QDateTime lastModified;
};

// What a header answer tells of a file, without its content.
struct ServedFileFacts
{
    QDateTime lastModified;
    qint64 size = 0;
};

// Replaces the file's text. A change always moves its time forward, even twice within one
// second, so that a client comparing stamps sees every change.
void replaceContent(ServedFile &file, QByteArray content);

// The time in the HTTP date form, e.g. "Sun, 06 Nov 1994 08:49:37 GMT".
std::string httpDate(const QDateTime &time);
