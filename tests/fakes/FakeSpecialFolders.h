/*
 * Answers both special-folder queries from two public fields, so a test sets `system` or
 * `documents` to any status and path it needs.
 */
#pragma once

#include "platform/SpecialFolders.h"

class FakeSpecialFolders : public SpecialFolders
{
public:
    Answer systemFolder() override { return system; }
    Answer documentsFolder() override { return documents; }

    Answer system{Status::Ok, QStringLiteral("/home/ada/.local/share/Orvane/components")};
    Answer documents{Status::Ok, QStringLiteral("/home/ada/Documents")};
};
