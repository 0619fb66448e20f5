#pragma once

#include <QString>

// Base folders from the environment that are not absolute paths count as unset, as the XDG base
// directory rules say: a relative one would put the lock, the settings or the cache in whatever
// folder the program was started from. Takes them out of the environment.
void dropRelativeBaseFolders();

// The folder of the program's lock file and instance channel: the session's private runtime
// folder, or, where the session has none, a folder in the user's home that only the user may
// enter, made on first use. Other local users cannot create anything there before the program
// does. Empty when neither can be had, such as when a link or someone else's folder stands in
// the place of the folder in the home.
QString privateRuntimeFolder();

// The instance channel's socket in `folder`; where that path would pass the system's limit for a
// socket's name (a long home folder), in a private folder of the user's in the temporary folder.
QString instanceChannelPath(const QString &folder);
