/*
 * Tells whether a tray can show the program's icon, either an X11 tray owning its per-screen
 * selection or a registered status-notifier host. It can also wait for one to appear: waitForHost
 * checks at once, then every half second through a single-shot timer, until a host is present or
 * the limit has passed, and then calls back once with the outcome.
 */
#include "platform/qt/DesktopTrayHosts.h"

#include "platform/qt/StatusNotifierWatcher.h"

#include <QGuiApplication>

#if ORVANE_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace {

// The screen the session's display names (":0.1" is screen 1), as the tray's selection is per
// screen.
int displayScreen()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = display.indexOf(QLatin1Char('.'), colon);
    // For ":0.1" the dot after the colon gives screen 1; ":0" has no dot and gives 0.
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

} // namespace

DesktopTrayHosts::DesktopTrayHosts()
{
    m_poll.setInterval(500);
    m_poll.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &DesktopTrayHosts::look);
}

bool DesktopTrayHosts::embeddingTrayPresent()
{
#if ORVANE_WITH_XCB
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(displayScreen());
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(name.size()), name.constData()),
        nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    // Owned means some window other than none holds the selection; xcb leaves both replies for the
    // caller to free.
    const bool owned = owner && owner->owner != XCB_NONE;
    free(owner);
    free(atom);
    return owned;
#else
    return false;
#endif
}

bool DesktopTrayHosts::present() const
{
    return embeddingTrayPresent() || StatusNotifierWatcher::hostRegistered();
}

void DesktopTrayHosts::waitForHost(std::chrono::milliseconds limit, std::function<void(bool)> done)
{
    // A new wait drops any earlier one, whose callback is replaced without being called.
    m_poll.stop();
    m_done = std::move(done);
    m_limit = limit;
    m_waited.start();
    look();
}

void DesktopTrayHosts::look()
{
    const bool came = present();
    if (!came && !m_waited.hasExpired(m_limit.count())) {
        m_poll.start();
        return;
    }
    m_poll.stop();
    // The callback is taken out and the member cleared before it runs, so it runs at most once,
    // and a wait started from inside it keeps its own callback.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(came);
}
