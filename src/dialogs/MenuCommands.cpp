/*
 * Turns menu commands into page loads. A table pairs each page command with the getter for its
 * service address and an optional routine tag. openPage finds the command's row and navigates the
 * reading pane, inside the error trap when the row has a tag. The home page goes to the desktop
 * browser instead, and a failure to start the browser is raised as a run-time error within the
 * trap.
 */
#include "dialogs/MenuCommands.h"

#include "platform/Browser.h"
#include "platform/ProcessLauncher.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"

#include <QUrl>

namespace {

struct PageRow
{
    PageCommand command;
    QString (ServiceAddresses::*page)() const;
    // Empty for the commands without an error handler of their own.
    const char *routineTag;
};

// HelpTopics has no row because openPage handles it before the search, and a command without a row
// does nothing. RequiredDisclaimers and StatusStripClick open the same page under different tags.
const PageRow ServicePages[] = {
    { PageCommand::RetrieveLostPassword, &ServiceAddresses::forgotPasswordPage, "" },
    { PageCommand::ContactCustomerService, &ServiceAddresses::customerServicePage, "" },
    { PageCommand::TechnicalSupport, &ServiceAddresses::developerSupportPage, "" },
    { PageCommand::Feedback, &ServiceAddresses::feedbackPage, "LeaveFeedBackMenu_Click" },
    { PageCommand::PrivacyPolicy, &ServiceAddresses::privacyPolicyPage, "" },
    { PageCommand::RequiredDisclaimers, &ServiceAddresses::disclaimersPage,
      "Terms_Of_Use_Menu_Option(Disclaimer)" },
    { PageCommand::VersionInformation, &ServiceAddresses::versionNotesPage, "VersionInfo_Click" },
    { PageCommand::StatusStripClick, &ServiceAddresses::disclaimersPage,
      "Picture2_Click (Disclaimer)" },
};

} // namespace

MenuCommands::MenuCommands(ServiceAddresses service, LocalPaths local, Browser &readingPane,
                           std::function<bool()> keptOnTop, std::function<void()> minimiseWindow,
                           ProcessLauncher &launcher, ErrorTrap &trap)
    : m_service(std::move(service))
    , m_local(std::move(local))
    , m_readingPane(readingPane)
    , m_keptOnTop(std::move(keptOnTop))
    , m_minimiseWindow(std::move(minimiseWindow))
    , m_launcher(launcher)
    , m_trap(trap)
{
}

void MenuCommands::openPage(PageCommand command)
{
    // The help page is a local file, so it opens even when the service cannot be reached.
    if (command == PageCommand::HelpTopics) {
        m_trap.trapErrors(QStringLiteral("UsingOrvane_Click"),
                          [this](ErrorLine &) { m_readingPane.Navigate(m_local.helpPage()); });
        return;
    }
    for (const PageRow &row : ServicePages) {
        if (row.command != command)
            continue;
        const QString address = (m_service.*row.page)();
        const QString tag = QString::fromLatin1(row.routineTag);
        // With an empty tag, the navigation runs outside the trap, so any error it raises reaches
        // the caller.
        if (tag.isEmpty())
            m_readingPane.Navigate(address);
        else
            m_trap.trapErrors(tag, [&](ErrorLine &) { m_readingPane.Navigate(address); });
        return;
    }
}

void MenuCommands::NavigateToOrvaneRegister()
{
    m_trap.trapErrors(QStringLiteral("OrvaneRegister_Click"), [this](ErrorLine &) {
        m_readingPane.Navigate(m_service.freeAccountPage());
    });
}

void MenuCommands::openHomePage()
{
    m_trap.trapErrors(QStringLiteral("MaravelWebsite_Click"), [this](ErrorLine &) {
        // Minimising first lets the browser show above a window kept on top. The check runs on
        // each call, so a change to the on-top choice applies at once.
        if (m_keptOnTop())
            m_minimiseWindow();
        openHome();
    });
}

void MenuCommands::openHomePageFromTray()
{
    m_trap.trapErrors(QStringLiteral("MaravelWebsite_PopUpClick"),
                      [this](ErrorLine &) { openHome(); });
}

// The desktop's own browser stands in for a fixed browser program; that none could be started
// is the classic failure to find the program.
void MenuCommands::openHome()
{
    // A false from openInBrowser becomes a file-not-found run-time error, which the calling
    // command's trap reports under its tag.
    if (!m_launcher.openInBrowser(QUrl(m_service.home())))
        throw RuntimeError(ErrorNumbers::FileNotFound);
}
