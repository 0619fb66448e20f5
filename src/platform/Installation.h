#pragma once

// How the running program came onto this machine, which decides who installs a newer version.
class Installation
{
public:
    virtual ~Installation() = default;
    // True when the running program is a file that the system's package manager installed (its
    // database lists it): the package manager, not the program, then installs newer versions.
    // False for any other copy (a build folder, a folder of the user's own) and on a system
    // without such a package manager. The answer stays the same while the program runs.
    virtual bool isPackaged() const = 0;
};
