/*
 * Turns a status keyword into text, colour and progress-bar visibility by looking it up in a fixed
 * table. It also keeps the connection line in step with the host's connection state and with
 * whether the last service request got through. Every status update rechecks the connection, which
 * can raise the one-time offline warning. Nothing is drawn until a view is attached.
 */
#include "shell/StatusLine.h"

#include "platform/ConnectionState.h"
#include "platform/MessageBox.h"
#include "shell/StatusView.h"

#include <optional>

namespace {

// Unchanged leaves the bar as the previous status set it, so Recent keeps the bar that Archives
// showed.
enum class Bar { Unchanged, Shown, Hidden };

struct StatusRow
{
    StatusKeyword keyword;
    const char *text;
    // No colour keeps whatever colour the previous status left, as LoadingArticle does.
    std::optional<Rgb> colour;
    Bar bar;
};

constexpr Rgb Lilac { 0xCA, 0xCC, 0xFF };
constexpr Rgb Alarm { 0xFF, 0x55, 0x44 };

// Searched row by row for the keyword. A keyword with no row changes neither text nor colour,
// though the connection line is still refreshed.
const StatusRow statusRows[] = {
    { StatusKeyword::Archives, "Updating Archives:", Lilac, Bar::Shown },
    { StatusKeyword::Recent, "Collecting Recent Reports...", Lilac, Bar::Unchanged },
    { StatusKeyword::CheckVersion, "Checking for Updates...", Lilac, Bar::Unchanged },
    { StatusKeyword::VersionFound, "New Version Found...", Lilac, Bar::Unchanged },
    { StatusKeyword::UpdateUnverified, "Update offered but could not be verified", Alarm,
      Bar::Unchanged },
    { StatusKeyword::DLUpdate, "Downloading Update...", Lilac, Bar::Unchanged },
    { StatusKeyword::RegisterDLLs, "Registering DLLs...", Lilac, Bar::Unchanged },
    { StatusKeyword::CheckOldVersion, "Check Old Version...", Lilac, Bar::Unchanged },
    { StatusKeyword::OldVersionFound, "Old Version Found...", Lilac, Bar::Unchanged },
    { StatusKeyword::UninstallOld, "Initiating Uninstall...", Lilac, Bar::Unchanged },
    { StatusKeyword::Error, "Unexpected Error...", Alarm, Bar::Unchanged },
    { StatusKeyword::LoadingArticle, "Retrieving Article...", std::nullopt, Bar::Unchanged },
    { StatusKeyword::Idle, "Orvane Ready...", Rgb { 0xFF, 0xFF, 0xFF }, Bar::Hidden },
    { StatusKeyword::ServiceUnreachable, "Maravel Service Unreachable...", Alarm, Bar::Hidden },
    { StatusKeyword::CheckFailed, "Report Check Failed...", Alarm, Bar::Hidden },
};

} // namespace

StatusLine::StatusLine(const ConnectionState &connection, MessageBox &messages)
    : m_connection(connection)
    , m_messages(messages)
{
}

void StatusLine::DisplayStatus(StatusKeyword keyword)
{
    if (!m_view)
        return;
    for (const StatusRow &row : statusRows) {
        if (keyword != row.keyword)
            continue;
        if (row.colour)
            m_view->setStatusColour(*row.colour);
        m_view->setStatusText(QString::fromLatin1(row.text));
        if (row.bar != Bar::Unchanged)
            m_view->setProgressVisible(row.bar == Bar::Shown);
        break;
    }
    // The not-connected message may open here, and the strip may be gone once it closes.
    showConnection(CheckOnline());
}

void StatusLine::serviceReached(bool reached)
{
    // A repeat of the same outcome returns here, so the line is redrawn only when reachability
    // flips.
    if (m_serviceUnreachable == !reached)
        return;
    m_serviceUnreachable = !reached;
    showConnection(m_connection.isConnected());
}

void StatusLine::showConnection(bool connected)
{
    if (!m_view)
        return;
    // Online needs both the host connection and the last request to have reached the service. If
    // either fails, the line shows offline.
    if (connected && !m_serviceUnreachable)
        m_view->setConnectionLine(QStringLiteral("Maravel Connection: Online"),
                                  Rgb { 0x00, 0xFF, 0x10 });
    else
        m_view->setConnectionLine(QStringLiteral("Maravel Connection: Offline"), Alarm);
}

bool StatusLine::CheckOnline()
{
    const bool connected = m_connection.isConnected();
    // The warning comes once per offline period. The flag stays set while offline and clears only
    // when a check sees the connection back, so the next drop warns again.
    if (!connected && !m_offlineNotified) {
        m_offlineNotified = true;
        m_messages.show(QStringLiteral("You are not connected to the Internet, Please check "
                                       "connection to continue browsing articles."),
                        QString());
    } else if (connected && m_offlineNotified) {
        m_offlineNotified = false;
    }
    return m_connection.isConnected();
}
