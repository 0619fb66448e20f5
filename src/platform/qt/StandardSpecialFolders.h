#pragma once

#include "platform/SpecialFolders.h"

// The user's documents folder, and a per-user folder of the program's own standing in for the
// system folder where registered components live.
class StandardSpecialFolders : public SpecialFolders
{
public:
    Answer systemFolder() override;
    Answer documentsFolder() override;
};
