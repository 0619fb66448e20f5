#include "platform/qt/EffectSoundPlayer.h"

#include <QFileInfo>
#include <QUrl>

void EffectSoundPlayer::PlaySoundFile(const QString &path)
{
    const QString file = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo(file).isFile())
        return;
    const QUrl source = QUrl::fromLocalFile(file);
    if (m_effect.source() != source)
        m_effect.setSource(source);
    // Played as soon as it has loaded when it is still loading.
    m_effect.play();
}
