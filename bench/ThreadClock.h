#pragma once

#include <ctime>

// The time this thread has been running: unlike the wall clock, it does not count the time
// other programs on a busy machine take.
inline double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
