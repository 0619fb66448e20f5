#pragma once

#include <QString>

// The system's folder picker.
class FolderPicker
{
public:
    virtual ~FolderPicker() = default;

    // Asks the user for a folder of the file system under the title `title`, over the active
    // window, and returns once the user has answered: the chosen folder's full path, or an empty
    // text when the user cancelled.
    virtual QString pickFolder(const QString &title) = 0;
};
