#include "shell/StatusLine.h"

#include "platform/ConnectionState.h"
#include "platform/MessageBox.h"
#include "shell/StatusView.h"

#include <optional>

namespace {

enum class Bar { Unchanged, Shown, Hidden };

struct StatusRow
{
    const char *keyword;
    const char *text;
    std::optional<Rgb> colour;
    Bar bar;
};

constexpr Rgb Lilac{0xCA, 0xCC, 0xFF};
constexpr Rgb Alarm{0xFF, 0x55, 0x44};

const StatusRow statusRows[] = {
    {"Archives", "Updating Archives:", Lilac, Bar::Shown},
    {"Recent", "Collecting Recent Reports...", Lilac, Bar::Unchanged},
    {"CheckVersion", "Checking for Updates...", Lilac, Bar::Unchanged},
    {"VersionFound", "New Version Found...", Lilac, Bar::Unchanged},
    {"DLUpdate", "Downloading Update...", Lilac, Bar::Unchanged},
    {"RegisterDLLs", "Registering DLLs...", Lilac, Bar::Unchanged},
    {"CheckOldVersion", "Check Old Version...", Lilac, Bar::Unchanged},
    {"OldVersionFound", "Old Version Found...", Lilac, Bar::Unchanged},
    {"UninstallOld", "Initiating Uninstall...", Lilac, Bar::Unchanged},
    {"Error", "Unexpected Error...", Alarm, Bar::Unchanged},
    {"LoadingArticle", "Retrieving Article...", std::nullopt, Bar::Unchanged},
    {"Idle", "Orvane Ready...", Rgb{0xFF, 0xFF, 0xFF}, Bar::Hidden},
};

} // namespace

StatusLine::StatusLine(const ConnectionState &connection, MessageBox &messages)
    : m_connection(connection)
    , m_messages(messages)
{
}

void StatusLine::DisplayStatus(const QString &keyword)
{
    if (!m_view)
        return;
    for (const StatusRow &row : statusRows) {
        if (keyword != QLatin1String(row.keyword))
            continue;
        if (row.colour)
            m_view->setStatusColour(*row.colour);
        m_view->setStatusText(QString::fromLatin1(row.text));
        if (row.bar != Bar::Unchanged)
            m_view->setProgressVisible(row.bar == Bar::Shown);
        break;
    }
    // The not-connected message may open here, and the strip may be gone once it closes.
    const bool online = CheckOnline();
    if (!m_view)
        return;
    if (online)
        m_view->setConnectionLine(QStringLiteral("Maravel Connection: Online"), Rgb{0x00, 0xFF, 0x10});
    else
        m_view->setConnectionLine(QStringLiteral("Maravel Connection: Offline"), Alarm);
}

bool StatusLine::CheckOnline()
{
    const bool connected = m_connection.isConnected();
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
