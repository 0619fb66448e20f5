/*
 * Builds the menu bar's File, View, Tools and Help menus and the tray's pop-up menu from constant
 * tables of Item rows, one table per menu. The constructor walks the bar's four tables and then
 * the tray table through fill. For each row, fill adds a separator, a plain action or a submenu,
 * and stores the QAction it made in the MainMenus member the row points to. Other code connects to
 * those public members once construction is over. cannotKeepAbove and showAlertsPaused adjust
 * stored actions, so they are only meaningful after the constructor has run.
 */
#include "mainwindow/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// One row of a menu: an item, a separator (no name) or a submenu (with children).
struct MainMenus::Item
{
    // Object name given to the created action; a null name makes the row a separator, and fill
    // then ignores every other field of it.
    const char *name;
    // Which QAction pointer of MainMenus receives the row's action; fill writes through it with
    // this->*member, so two rows naming the same member leave only the later action there.
    QAction *MainMenus::*member;
    // Menu text, with & before the mnemonic letter; fill converts it with fromLatin1.
    const char *caption;
    // Null for no shortcut, otherwise key text such as "Ctrl+P" that fill turns into a
    // QKeySequence.
    const char *shortcut;
    bool checkable;
    // A non-null children makes the row a submenu, and fill reads exactly childCount rows from it,
    // so the count must match the child table's length: Goto gives GotoItems and 2.
    const Item *children;
    int childCount;
};

namespace {

using Item = MainMenus::Item;

// All fields empty; only the null name matters, since fill tests nothing else before adding a
// separator.
const Item Separator { nullptr, nullptr, nullptr, nullptr, false, nullptr, 0 };

// Rows of File's Go To submenu; FileItems states their count as a literal 2 rather than through
// countOf, so adding a row here means changing that number too.
const Item GotoItems[] = {
    { "MaravelWebsite", &MainMenus::m_maravelWebsiteAction, "Maravel &Home", nullptr, false,
      nullptr, 0 },
    { "PDFDownloadDirectory", &MainMenus::m_pdfDownloadDirectoryAction, "&Downloaded Archives",
      nullptr, false, nullptr, 0 },
};

const Item FileItems[] = {
    { "User", &MainMenus::m_userAction, "Sw&itch User...", nullptr, false, nullptr, 0 },
    { "PrintMainBrowser", &MainMenus::m_printMainBrowserAction, "&Print...", "Ctrl+P", false,
      nullptr, 0 },
    Separator,
    { "Goto", &MainMenus::m_gotoAction, "&Go To", nullptr, false, GotoItems, 2 },
    Separator,
    { "mnuExit", &MainMenus::m_exitAction, "&Close", nullptr, false, nullptr, 0 },
};

// Full Screen is checkable: the window reads its checked state on each trigger to choose between
// the full and the normal layout.
const Item ViewItems[] = {
    { "MenuMaximiseBrowser", &MainMenus::m_maximiseBrowserAction, "&Full Screen", "F11", true,
      nullptr, 0 },
    Separator,
    { "NextUnread", &MainMenus::m_nextUnreadAction, "Next Unread Report", "Ctrl+U", false, nullptr,
      0 },
    { "MarkAllRead", &MainMenus::m_markAllReadAction, "Mark All As Read", nullptr, false, nullptr,
      0 },
};

// Always on Top is checkable and is the action that cannotKeepAbove disables.
const Item ToolsItems[] = {
    { "AlwaysOnTop", &MainMenus::m_alwaysOnTopAction, "Always o&n Top", nullptr, true, nullptr, 0 },
    Separator,
    { "CheckFreeUpgrade", &MainMenus::m_checkFreeUpgradeAction, "Check Free Software Upgrades",
      nullptr, false, nullptr, 0 },
    { "RefreshRecent", &MainMenus::m_refreshRecentAction, "Search For New Reports", nullptr, false,
      nullptr, 0 },
    { "RefreshArchives", &MainMenus::m_refreshArchivesAction, "Refresh Archives", nullptr, false,
      nullptr, 0 },
    Separator,
    { "Options", &MainMenus::m_optionsAction, "&Options...", "Ctrl+O", false, nullptr, 0 },
};

// Most of these rows are mapped by the window to page commands; the first, third and last are
// connected one by one.
const Item HelpItems[] = {
    { "UsingOrvane", &MainMenus::m_usingOrvaneAction, "&Help Topics", "F1", false, nullptr, 0 },
    Separator,
    { "OrvaneRegister", &MainMenus::m_orvaneRegisterAction, "Create F&ree Account", nullptr, false,
      nullptr, 0 },
    { "RetrieveLostPassword", &MainMenus::m_retrieveLostPasswordAction, "&Retrieve Lost Password",
      nullptr, false, nullptr, 0 },
    { "EmailSupport", &MainMenus::m_emailSupportAction, "&Contact Customer Service", nullptr, false,
      nullptr, 0 },
    { "EmailDevelopers", &MainMenus::m_emailDevelopersAction, "&Technical Support (Developers)",
      nullptr, false, nullptr, 0 },
    { "LeaveFeedback", &MainMenus::m_leaveFeedbackAction, "&Feedback", nullptr, false, nullptr, 0 },
    Separator,
    { "PrivacyPolicy", &MainMenus::m_privacyPolicyAction, "&Privacy Policy", nullptr, false,
      nullptr, 0 },
    { "Disclaimer", &MainMenus::m_disclaimerAction, "&Required Disclaimers", nullptr, false,
      nullptr, 0 },
    Separator,
    { "VersionInfo", &MainMenus::m_versionInfoAction, "Version &Update Information", nullptr, false,
      nullptr, 0 },
    Separator,
    { "AboutOrvane", &MainMenus::m_aboutOrvaneAction, "&About Orvane", nullptr, false, nullptr, 0 },
};

// The tray gets its own website action in a separate member, because one member holds only one
// action; its count of 1 is again written by hand in TrayItems.
const Item TrayGotoItems[] = {
    { "MaravelWebsite2", &MainMenus::m_trayMaravelWebsiteAction, "Maravel &Home", nullptr, false,
      nullptr, 0 },
};

// The first row becomes the tray menu's default action in the constructor; the pause row's text is
// later rewritten by showAlertsPaused.
const Item TrayItems[] = {
    { "mnuCTRL", &MainMenus::m_trayOpenAction, "Open Orvane", nullptr, false, nullptr, 0 },
    Separator,
    { "mnuCheckFreeUpgrade", &MainMenus::m_trayCheckFreeUpgradeAction, "Check Free Upgrades",
      nullptr, false, nullptr, 0 },
    { "mnuUser", &MainMenus::m_trayUserAction, "Switch User...", nullptr, false, nullptr, 0 },
    { "Goto2", &MainMenus::m_trayGotoAction, "Go To", nullptr, false, TrayGotoItems, 1 },
    { "mnuPauseAlerts", &MainMenus::m_trayPauseAlertsAction, "Pause Alerts", nullptr, false,
      nullptr, 0 },
    Separator,
    { "mnuQuit", &MainMenus::m_trayQuitAction, "Exit Orvane", nullptr, false, nullptr, 0 },
};

// Deduces an array's length from a reference to it at compile time, so the bar's counts follow
// their tables; passing a pointer instead of an array does not compile.
template<int N> constexpr int countOf(const Item (&)[N])
{
    return N;
}

} // namespace

