#pragma once

#include "platform/ServiceContact.h"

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
    // A check or refresh brought nothing: the service could not be reached, or a catalogue did
    // not come down whole.
    ServiceUnreachable,
    CheckFailed,
};

// What the status strip says: the activity line by keyword, and the connection line, which
// warns the user once per offline period. The connection line also reads offline from the moment
// a request to the service failed for a network reason until a request reaches it again.
class StatusLine : public ServiceContact
{
public:
    StatusLine(const ConnectionState &connection, MessageBox &messages);

    // The strip belongs to the main window; until it exists, status calls do nothing.
    void attachView(StatusView *view) { m_view = view; }

    void DisplayStatus(StatusKeyword keyword);
    bool CheckOnline();
    void serviceReached(bool reached) override;

    bool offlineNotified() const { return m_offlineNotified; }

private:
    const ConnectionState &m_connection;
    MessageBox &m_messages;
    StatusView *m_view = nullptr;
    bool m_offlineNotified = false;
    bool m_serviceUnreachable = false;

    void showConnection(bool connected);
};
