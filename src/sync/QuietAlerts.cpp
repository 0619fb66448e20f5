#include "sync/QuietAlerts.h"

#include "platform/DoNotDisturb.h"
#include "shell/RuntimeError.h"
#include "shell/SettingsKeys.h"
#include "shell/ValueText.h"

namespace {

// A value that is no flag leaves alerts on: the next pause writes a sound one.
bool storedPause(const SettingsStore &settings)
{
    try {
        return ValueText::toBool(SettingsKeys::AlertsPaused.read(settings));
    } catch (const RuntimeError &) {
        return false;
    }
}

} // namespace

QuietAlerts::QuietAlerts(const DoNotDisturb &desktop, SettingsStore &settings)
    : m_desktop(desktop)
    , m_settings(settings)
    , m_paused(storedPause(settings))
{
}

bool QuietAlerts::holdsAlerts() const
{
    return m_paused || m_desktop.active();
}

bool QuietAlerts::togglePaused()
{
    m_paused = !m_paused;
    SettingsKeys::AlertsPaused.write(m_settings, ValueText::fromBool(m_paused));
    m_settings.sync();
    return m_paused;
}
