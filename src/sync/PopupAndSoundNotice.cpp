/*
 * Tells the user of new reports with a popup and a sound, each chosen by the preferences read at
 * the moment of telling.
 */
#include "sync/PopupAndSoundNotice.h"

#include "platform/SoundPlayer.h"
#include "shell/Preferences.h"
#include "sync/NewReportAlert.h"
#include "sync/QuietAlerts.h"

#include <utility>

PopupAndSoundNotice::PopupAndSoundNotice(const Preferences &preferences, const QuietAlerts &quiet,
                                         NewReportAlert &popup, SoundPlayer &sound,
                                         QString soundFile)
    : m_preferences(preferences)
    , m_quiet(quiet)
    , m_popup(popup)
    , m_sound(sound)
    , m_soundFile(std::move(soundFile))
{
}

void PopupAndSoundNotice::tellNewReports()
{
    // Quiet alerts hold back both the popup and the sound, whatever the preferences say.
    if (m_quiet.holdsAlerts())
        return;
    if (m_preferences.DisplayNewReportPopUp)
        m_popup.showMSNPopup();
    if (m_preferences.PlayNewReportSound)
        m_sound.PlaySoundFile(m_soundFile);
}
