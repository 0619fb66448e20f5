#pragma once

#include <QString>

// The system's special folders; they are created when missing.
class SpecialFolders
{
public:
    enum class Status { Ok, DoesNotExist, InvalidFolder, Failed };
    struct Answer
    {
        Status status = Status::Failed;
        QString path;
    };

    virtual ~SpecialFolders() = default;
    // Where registered components live.
    virtual Answer systemFolder() = 0;
    virtual Answer documentsFolder() = 0;
};
