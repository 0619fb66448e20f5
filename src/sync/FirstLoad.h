#pragma once

#include "catalogue/ServiceAddresses.h"

#include <functional>

struct SharedFlags;
class AccountStore;
class Browser;
class CatalogueTrees;
class ErrorTrap;
class FolderHelpers;
class LocalFiles;
class StateFile;
class TimeStampProbe;
class UrlDownloader;

// The first load after start-up: fetch the catalogue files that are missing, record the
// catalogue's stamp if none is recorded, open the registration page for a newcomer, and build
// both report trees.
class FirstLoad
{
public:
    // What the load asks of the main window as it begins.
    struct WindowSteps
    {
        std::function<void()> stopLoadTimer;
        // Keeps the user from dragging the window smaller than its panes need.
        std::function<void()> setMinimumSize;
    };

    // A newcomer's registration page opens in `readingPane`.
    FirstLoad(SharedFlags &flags, ServiceAddresses service, LocalPaths local,
              LocalFiles &files, StateFile &stampFile, AccountStore &accounts,
              FolderHelpers &folders, TimeStampProbe &probe, UrlDownloader &downloader,
              CatalogueTrees &trees, ErrorTrap &trap, Browser &readingPane, WindowSteps window);

    // The tick of the window's load timer.
    void run();

private:
    SharedFlags &m_flags;
    const ServiceAddresses m_service;
    const LocalPaths m_local;
    LocalFiles &m_files;
    // "Time.dmf", shared with the new-report check.
    StateFile &m_stampFile;
    AccountStore &m_accounts;
    FolderHelpers &m_folders;
    TimeStampProbe &m_probe;
    UrlDownloader &m_downloader;
    CatalogueTrees &m_trees;
    ErrorTrap &m_trap;
    Browser &m_readingPane;
    WindowSteps m_window;
};
