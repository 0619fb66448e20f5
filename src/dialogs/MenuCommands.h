#pragma once

#include "catalogue/ServiceAddresses.h"
#include "dialogs/PageCommand.h"

#include <functional>

class Browser;
class ErrorTrap;
class ProcessLauncher;

// The menu commands that open pages: the Help pages in the reading pane, and the service's home
// page in the outside browser. Each returns at once; the pages load in the background.
class MenuCommands
{
public:
    // The pages open in `readingPane`; `minimiseWindow` gets a window kept on top (as
    // `keptOnTop` says) out of the outside browser's way.
    MenuCommands(ServiceAddresses service, LocalPaths local, Browser &readingPane,
                 std::function<bool()> keptOnTop, std::function<void()> minimiseWindow,
                 ProcessLauncher &launcher, ErrorTrap &trap);

    void openPage(PageCommand command);
    void NavigateToOrvaneRegister();
    // File > Go To: a main window kept on top is minimised first, so the browser shows.
    void openHomePage();
    // The tray's Go To: the main window is left as it is.
    void openHomePageFromTray();

private:
    void openHome();

    const ServiceAddresses m_service;
    const LocalPaths m_local;
    Browser &m_readingPane;
    std::function<bool()> m_keptOnTop;
    std::function<void()> m_minimiseWindow;
    ProcessLauncher &m_launcher;
    ErrorTrap &m_trap;
};
