#pragma once

#include <QTimer>

// A window's timer, named so that it can be found by its name.
inline QTimer *namedTimer(QObject *owner, const char *name, int interval)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}
