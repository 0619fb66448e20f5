#pragma once

#include <QString>

namespace ApplicationFolder {

// Whether the program may keep its files in its own folder.
bool isWritable(const QString &folder);

// Gives `folder` the program's local pages and sound from `programFolder` where it lacks them.
// Returns false when the folder cannot be created or filled.
bool seed(const QString &folder, const QString &programFolder);

} // namespace ApplicationFolder
