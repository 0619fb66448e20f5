/*
 * Plays sound files through one effect made on first use. The path's separators are made forward,
 * the file and the audio are checked, and the source is set only when it changes, so a repeated
 * sound is not loaded again.
 */
#include "platform/qt/EffectSoundPlayer.h"

#include "platform/qt/SoundServer.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>

void EffectSoundPlayer::PlaySoundFile(const QString &path)
{
    const QString file = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo(file).isFile() || !canPlay())
        return;
    const QUrl source = QUrl::fromLocalFile(file);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    // Played as soon as it has loaded when it is still loading.
    m_effect->play();
}

bool EffectSoundPlayer::canPlay()
{
    if (!m_effect) {
        if (!soundServerReachable(qEnvironmentVariable("PULSE_SERVER"),
                                  qEnvironmentVariable("XDG_RUNTIME_DIR")))
            return false;
        m_effect = std::make_unique<QSoundEffect>();
    }
    // Asked at every sound, even once the effect exists, so an output device that appears later is
    // used at the next sound.
    return !QMediaDevices::audioOutputs().isEmpty();
}
