#pragma once

#include "platform/FolderPicker.h"

#include <QStringList>

// Answers every question with `answer` (empty: cancelled) and remembers the titles asked.
class FakeFolderPicker : public FolderPicker
{
public:
    QString pickFolder(const QString &title) override
    {
        titles << title;
        return answer;
    }

    QString answer;
    QStringList titles;
};
