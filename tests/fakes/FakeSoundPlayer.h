#pragma once

#include "platform/SoundPlayer.h"

#include <QStringList>

// Records the sounds asked for.
class FakeSoundPlayer : public SoundPlayer
{
public:
    void PlaySoundFile(const QString &path) override { played << path; }

    QStringList played;
};
