#pragma once

#include "platform/WorkingSet.h"

#include <QTimer>

// Trims by advising the system to page out every read-only mapping of a file; pages that other
// processes share stay where they are. Nothing happens on systems without such advice.
class ProcessWorkingSet : public WorkingSet
{
public:
    ProcessWorkingSet();

    void trimSoon() override;
    void keep() override;

    // Trims at once.
    static void trim();

private:
    QTimer m_delay;
};
