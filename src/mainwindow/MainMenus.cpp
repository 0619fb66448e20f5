#include "mainwindow/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// One row of a menu: an item, a separator (no name) or a submenu (with children).
struct MainMenus::Item
{
    const char *name;
    QAction *MainMenus::*member;
    const char *caption;
    const char *shortcut;
    bool checkable;
    const Item *children;
    int childCount;
};

namespace {

using Item = MainMenus::Item;

const Item Separator { nullptr, nullptr, nullptr, nullptr, false, nullptr, 0 };

const Item GotoItems[] = {
    { "MaravelWebsite", &MainMenus::MaravelWebsite, "Maravel &Home", nullptr, false, nullptr, 0 },
    { "PDFDownloadDirectory", &MainMenus::PDFDownloadDirectory, "&Downloaded Archives", nullptr,
      false, nullptr, 0 },
};

const Item FileItems[] = {
    { "User", &MainMenus::User, "Sw&itch User...", nullptr, false, nullptr, 0 },
    { "PrintMainBrowser", &MainMenus::PrintMainBrowser, "&Print...", "Ctrl+P", false, nullptr, 0 },
    Separator,
    { "Goto", &MainMenus::Goto, "&Go To", nullptr, false, GotoItems, 2 },
    Separator,
    { "mnuExit", &MainMenus::mnuExit, "&Close", nullptr, false, nullptr, 0 },
};

const Item ViewItems[] = {
    { "MenuMaximiseBrowser", &MainMenus::MenuMaximiseBrowser, "&Full Screen", "F11", true, nullptr,
      0 },
};

const Item ToolsItems[] = {
    { "AlwaysOnTop", &MainMenus::AlwaysOnTop, "Always o&n Top", nullptr, true, nullptr, 0 },
    Separator,
    { "CheckFreeUpgrade", &MainMenus::CheckFreeUpgrade, "Check Free Software Upgrades", nullptr,
      false, nullptr, 0 },
    { "RefreshRecent", &MainMenus::RefreshRecent, "Search For New Reports", nullptr, false, nullptr,
      0 },
    { "RefreshArchives", &MainMenus::RefreshArchives, "Refresh Archives", nullptr, false, nullptr,
      0 },
    Separator,
    { "Options", &MainMenus::Options, "&Options...", "Ctrl+O", false, nullptr, 0 },
};

const Item HelpItems[] = {
    { "UsingOrvane", &MainMenus::UsingOrvane, "&Help Topics", "F1", false, nullptr, 0 },
    Separator,
    { "OrvaneRegister", &MainMenus::OrvaneRegister, "Create F&ree Account", nullptr, false, nullptr,
      0 },
    { "RetrieveLostPassword", &MainMenus::RetrieveLostPassword, "&Retrieve Lost Password", nullptr,
      false, nullptr, 0 },
    { "EmailSupport", &MainMenus::EmailSupport, "&Contact Customer Service", nullptr, false,
      nullptr, 0 },
    { "EmailDevelopers", &MainMenus::EmailDevelopers, "&Technical Support (Developers)", nullptr,
      false, nullptr, 0 },
    { "LeaveFeedback", &MainMenus::LeaveFeedback, "&Feedback", nullptr, false, nullptr, 0 },
    Separator,
    { "PrivacyPolicy", &MainMenus::PrivacyPolicy, "&Privacy Policy", nullptr, false, nullptr, 0 },
    { "Disclaimer", &MainMenus::Disclaimer, "&Required Disclaimers", nullptr, false, nullptr, 0 },
    Separator,
    { "VersionInfo", &MainMenus::VersionInfo, "Version &Update Information", nullptr, false,
      nullptr, 0 },
    Separator,
    { "AboutOrvane", &MainMenus::AboutOrvane, "&About Orvane", nullptr, false, nullptr, 0 },
};

const Item TrayGotoItems[] = {
    { "MaravelWebsite2", &MainMenus::MaravelWebsite2, "Maravel &Home", nullptr, false, nullptr, 0 },
};

const Item TrayItems[] = {
    { "mnuCTRL", &MainMenus::mnuCTRL, "Open Orvane", nullptr, false, nullptr, 0 },
    Separator,
    { "mnuCheckFreeUpgrade", &MainMenus::mnuCheckFreeUpgrade, "Check Free Upgrades", nullptr, false,
      nullptr, 0 },
    { "mnuUser", &MainMenus::mnuUser, "Switch User...", nullptr, false, nullptr, 0 },
    { "Goto2", &MainMenus::Goto2, "Go To", nullptr, false, TrayGotoItems, 1 },
    Separator,
    { "mnuQuit", &MainMenus::mnuQuit, "Exit Orvane", nullptr, false, nullptr, 0 },
};

template<int N> constexpr int countOf(const Item (&)[N])
{
    return N;
}

} // namespace

MainMenus::MainMenus(QMenuBar *menuBar, QWidget *owner)
    : QObject(owner)
    , m_trayMenu(new QMenu(owner))
{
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
    for (const auto &menu : bar)
        fill(menuBar->addMenu(QString::fromLatin1(menu.caption)), menu.items, menu.count);

    m_trayMenu->setObjectName(QStringLiteral("mnuOP"));
    fill(m_trayMenu, TrayItems, countOf(TrayItems));
    m_trayMenu->setDefaultAction(mnuCTRL);
}

void MainMenus::fill(QMenu *menu, const Item *items, int count)
{
    for (int i = 0; i < count; ++i) {
        const Item &item = items[i];
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        const QString caption = QString::fromLatin1(item.caption);
        QAction *action = nullptr;
        if (item.children) {
            QMenu *submenu = menu->addMenu(caption);
            fill(submenu, item.children, item.childCount);
            action = submenu->menuAction();
        } else {
            action = menu->addAction(caption);
        }
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(item.checkable);
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        this->*item.member = action;
    }
}

void MainMenus::cannotKeepAbove()
{
    AlwaysOnTop->setEnabled(false);
    AlwaysOnTop->setToolTip(
        QStringLiteral("Your desktop does not let a window stay above the others."));
    if (auto *tools = qobject_cast<QMenu *>(AlwaysOnTop->parent()))
        tools->setToolTipsVisible(true);
}
