#pragma once

#include "platform/SoundPlayer.h"

#include <QSoundEffect>

// Notification sounds through Qt Multimedia. The effect loads and plays on its own; a file that
// is missing is not even tried, and one that fails to load ends in the effect's error state,
// which is silent.
class EffectSoundPlayer : public SoundPlayer
{
public:
    void PlaySoundFile(const QString &path) override;

private:
    QSoundEffect m_effect;
};
