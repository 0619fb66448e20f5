#pragma once

#include "catalogue/ReportId.h"
#include "dialogs/PageCommand.h"
#include "mainform/MainFormView.h"
#include "mainform/MainLayout.h"
#include "mainform/WindowLife.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class Browser;
class ErrorTrap;
class MainCanvas;
class MainMenus;
class MainFormDecisions;
class QTimer;
class ReportMarks;
class ReportRows;
class ReportTreeSink;
class StatusLine;
class StatusStrip;
class StatusView;
class TrayHandling;
class TrayIcon;
class TreeWidgetSink;
class WindowSystem;
class WorkingSet;

// The main window: the two report trees, the reading pane, the status strip, the menus, the
// tray icon and the three main timers. It lays itself out, tells what the user did and its timers'
// ticks as signals, and asks `decisions` what follows a close request, a resize or a tray command.
class OrvaneMain : public QMainWindow
{
    Q_OBJECT

public:
    // `readingPane` is the widget that shows `browser`'s pages; the window takes it over.
    OrvaneMain(TrayIcon &tray, const WindowSystem &windowSystem, WorkingSet &workingSet,
               StatusLine &status, ErrorTrap &trap, Browser &browser, QWidget *readingPane,
               MainFormDecisions &decisions, const ReportMarks &marks, QWidget *parent = nullptr);
    ~OrvaneMain() override;

    // The parts of the window that the program draws on.
    MainFormView &formView();
    StatusView &statusView();
    ReportTreeSink &recentTree();
    ReportTreeSink &archiveTree();

    // The program's load has run: one that ended early still completes the show request that
    // started it.
    void loadFinished(bool completed);

    // A later start of the program or a click on the new-report alert asked for the window: it
    // comes back as the tray's "Open Orvane" brings it, from the tray or the taskbar, in front.
    void comeForward();
    // An update's download window is about to show: the window shows maximised behind it.
    void comeBackForUpdate();
    // The update installs: the window closes, which ends the program.
    void closeForUpdate();

    // Where the window is in its life cycle, and the facts it keeps there.
    const WindowLife::State &life() const { return m_life; }

    // Shows a window over this one even while this one is kept on top.
    void ShowOverTopmost(const std::function<void()> &show);

    // The tray menu offers to resume paused alerts, or to pause them.
    void showAlertsPaused(bool paused);

Q_SIGNALS:
    // The timers TimerLoadFiles, NewVersionTimer and Timer1 ticked.
    void loadTimerTicked();
    void newVersionTimerTicked();
    void timer1Ticked();
    // The tray's "Check Free Upgrades", once the window is back.
    void upgradeCheckFromTrayRequested();
    void checkFreeUpgradeRequested();
    void refreshRecentRequested();
    void refreshArchivesRequested();
    // A click on a node of a report tree, or Enter on it: its text and its full path.
    void recentNodeClicked(const QString &text, const QString &fullPath);
    void archiveNodeClicked(const QString &text, const QString &fullPath);
    void downloadFolderRequested();
    void switchUserRequested();
    void optionsRequested();
    void aboutRequested();
    void pageRequested(PageCommand command);
    void freeAccountRequested();
    void homePageRequested();
    void homePageFromTrayRequested();
    // The tray's "Pause Alerts" or "Resume Alerts".
    void pauseAlertsRequested();
    // View > "Mark All As Read" and "Next Unread Report"; a report row's "Mark As Read" and
    // "Mark As Unread".
    void markAllReadRequested();
    void nextUnreadRequested();
    void markReadRequested(const ReportId &report);
    void markUnreadRequested(const ReportId &report);

public Q_SLOTS:
    // Selects the report's row with its day opened and in view, the recent tree's first;
    // `open` opens it as a click on it would.
    void showReport(const ReportId &report, bool open);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class View;

    void connectActions();
    void connectTimers();
    void tell(const WindowLife::Event &event);
    void carryOut(WindowLife::Action::Kind action);
    WindowLife::Facts facts() const;
    WindowLife::Shown shown() const;
    void windowChanged();
    void layOut();
    void printMainBrowser();
    void NoSysIcon(bool restore);
    void HookWindowProc(bool install);
    void endProgramAtOnce();
    void closeForUpdateNow();
    void stopRunning();
    void maximiseBrowser();
    void normaliseBrowser();
    void fullScreenToggled(bool checked);
    void alwaysOnTopToggled(bool checked);
    void closeFromMenu();
    void openFromTray();
    void exitFromTray();
    void switchUser();
    void switchUserFromTray();
    void checkFreeUpgradeFromTray();

    StatusLine &m_status;
    ErrorTrap &m_trap;
    Browser &m_browser;
    const WindowSystem &m_windowSystem;
    WorkingSet &m_workingSet;
    MainFormDecisions &m_decisions;
    MainLayout m_layout;
    WindowLife::State m_life;
    // The window carries out what its life cycle asked: the state changes that causes at once are
    // not the window system's news.
    bool m_carryingOut = false;

    StatusStrip *m_statusStrip;
    MainCanvas *m_canvas;
    MainMenus *m_menus;
    TrayHandling *m_tray;
    QTimer *m_timerLoadFiles;
    QTimer *m_newVersionTimer;
    QTimer *m_timer1;

    std::unique_ptr<TreeWidgetSink> m_recentSink;
    std::unique_ptr<TreeWidgetSink> m_archiveSink;
    ReportRows *m_reportRows;
    std::unique_ptr<View> m_view;
};
