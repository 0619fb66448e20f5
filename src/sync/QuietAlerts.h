#pragma once

class DoNotDisturb;
class SettingsStore;

// Whether the new-report alert keeps quiet: while the desktop says "do not disturb", and while
// the user has paused alerts from the tray ("Pause Alerts"), which holds until resumed, across
// restarts. New reports are still fetched and shown in the trees meanwhile.
class QuietAlerts
{
public:
    // Reads whether alerts were left paused.
    QuietAlerts(const DoNotDisturb &desktop, SettingsStore &settings);

    bool holdsAlerts() const;
    bool paused() const { return m_paused; }
    // Pauses or resumes alerts and stores the choice; returns whether they are now paused.
    bool togglePaused();

private:
    const DoNotDisturb &m_desktop;
    SettingsStore &m_settings;
    bool m_paused;
};
