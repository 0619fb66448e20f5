/*
 * Builds the menu bar and the tray menu from constant tables of Item rows, recursing into
 * submenus. Every named action is recorded in a hash, so callers fetch it by object name. The
 * constructor walks the tables once; after that, action() only looks names up.
 */
#include "shell/ui/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// One row of a menu: an item, a separator (no name) or a submenu (with children).
struct MainMenus::Item
{
    // A null name marks a separator, and fill ignores the row's other fields then.
    const char *name;
    const char *caption;
    const char *shortcut;
    bool checkable;
    // When set, childCount must equal the child array's length, since fill walks exactly that many
    // rows.
    const Item *children;
    int childCount;
};

namespace {

using Item = MainMenus::Item;

constexpr Item Separator{nullptr, nullptr, nullptr, false, nullptr, 0};

constexpr Item GotoItems[] = {
    {"MaravelWebsite", "Maravel &Home", nullptr, false, nullptr, 0},
    {"PDFDownloadDirectory", "&Downloaded Archives", nullptr, false, nullptr, 0},
};

constexpr Item FileItems[] = {
    {"User", "Sw&itch User...", nullptr, false, nullptr, 0},
    {"PrintMainBrowser", "&Print...", "Ctrl+P", false, nullptr, 0},
    Separator,
    {"Goto", "&Go To", nullptr, false, GotoItems, 2},
    Separator,
    {"mnuExit", "&Close", nullptr, false, nullptr, 0},
};

constexpr Item ViewItems[] = {
    {"MenuMaximiseBrowser", "&Full Screen", "F11", true, nullptr, 0},
};

constexpr Item ToolsItems[] = {
    {"AlwaysOnTop", "Always o&n Top", nullptr, true, nullptr, 0},
    Separator,
    {"CheckFreeUpgrade", "Check Free Software Upgrades", nullptr, false, nullptr, 0},
    {"RefreshRecent", "Search For New Reports", nullptr, false, nullptr, 0},
    {"RefreshArchives", "Refresh Archives", nullptr, false, nullptr, 0},
    Separator,
    {"Options", "&Options...", "Ctrl+O", false, nullptr, 0},
};

constexpr Item HelpItems[] = {
    {"UsingOrvane", "&Help Topics", "F1", false, nullptr, 0},
    Separator,
    {"OrvaneRegister", "Create F&ree Account", nullptr, false, nullptr, 0},
    {"RetrieveLostPassword", "&Retrieve Lost Password", nullptr, false, nullptr, 0},
    {"EmailSupport", "&Contact Customer Service", nullptr, false, nullptr, 0},
    {"EmailDevelopers", "&Technical Support (Developers)", nullptr, false, nullptr, 0},
    {"LeaveFeedback", "&Feedback", nullptr, false, nullptr, 0},
    Separator,
    {"PrivacyPolicy", "&Privacy Policy", nullptr, false, nullptr, 0},
    {"Disclaimer", "&Required Disclaimers", nullptr, false, nullptr, 0},
    Separator,
    {"VersionInfo", "Version &Update Information", nullptr, false, nullptr, 0},
    Separator,
    {"AboutOrvane", "&About Orvane", nullptr, false, nullptr, 0},
};

// These names differ from the bar's because the hash keeps one action per name: a repeated name
// would replace the earlier entry.
constexpr Item TrayGotoItems[] = {
    {"MaravelWebsite2", "Maravel &Home", nullptr, false, nullptr, 0},
};

constexpr Item TrayItems[] = {
    {"mnuCTRL", "Open Orvane", nullptr, false, nullptr, 0},
    Separator,
    {"mnuCheckFreeUpgrade", "Check Free Upgrades", nullptr, false, nullptr, 0},
    {"mnuUser", "Switch User...", nullptr, false, nullptr, 0},
    {"Goto2", "Go To", nullptr, false, TrayGotoItems, 1},
    Separator,
    {"mnuQuit", "Exit Orvane", nullptr, false, nullptr, 0},
};

// Takes the length from the array type, so the top-level counts follow their tables when rows are
// added.
template<int N>
constexpr int countOf(const Item (&)[N])
{
    return N;
}

} // namespace

MainMenus::MainMenus(QMenuBar *menuBar, QWidget *owner)
    : QObject(owner)
    , m_trayMenu(new QMenu(owner))
{
    // The top-level menus, filled in their order on the bar.
    const struct
    {
        const char *caption;
        const Item *items;
        int count;
    } bar[] = {
        {"&File", FileItems, countOf(FileItems)},
        {"&View", ViewItems, countOf(ViewItems)},
        {"&Tools", ToolsItems, countOf(ToolsItems)},
        {"&Help", HelpItems, countOf(HelpItems)},
    };
    for (const auto &menu : bar)
        fill(menuBar->addMenu(QString::fromLatin1(menu.caption)), menu.items, menu.count);

    // The tray menu belongs to the owner widget, as this object does.
    m_trayMenu->setObjectName(QStringLiteral("mnuOP"));
    fill(m_trayMenu, TrayItems, countOf(TrayItems));
    // Looked up after fill, since only then is the action in the hash. Depending on the style, the
    // default action may be shown with a visual cue.
    m_trayMenu->setDefaultAction(action(QStringLiteral("mnuCTRL")));
}

QAction *MainMenus::action(const QString &name) const
{
    // QHash::value gives nullptr for an unknown name, so callers must check the result.
    return m_actions.value(name);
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
            // The submenu's own action takes the row's name, so an entry such as Goto is found
            // like any item.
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
        // Rows are visited depth-first, so a submenu's children are recorded before the submenu
        // itself.
        m_actions.insert(action->objectName(), action);
    }
}
