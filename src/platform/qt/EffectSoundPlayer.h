#pragma once

#include "platform/SoundPlayer.h"

#include <QSoundEffect>
#include <memory>

// Notification sounds through Qt Multimedia. The effect loads and plays on its own; a file that
// is missing is not even tried, and one that fails to load ends in the effect's error state,
// which is silent. Without a sound server or an output device the sound is skipped before Qt's
// audio is asked, which would print its failure, and tried again at the next sound.
class EffectSoundPlayer : public SoundPlayer
{
public:
    void PlaySoundFile(const QString &path) override;

private:
    bool canPlay();

    // Made once a sound server answers: Qt's audio connects to the server when first used, and
    // only then.
    std::unique_ptr<QSoundEffect> m_effect;
};
