#pragma once

#include "sync/NewReportNotice.h"

#include <QString>

struct Preferences;
class NewReportAlert;
class QuietAlerts;
class SoundPlayer;

// New reports told with the popup and the notification sound, each as the preferences allow
// when the reports come, and neither while alerts keep quiet.
class PopupAndSoundNotice : public NewReportNotice
{
public:
    PopupAndSoundNotice(const Preferences &preferences, const QuietAlerts &quiet,
                        NewReportAlert &popup, SoundPlayer &sound, QString soundFile);

    void tellNewReports() override;

private:
    const Preferences &m_preferences;
    const QuietAlerts &m_quiet;
    NewReportAlert &m_popup;
    SoundPlayer &m_sound;
    const QString m_soundFile;
};
