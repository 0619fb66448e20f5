#pragma once

#include <QString>

// What the program does about a newer version that its publisher signed.
enum class NewerVersionAction {
    // A copy of its own (a build folder, a folder of the user's): ask whether to download the
    // installer, and on yes download and start it.
    AskToInstall,
    // Installed by the system's package manager, which installs the newer version too: say so,
    // and download and start nothing.
    Announce,
    // As Announce, for a version that was announced before: the automatic check says nothing.
    StayQuiet,
};

// packaged: the system's package manager installed the running program; askedFromMenu: the
// user asked from the Tools menu; announced: the version last announced ("" for none).
NewerVersionAction newerVersionAction(bool packaged, bool askedFromMenu, const QString &offered,
                                      const QString &announced);
