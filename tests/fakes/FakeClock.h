/*
 * Clock fixed at a settable time; tests move it by assigning current.
 */
#pragma once

#include "platform/Clock.h"

class FakeClock : public Clock
{
public:
    QDateTime now() const override { return current; }

    QDateTime current = QDateTime(QDate(2026, 12, 13), QTime(9, 30, 0));
};
