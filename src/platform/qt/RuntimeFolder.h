#pragma once

#include <QString>

// The folder of the program's lock file and instance channel: the session's private runtime
// folder, or, where the session has none, a folder in the user's home that only the user may
// enter, made on first use. Other local users cannot create anything there before the program
// does. Empty when neither can be had.
QString privateRuntimeFolder();
