#pragma once

#include "platform/FolderPicker.h"

// The toolkit's folder dialog, native where the desktop offers one.
class DialogFolderPicker : public FolderPicker
{
public:
    QString pickFolder(const QString &title) override;
};
