#pragma once

#include <QString>

class ConnectionState;
class MessageBox;
class StatusView;

// The activities the status strip announces; each name is the keyword the program has always
// used for it.
enum class StatusKeyword {
    Archives,
    Recent,
    CheckVersion,
    VersionFound,
    UpdateUnverified,
    DLUpdate,
    RegisterDLLs,
    CheckOldVersion,
    OldVersionFound,
    UninstallOld,
    Error,
    LoadingArticle,
    Idle,
};

// What the status strip says: the activity line by keyword, and the connection line, which
// warns the user once per offline period.
class StatusLine
{
public:
    StatusLine(const ConnectionState &connection, MessageBox &messages);

    // The strip belongs to the main window; until it exists, status calls do nothing.
    void attachView(StatusView *view) { m_view = view; }

    void DisplayStatus(StatusKeyword keyword);
    bool CheckOnline();

    bool offlineNotified() const { return m_offlineNotified; }

private:
    const ConnectionState &m_connection;
    MessageBox &m_messages;
    StatusView *m_view = nullptr;
    bool m_offlineNotified = false;
};
