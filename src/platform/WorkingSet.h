#pragma once

// The memory the program keeps in use. While the program only waits, hidden in the tray, the
// pages of its program files (code and read-only data) that nothing touches need not stay in
// memory: trimming gives them back to the system, and each is read in again when it is used.
class WorkingSet
{
public:
    virtual ~WorkingSet() = default;
    // Trims a little later, once what going to the tray let go of (the reading pane's page among
    // it) has ended; asking again while a trim waits changes nothing.
    virtual void trimSoon() = 0;
    // Calls off a trim still waiting: the window is back.
    virtual void keep() = 0;
};