// Both this object and the tray menu get `owner` as parent, so Qt deletes them with it.
MainMenus::MainMenus(QMenuBar *menuBar, QWidget *owner)
    : QObject(owner)
    , m_trayMenu(new QMenu(owner))
{
    // The menus of the bar, added left to right in this order.
    const struct
    {
        const char *caption;
        const Item *items;
        int count;
    } bar[] = {
        { "&File", FileItems, countOf(FileItems) },
        { "&View", ViewItems, countOf(ViewItems) },
        { "&Tools", ToolsItems, countOf(ToolsItems) },
        { "&Help", HelpItems, countOf(HelpItems) },
    };
    // addMenu creates each top menu inside the bar, and fill then adds its rows to it.
    for (const auto &menu : bar)
        fill(menuBar->addMenu(QString::fromLatin1(menu.caption)), menu.items, menu.count);

    m_trayMenu->setObjectName(QStringLiteral("mnuOP"));
    fill(m_trayMenu, TrayItems, countOf(TrayItems));
    // Runs after fill because m_trayOpenAction stays null until fill has stored it.
    m_trayMenu->setDefaultAction(m_trayOpenAction);
}

// Adds the rows in table order and recurses into submenus, so a submenu's rows are all stored
// before its own action is. For a submenu row, the name, check state and shortcut go to the action
// that opens it.
void MainMenus::fill(QMenu *menu, const Item *items, int count)
{
    for (int i = 0; i < count; ++i) {
        const Item &item = items[i];
        // A separator row stores nothing, so no member is tied to it.
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        const QString caption = QString::fromLatin1(item.caption);
        QAction *action = nullptr;
        if (item.children) {
            QMenu *submenu = menu->addMenu(caption);
            fill(submenu, item.children, item.childCount);
            // The submenu's opening action is what the row's member gets, e.g. m_gotoAction.
            action = submenu->menuAction();
        } else {
            action = menu->addAction(caption);
        }
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(item.checkable);
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        // Stores the action only after it is fully set up, so the member is never left
        // half-configured.
        this->*item.member = action;
    }
}

// QMenu::addAction made the action with the Tools menu as its parent, which is why the parent is
// cast to QMenu. QMenu hides tool tips unless told otherwise, so the menu's tips are switched on
// to show the reason.
void MainMenus::cannotKeepAbove()
{
    m_alwaysOnTopAction->setEnabled(false);
    m_alwaysOnTopAction->setToolTip(
        QStringLiteral("Your desktop does not let a window stay above the others."));
    if (auto *tools = qobject_cast<QMenu *>(m_alwaysOnTopAction->parent()))
        tools->setToolTipsVisible(true);
}

// Only the text changes; the action, its connections and its object name stay the same.
void MainMenus::showAlertsPaused(bool paused)
{
    m_trayPauseAlertsAction->setText(paused ? QStringLiteral("Resume Alerts")
                                            : QStringLiteral("Pause Alerts"));
}
