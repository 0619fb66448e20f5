#include "mainwindow/MainMenus.h"

#include "catalogue/ui/TreeWidgetSink.h"
#include "mainwindow/MainCanvas.h"
#include "mainwindow/OrvaneMain.h"
#include "mainwindow/PictureButton.h"
#include "mainwindow/StatusStrip.h"
#include "shell/ProgramCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTreeWidget>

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

// Every menu item, button and tree click goes to the window when it changes the window, and
// to the program through the window's commands otherwise.
void MainMenus::connectTo(OrvaneMain &window)
{
    const MainMenus &m = *this;
    OrvaneMain *const w = &window;
    connect(m.User, &QAction::triggered, w, &OrvaneMain::switchUser);
    connect(m.mnuExit, &QAction::triggered, w, &OrvaneMain::closeFromMenu);
    connect(m.mnuCTRL, &QAction::triggered, w, &OrvaneMain::openFromTray);
    connect(m.mnuQuit, &QAction::triggered, w, &OrvaneMain::exitFromTray);
    connect(m.mnuUser, &QAction::triggered, w, &OrvaneMain::switchUserFromTray);
    connect(m.CheckFreeUpgrade, &QAction::triggered, w, [w] { w->m_commands->checkFreeUpgrade(); });
    connect(m.mnuCheckFreeUpgrade, &QAction::triggered, w, &OrvaneMain::checkFreeUpgradeFromTray);
    connect(m.MenuMaximiseBrowser, &QAction::triggered, w, &OrvaneMain::fullScreenToggled);
    connect(m.AlwaysOnTop, &QAction::triggered, w, &OrvaneMain::alwaysOnTopToggled);
    connect(m.PrintMainBrowser, &QAction::triggered, w, &OrvaneMain::printMainBrowser);
    connect(m.Options, &QAction::triggered, w,
            [w] { w->ShowOverTopmost([w] { w->m_commands->showOptions(); }); });
    connect(m.AboutOrvane, &QAction::triggered, w,
            [w] { w->ShowOverTopmost([w] { w->m_commands->showAbout(); }); });
    connect(m.OrvaneRegister, &QAction::triggered, w,
            [w] { w->m_commands->NavigateToOrvaneRegister(); });
    connect(m.MaravelWebsite, &QAction::triggered, w, [w] { w->m_commands->openHomePage(); });
    connect(m.MaravelWebsite2, &QAction::triggered, w,
            [w] { w->m_commands->openHomePageFromTray(); });
    const std::pair<QAction *, PageCommand> pages[] = {
        { m.UsingOrvane, PageCommand::HelpTopics },
        { m.RetrieveLostPassword, PageCommand::RetrieveLostPassword },
        { m.EmailSupport, PageCommand::ContactCustomerService },
        { m.EmailDevelopers, PageCommand::TechnicalSupport },
        { m.LeaveFeedback, PageCommand::Feedback },
        { m.PrivacyPolicy, PageCommand::PrivacyPolicy },
        { m.Disclaimer, PageCommand::RequiredDisclaimers },
        { m.VersionInfo, PageCommand::VersionInformation },
    };
    for (const auto &[action, command] : pages)
        connect(action, &QAction::triggered, w,
                [w, command = command] { w->m_commands->openPage(command); });
    connect(w->m_statusStrip, &StatusStrip::clicked, w,
            [w] { w->m_commands->openPage(PageCommand::StatusStripClick); });
    connect(m.RefreshRecent, &QAction::triggered, w, [w] { w->m_commands->RefreshRecent(); });
    connect(m.RefreshArchives, &QAction::triggered, w, [w] { w->m_commands->RefreshArchives(); });
    connect(w->m_canvas->printButton(), &PictureButton::clicked, w, &OrvaneMain::printMainBrowser);
    connect(m.PDFDownloadDirectory, &QAction::triggered, w,
            [w] { w->m_commands->PDFDownloadDirectory(); });
    // A click on a node reaches the logic once per click, also on the node already selected;
    // Enter on the current node is the same click from the keyboard.
    using NodeClick = void (ProgramCommands::*)(const QString &, const QString &);
    const std::pair<QTreeWidget *, NodeClick> trees[] = {
        { w->m_canvas->recentTree(), &ProgramCommands::TViewRecent_NodeClick },
        { w->m_canvas->archiveTree(), &ProgramCommands::TViewArchive_NodeClick },
    };
    for (const auto &entry : trees) {
        QTreeWidget *tree = entry.first;
        const auto click = [w, nodeClick = entry.second](QTreeWidgetItem *item) {
            (w->m_commands->*nodeClick)(item->text(0), TreeWidgetSink::fullPath(item));
        };
        connect(tree, &QTreeWidget::itemClicked, w, click);
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
            auto *enter
                = new QShortcut(QKeySequence(key), tree, nullptr, nullptr, Qt::WidgetShortcut);
            connect(enter, &QShortcut::activated, w, [tree, click] {
                if (QTreeWidgetItem *item = tree->currentItem())
                    click(item);
            });
        }
    }
    connect(w->m_canvas->maximiseButton(), &PictureButton::clicked, w,
            &OrvaneMain::maximiseBrowser);
    connect(w->m_canvas->normaliseButton(), &PictureButton::clicked, w,
            &OrvaneMain::normaliseBrowser);
}
