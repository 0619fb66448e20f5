#pragma once

class Clock;
class ConnectionState;
class HeaderRequestFactory;
class CredentialStore;
class DesktopNotifications;
class DoNotDisturb;
class InstanceLock;
class Installation;
class LocalFiles;
class LoginStart;
class MessageBox;
class ProcessLauncher;
class Pump;
class SettingsStore;
class SpecialFolders;
class TokenComponents;
class TrayHostWatch;
class TrayIcon;
class UrlDownloader;
class WindowSystem;
class WorkingSet;

// The platform services, owned by main (or a test) and handed to the parts that need them.
struct Platform
{
    SettingsStore &settings;
    CredentialStore &credentials;
    MessageBox &messages;
    Clock &clock;
    Pump &pump;
    InstanceLock &instance;
    ConnectionState &connection;
    ProcessLauncher &launcher;
    LocalFiles &files;
    SpecialFolders &specialFolders;
    TrayIcon &tray;
    WindowSystem &windowSystem;
    DesktopNotifications &notifications;
    UrlDownloader &downloader;
    // The same with limits of its own for the small version file, which must not take long.
    UrlDownloader &versionDownloader;
    HeaderRequestFactory &headerRequests;
    TokenComponents &tokens;
    WorkingSet &workingSet;
    Installation &installation;
    LoginStart &loginStart;
    DoNotDisturb &doNotDisturb;
    TrayHostWatch &trayHosts;
};
