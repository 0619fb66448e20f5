#pragma once

#include <QString>

// Plays notification sounds.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    // Starts playing the WAV file at `path` and returns at once. A file that is missing or
    // cannot be played, or a machine without sound, gives silence: no error and no stand-in
    // sound.
    virtual void PlaySoundFile(const QString &path) = 0;
};
